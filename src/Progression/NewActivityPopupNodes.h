#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/NewActivityPopup.prefab": the announcement of a quest the task list just unlocked, over a dark
// cover that takes every tap: its panel with the header block and text, the quest's icon, its text and the
// close button.
enum class NewActivityPopupNode : std::uint8_t {
    Root,
    Panel,
    Header,
    HeaderText,
    ActivityIcon,
    BodyText,
    CloseButton,
    CloseLabel,
};

const assets::TemplateTable& NewActivityPopupTemplate();

// A new copy for each quest announced, in the safe area over the task list, under the top bar.
inline constexpr ScreenDesc kNewActivityPopup{.address = "prefabs/NewActivityPopup.prefab",
                                              .parent = ScreenParent::SafeArea,
                                              .order = ScreenOrder::BehindTopBar,
                                              .table = &NewActivityPopupTemplate};
