#pragma once

#include <string>

#include "Platform/Engine/Routine.h"

class LevelManager;

// The game with no main menu and no story stage: the boot's hand-over to either opens the task list, whose
// play buttons open the gameplay scene on the active task's level (the hub's play action), and each level
// that ends opens the list again; a level won says so first, on the status canvas's card (PlayStatus), for a
// few seconds or until the player presses Next.
class LevelRounds {
public:
    // Sets the boot's hand-overs to the main menu and to the intro story, and the hub's play action.
    static void TakeOverBootHandOver();
    // "Level 1 (intro_01) won: +16 progress, +16 XP, +25 coins": the level won last, the progress and XP it
    // earned and the rewards it showed, and why it paid less XP than its progress when it did; empty before one
    // is won.
    static const std::string& LastWon();

private:
    static engine::Routine CoHandOver();
    static void OpenTaskList();
    static engine::Routine CoPlayOnceNothingIsAnnounced();
    static engine::Routine CoPlayLevel();
    static engine::Routine CoStartActiveTasksLevel();
    static void ShowTheTopBar();
    // False when the level ended without a result (it was not won).
    static bool KeepResultOf(const LevelManager& level, int number);
};
