#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/ActiveTaskWidget": the main screen's panel of the task being played, hanging under the top bar:
// the fast-travel button's backdrop and the button with its price, currency and shine (slid out below the
// panel when offered), the task's title, the bar with its extra-distance fill, fill, glow and "3/5", the
// reward at the bar's end, and the max banner.
enum class ActiveTaskWidgetNode : std::uint8_t {
    Root,
    FastTravelBackdrop,
    FastTravel,
    FastTravelCost,
    FastTravelCurrency,
    FastTravelShine,
    Title,
    Bar,
    FillExtraDistance,
    Fill,
    StubGlow,
    Progress,
    RewardItem,
    MaxBanner,
    MaxBannerLabel,
};

const assets::TemplateTable& ActiveTaskWidgetTemplate();

// In the hub's safe area, directly behind the top bar: in front of the task list opened before it, under
// the bar it hangs from.
inline constexpr ScreenDesc kActiveTaskWidget{.address = "prefabs/ActiveTaskWidget",
                                              .parent = ScreenParent::SafeArea,
                                              .order = ScreenOrder::BehindTopBar,
                                              .table = &ActiveTaskWidgetTemplate};
