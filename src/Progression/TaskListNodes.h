#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/TaskList": the hub's task list, behind the top bar: a dark backdrop that closes it, the sliding
// panel with its header and close button, and the scroll view whose content holds the sections.
enum class TaskListNode : std::uint8_t { Root, Backdrop, Panel, Header, CloseButton, CloseLabel, Scroll, Content };

// "prefabs/TaskListSection": one section, its header above its rows.
enum class TaskListSectionNode : std::uint8_t { Root, Header, Items };

// "prefabs/QuestTaskListSection": a quest's section, its steps' marks under its header, a footer once it lists
// no task.
enum class QuestTaskListSectionNode : std::uint8_t { Root, Header, Indicators, Items, Footer };

// "prefabs/TaskIndicator": one step's mark and its tick.
enum class TaskIndicatorNode : std::uint8_t { Root, Tick };

const assets::TemplateTable& TaskListTemplate();
const assets::TemplateTable& TaskListSectionTemplate();
const assets::TemplateTable& QuestTaskListSectionTemplate();
const assets::TemplateTable& TaskIndicatorTemplate();

inline constexpr ScreenDesc kTaskList{.address = "prefabs/TaskList",
                                      .parent = ScreenParent::SafeArea,
                                      .order = ScreenOrder::BehindTopBar,
                                      .table = &TaskListTemplate};
inline constexpr ScreenDesc kTaskListSection{.address = "prefabs/TaskListSection", .table = &TaskListSectionTemplate};
inline constexpr ScreenDesc kQuestTaskListSection{.address = "prefabs/QuestTaskListSection",
                                                  .table = &QuestTaskListSectionTemplate};
inline constexpr ScreenDesc kTaskIndicator{.address = "prefabs/TaskIndicator", .table = &TaskIndicatorTemplate};
