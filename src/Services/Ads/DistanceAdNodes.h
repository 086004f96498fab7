#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the extra-distance offer's panel: the middle row with the ad, diamond and subscription
// options (each with its overlay and skip-ad banner), the close button with its texts, the icon, the amounts
// and the help button.
enum class DistanceAdNode : std::uint8_t {
    Root,
    MiddleRow,
    AdButton,
    AdButtonOverlay,
    AdButtonSkipAdBanner,
    DiamondButton,
    DiamondButtonOverlay,
    DiamondButtonSkipAdBanner,
    DiamondsPrice,
    SubscriptionButton,
    CloseButton,
    CloseTextNormal,
    CloseTextSkipAd,
    CloseTextSkipAdAmount,
    Icon,
    PercentageAmount,
    ExtraTracksAmount,
    HelpButton,
};

const assets::TemplateTable& DistanceAdTemplate();
// Hidden until shown, in the UI hub's safe area directly behind the top bar.
inline constexpr ScreenDesc kDistanceAd{.address = "prefabs/DistanceAd",
                                        .parent = ScreenParent::SafeArea,
                                        .order = ScreenOrder::BehindTopBar,
                                        .table = &DistanceAdTemplate};
