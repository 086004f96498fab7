#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The main UI object: the hub's canvas (drawn over the scenes) and, inside its safe area, in drawing order:
// the top bar (the settings button with its badge, the XP level widget, the coin and diamond widgets, the
// dictionary button), the info button, the story controls, the parent of tutorial overlays, the parent of
// flying coins and floaters, and the two full-screen blockers. The main menu, the task list and the
// active-task panel have slots on the hub and no rows yet.
enum class MainUIWidgetsNode : std::uint8_t {
    Root,
    SafeArea,
    TopBar,
    SettingsButton,
    SettingsLabel,
    SettingsNotification,
    XPWidget,
    XPLevelIcon,
    XPLevelValue,
    XPBar,
    XPValue,
    XPTitle,
    XPShine,
    CoinsWidget,
    CoinsIcon,
    CoinsValue,
    DiamondsWidget,
    DiamondsIcon,
    DiamondsValue,
    DictionaryButton,
    DictionaryLabel,
    InfoButton,
    InfoLabel,
    SkipButtonGroup,
    SkipButton,
    SkipButtonLabel,
    StopStoryButton,
    JournalPuzzleSceneUI,
    JournalScreenshotButton,
    JournalNextButton,
    JournalNextLabel,
    JournalNextArrow,
    OnboardingParent,
    CoinsParent,
    AnimationBlocker,
    OperationRunningInputBlocker,
    LoadingText,
};

const assets::TemplateTable& MainUIWidgetsTemplate();
// Made by the start-up without a parent; it carries the hub, which lives for the whole run.
inline constexpr ScreenDesc kMainUIWidgets{.address = "prefabs/MainUIWidgets", .table = &MainUIWidgetsTemplate};
