#pragma once

#include <string>

#include "Platform/Engine/Routine.h"

class LevelManager;

// The game with no main menu and no story stage: the boot's hand-over to either opens the gameplay scene on
// the active task's level, and each level that ends opens the level the active task then has.
class LevelRounds {
public:
    // Sets the boot's hand-overs to the main menu and to the intro story.
    static void TakeOverBootHandOver();
    // "level intro_01 won: progress 40, XP 10, CO 25": the level won last, the progress and XP it earned and the
    // rewards it showed; empty before one is won.
    static const std::string& LastWon();

private:
    static engine::Routine CoHandOver();
    static engine::Routine CoPlayLevels();
    static engine::Routine CoStartActiveTasksLevel();
    static void KeepResultOf(const LevelManager& level);
};
