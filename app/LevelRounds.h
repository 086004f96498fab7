#pragma once

#include <string>

#include "Platform/Engine/Routine.h"

class LevelManager;

// The rounds of levels from the main menu: the boot's hand-over to the main menu (or to a new player's intro
// story, whose end brings it) shows the main menu, whose play button (or a task list row's) leads through the
// level start screen into the level; a level won goes on through the level-won screen and the hub's way back to
// the main menu behind the clouds, and any other level that ends brings the main menu back at once. With no
// world map to ride to a travel, a task list with nothing to play where the train stands opens the active
// task's level, as the map would lead to it.
class LevelRounds {
public:
    // Sets the boot's hand-overs to the main menu and to the intro story.
    static void TakeOverBootHandOver();
    // "Level 1 (intro_01) won: +16 progress, +16 XP, +25 coins": the level won last, the progress and XP it
    // earned and the rewards it showed, and why it paid less XP than its progress when it did (logged as it is
    // won); empty before one is won.
    static const std::string& LastWon();

private:
    static void WatchLevels();
    static engine::Routine CoHandOver();
    static engine::Routine CoPlayIntroStory(std::string story);
    static engine::Routine CoShowTheMainMenuOnceClear();
    static void ShowTheMainMenu();
    static engine::Routine CoWatchLevels();
    static engine::Routine CoPlayOnWhereTheListHasNothing();
    // False when the level ended without a result (it was not won).
    static bool KeepResultOf(const LevelManager& level, int number);
};
