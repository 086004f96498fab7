#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/TaskList": the hub's task list, behind the top bar: a dark backdrop that closes it, the sliding
// panel with its header and close button, and the scroll view whose content holds the sections.
enum class TaskListNode : std::uint8_t { Root, Backdrop, Panel, Header, CloseButton, CloseLabel, Scroll, Content };

// "prefabs/TaskListSection": one section, its header above its rows.
enum class TaskListSectionNode : std::uint8_t { Root, Header, Items };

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

const assets::TemplateTable& TaskListTemplate();
const assets::TemplateTable& TaskListSectionTemplate();
const assets::TemplateTable& TaskWidgetTemplate();

inline constexpr ScreenDesc kTaskList{.address = "prefabs/TaskList",
                                      .parent = ScreenParent::SafeArea,
                                      .order = ScreenOrder::BehindTopBar,
                                      .table = &TaskListTemplate};
inline constexpr ScreenDesc kTaskListSection{.address = "prefabs/TaskListSection", .table = &TaskListSectionTemplate};
inline constexpr ScreenDesc kTaskWidget{.address = "prefabs/TaskWidget", .table = &TaskWidgetTemplate};
