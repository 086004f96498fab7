/*
 * Handles leaving a level and playing the active task from the hub. A quit clears the level
 * waiting to start, tells a start screen that is still kept, clears the current task's previous
 * status and raises a counter. Playing runs a replaceable action held in file-local state.
 */
#include <functional>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/StaticState.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "UI/UIController.h"

namespace {

struct LevelUIState {
    int levelsQuit = 0;
    std::function<void()> play;
};

LevelUIState& State() {
    struct Tag;
    return engine::StaticState::Fresh<LevelUIState, Tag>();
}

}  // namespace

void UIController::OnLevelQuitButton() {
    LevelToStartObject::Current() = nullptr;
    // A level left while its start screen is still up takes the screen with it.
    if (const UIController* hub = Instance()) {
        if (LevelStartScreen* start = hub->Kept<LevelStartScreen>(kLevelStartScreen)) {
            start->OnLevelQuit();
        }
    }
    if (const auto task = LevelManager::CurrentTask()) {
        task->ClearPrevStatus();
    }
    ++State().levelsQuit;
}

int UIController::LevelsQuit() { return State().levelsQuit; }

void UIController::UpdateInterfaceForLevelWon() { m_ShowsLevelButtons = false; }

void UIController::SetPlayAction(std::function<void()> play) { State().play = std::move(play); }

// With no action set, or after SetPlayAction() was given an empty function, the play button's own
// handler runs instead.
void UIController::PlayActiveTask() {
    if (State().play) {
        State().play();
    } else {
        OnPlayButtonClicked();
    }
}
