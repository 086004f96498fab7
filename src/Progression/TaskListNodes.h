#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/TaskList": the hub's task list, behind the top bar: a dark backdrop that closes it, the sliding
// panel with its header and close button, the scroll view whose content holds the sections, the blocker of the
// panel while it slides, and the layer that darkens the screen while a play leaves the list.
enum class TaskListNode : std::uint8_t {
    Root,
    Backdrop,
    Panel,
    Header,
    CloseButton,
    CloseLabel,
    Scroll,
    Content,
    InputBlocker,
    DarkenLayer,
};

// "prefabs/TaskListSection": one section, its header above its rows.
enum class TaskListSectionNode : std::uint8_t { Root, Header, Items };

// "prefabs/EventTaskListSection": the running events' section, its header above their entries.
enum class EventTaskListSectionNode : std::uint8_t { Root, Header, Items };

// "prefabs/EventTaskListWidget": a running event's entry: the event's picture under its title, the countdown
// on its plate, the "coming soon" of an announced event and the button to the events screen.
enum class EventTaskListWidgetNode : std::uint8_t {
    Root,
    Title,
    Timer,
    TimerLabel,
    ComingSoon,
    Button,
    ButtonLabel,
};

// "prefabs/TaskListNoTasksMessage": the message of a section without rows.
enum class TaskListNoTasksMessageNode : std::uint8_t { Root, Label };

// "prefabs/QuestTaskListSection": a quest's section: a header block with the quest's icon and title, its
// steps' marks under it, a footer once it lists no task, and the strip the shine sweeps along.
enum class QuestTaskListSectionNode : std::uint8_t {
    Root,
    HeaderItem,
    StatusIcon,
    Header,
    Indicators,
    Items,
    Footer,
    ShineHolder,
    Shine,
};

// "prefabs/ExploreTaskListSection": the travel's section, a button to the explore map with its new sticker.
enum class ExploreTaskListSectionNode : std::uint8_t { Root, Header, Button, ButtonLabel, NewSticker };

// "prefabs/NoTasksMessageSection": shown when the list holds no task at all, its button to the map.
enum class NoTasksMessageSectionNode : std::uint8_t { Root, Label, Button, ButtonLabel };

// "prefabs/TaskIndicator": one step's mark and its tick.
enum class TaskIndicatorNode : std::uint8_t { Root, Tick };

const assets::TemplateTable& TaskListTemplate();
const assets::TemplateTable& TaskListSectionTemplate();
const assets::TemplateTable& QuestTaskListSectionTemplate();
const assets::TemplateTable& TaskIndicatorTemplate();
const assets::TemplateTable& TaskListNoTasksMessageTemplate();
const assets::TemplateTable& EventTaskListSectionTemplate();
const assets::TemplateTable& EventTaskListWidgetTemplate();
const assets::TemplateTable& ExploreTaskListSectionTemplate();
const assets::TemplateTable& NoTasksMessageSectionTemplate();

inline constexpr ScreenDesc kTaskList{.address = "prefabs/TaskList",
                                      .parent = ScreenParent::SafeArea,
                                      .order = ScreenOrder::BehindTopBar,
                                      .table = &TaskListTemplate};
inline constexpr ScreenDesc kTaskListSection{.address = "prefabs/TaskListSection", .table = &TaskListSectionTemplate};
inline constexpr ScreenDesc kQuestTaskListSection{.address = "prefabs/QuestTaskListSection",
                                                  .table = &QuestTaskListSectionTemplate};
inline constexpr ScreenDesc kTaskIndicator{.address = "prefabs/TaskIndicator", .table = &TaskIndicatorTemplate};
inline constexpr ScreenDesc kEventTaskListSection{.address = "prefabs/EventTaskListSection",
                                                  .table = &EventTaskListSectionTemplate};
inline constexpr ScreenDesc kEventTaskListWidget{.address = "prefabs/EventTaskListWidget",
                                                 .table = &EventTaskListWidgetTemplate};
inline constexpr ScreenDesc kTaskListNoTasksMessage{.address = "prefabs/TaskListNoTasksMessage",
                                                    .table = &TaskListNoTasksMessageTemplate};
inline constexpr ScreenDesc kExploreTaskListSection{.address = "prefabs/ExploreTaskListSection",
                                                    .table = &ExploreTaskListSectionTemplate};
inline constexpr ScreenDesc kNoTasksMessageSection{.address = "prefabs/NoTasksMessageSection",
                                                   .table = &NoTasksMessageSectionTemplate};
