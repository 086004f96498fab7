#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/StaticState.h"
#include "UI/UIController.h"
#include "Utilities/Lockable.h"

namespace {

struct LevelUIState {
    std::shared_ptr<bool> blocked = std::make_shared<bool>(false);
    std::shared_ptr<Lockable> inputBlocker;
    std::string activeOnboarding;
    int levelsQuit = 0;

    LevelUIState()
        : inputBlocker(std::make_shared<Lockable>(nullptr, nullptr, [blocked = blocked](bool locked) { *blocked = locked; })) {}
};

LevelUIState& State() {
    struct Tag;
    return engine::StaticState::Fresh<LevelUIState, Tag>();
}

}  // namespace

std::unique_ptr<LockHolder> UIController::AnimationBlocker(bool preLocked) {
    return State().inputBlocker->CreateLockHolder(preLocked);
}

bool UIController::IsInputBlocked() { return *State().blocked; }

bool UIController::IsOnboardingActive() { return !State().activeOnboarding.empty(); }

bool UIController::IsOnboardingActive(std::string_view id) { return !id.empty() && State().activeOnboarding == id; }

bool UIController::IsOnboardingSafe(std::string_view id) { return !IsOnboardingActive() || IsOnboardingActive(id); }

void UIController::SetOnboardingActive(bool active, std::string_view id) {
    if (active) {
        State().activeOnboarding = id;
    } else if (State().activeOnboarding == id) {
        State().activeOnboarding.clear();
    }
}

const std::string& UIController::ActiveOnboarding() { return State().activeOnboarding; }

void UIController::ShowMessageTab(std::string header, std::string text, std::function<void()> onOk) {
    m_MessagesShown.push_back(MessageTab{std::move(header), std::move(text), std::move(onOk)});
}

void UIController::OnLevelQuitButton() {
    LevelToStartObject::Current() = nullptr;
    if (const auto task = LevelManager::CurrentTask()) {
        task->ClearPrevStatus();
    }
    ++State().levelsQuit;
}

int UIController::LevelsQuit() { return State().levelsQuit; }

void UIController::UpdateInterfaceForLevelWon() { m_ShowsLevelButtons = false; }
