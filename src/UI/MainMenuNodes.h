#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/MainMenu": the main screen's menu, behind the top bar: the left column of feature buttons and the
// right column of event and deal buttons above the play and tasks buttons, and the row of bottom tabs.
enum class MainMenuNode : std::uint8_t {
    Root,
    LeftColumn,
    RightColumn,
    PlayButton,
    PlayShine,
    PlayLabel,
    TasksButton,
    TasksLabel,
    BottomMenu,
    BottomButtons,
};

// "prefabs/MainMenuTabButton": one bottom tab: its icon, label, count badge with its glow, and the mark of a
// locked tab.
enum class MainMenuTabButtonNode : std::uint8_t {
    Root,
    Glow,
    Icon,
    Label,
    LockedMark,
    Notification,
    NotificationValue,
};

// "prefabs/EventSideButton": a button of the right column, naming its event or deal, with its timer and badge.
// "side_button/friends": the friends' button of the left column (also the daily word game's).
enum class SideButtonNode : std::uint8_t { Root, Label, Timer, TimerLabel, Notification, NotificationValue };

const assets::TemplateTable& MainMenuTemplate();
const assets::TemplateTable& MainMenuTabButtonTemplate();
const assets::TemplateTable& EventSideButtonTemplate();
const assets::TemplateTable& FriendsSideButtonTemplate();

inline constexpr ScreenDesc kMainMenu{.address = "prefabs/MainMenu",
                                      .parent = ScreenParent::SafeArea,
                                      .order = ScreenOrder::BehindTopBar,
                                      .table = &MainMenuTemplate};
inline constexpr ScreenDesc kMainMenuTabButton{.address = "prefabs/MainMenuTabButton",
                                               .table = &MainMenuTabButtonTemplate};
inline constexpr ScreenDesc kEventSideButton{.address = "prefabs/EventSideButton", .table = &EventSideButtonTemplate};
inline constexpr ScreenDesc kFriendsSideButton{.address = "side_button/friends", .table = &FriendsSideButtonTemplate};
