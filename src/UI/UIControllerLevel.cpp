#include <functional>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/StaticState.h"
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
    if (const auto task = LevelManager::CurrentTask()) {
        task->ClearPrevStatus();
    }
    ++State().levelsQuit;
}

int UIController::LevelsQuit() { return State().levelsQuit; }

void UIController::UpdateInterfaceForLevelWon() { m_ShowsLevelButtons = false; }

void UIController::SetPlayAction(std::function<void()> play) { State().play = std::move(play); }

void UIController::PlayActiveTask() {
    if (State().play) {
        State().play();
    } else {
        OnPlayButtonClicked();
    }
}
