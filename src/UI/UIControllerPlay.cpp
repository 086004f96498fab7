// The main menu's play and tasks buttons, the way into a task's level through its level start screen, and the
// hub's operations on the level's dictionary.
#include <functional>
#include <memory>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Dictionary/DictionaryWordList.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/StaticState.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Progression/TaskListManager.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"

namespace {

struct PlayState {
    std::function<bool()> letterPowerOnboarding;
};

PlayState& State() {
    struct Tag;
    return engine::StaticState::Fresh<PlayState, Tag>();
}

std::shared_ptr<PlayerTask> ActiveTaskOfTheRegion() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->ActiveTask : nullptr;
}

}  // namespace

void UIController::SetLetterPowerOnboarding(std::function<bool()> tryStart) {
    State().letterPowerOnboarding = std::move(tryStart);
}

bool UIController::TryStartLetterPowerOnboarding() {
    return State().letterPowerOnboarding && State().letterPowerOnboarding();
}

void UIController::OnPlayButtonClicked() {
    if (TryStartLetterPowerOnboarding()) {
        return;
    }
    UpdateCurrencies();
    const std::shared_ptr<PlayerTask> task = ActiveTaskOfTheRegion();
    if (task != nullptr && task->IsTravelTask() && task->CanPlay()) {
        // A travel is ridden from the world map, which the game does not have yet: its level opens as the map
        // would open it once the train stands where it is played.
        UnbuiltScreens::Ask("world map: ToMainMenuWithTransition() for the travel " + task->id);
        GoToGame(task);
        return;
    }
    if (task != nullptr && task->CanPlayNow()) {
        GoToGame(task);
        return;
    }
    OnTasksButtonClicked();
}

void UIController::OnTasksButtonClicked() {
    if (TaskListManager* list = LoadTaskList()) {
        list->Open(true, false);
    }
}

void UIController::GoToGame(std::shared_ptr<PlayerTask> activeTask) {
    const std::string story = activeTask != nullptr ? activeTask->StartStoryId() : std::string();
    LevelManager::SetCurrentTask(std::move(activeTask));
    CancelCurrenciesReservation();
    if (story.empty()) {
        StartLevelStartScreenUI();
        return;
    }
    SetUIVisible(false, false, true, false, true);
    SwitchDictionaryButton(false, true);
    SwitchInfoButton(false, true);
    // The story stage is not in the game yet: the level start screen comes up as it will once the story ends.
    UnbuiltScreens::Ask("story: LoadAnimation(" + story + ") in the landmark scene");
    StartLevelStartScreenUI();
}

LevelStartScreen* UIController::LoadLevelStartScreen() { return Open<LevelStartScreen>(kLevelStartScreen); }

void UIController::StartLevelStartScreenUI() {
    if (LevelStartScreen* screen = LoadLevelStartScreen()) {
        screen->StartLevelStartScreenUI();
    }
}

void UIController::SetInitialLevelValues() {
    if (DictionaryDialog* dialog = Kept<DictionaryDialog>(kDictionary)) {
        dialog->SetInitialLevelValues();
    }
}

int UIController::CountDictionaryWords(const std::function<bool(const std::string&)>& check) const {
    const DictionaryDialog* dialog = Kept<DictionaryDialog>(kDictionary);
    const DictionaryWordList* list = dialog != nullptr ? dialog->WordList() : nullptr;
    if (list == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& word : list->Words()) {
        count += check && check(word.Word) ? 1 : 0;
    }
    return count;
}
