#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/TaskWidget": one task's row: title, progress bar with "3/5", levels left, reward picture and the
// play button.
enum class TaskWidgetNode : std::uint8_t {
    Root,
    Title,
    Bar,
    Fill,
    Progress,
    LevelsLeft,
    RewardItem,
    PlayButton,
    PlayLabel,
};

const assets::TemplateTable& TaskWidgetTemplate();

inline constexpr ScreenDesc kTaskWidget{.address = "prefabs/TaskWidget", .table = &TaskWidgetTemplate};
