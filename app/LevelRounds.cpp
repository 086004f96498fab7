#include "LevelRounds.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameLoader.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "PlayStatus.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
#include "RewardsShown.h"
#include "Platform/UI/Button.h"
#include "Platform/Engine/GameObject.h"
#include "UI/LoadSceneTask.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"

namespace {

// How long the card of a won level stays before the next level opens, unless the player presses Next.
constexpr float kWonCardSeconds = 3;
// How long the level scene just loaded may take to replace the level before, and its level to start.
constexpr float kLevelStartSeconds = 30;

struct RoundsStatics {
    std::string lastWon;
    // From a play until its level has ended: a second press meanwhile starts nothing.
    bool playing = false;
};

RoundsStatics& Statics() { return engine::StaticState::Fresh<RoundsStatics>(); }

// The level's number on the journey: one more than the levels the player has won.
int LevelNumberNow() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->levelCounter() + 1 : 0;
}

// The load hands over once its cover has gone, and the ring takes words a little before: a quick player may
// be choosing a hint tile, or have won the level, by then.
bool HasBegun(const LevelManager& level) { return level.LevelState() != LevelActivityState::LevelStateNone; }

std::string RewardName(const std::string& id) { return id == "CO" ? "coins" : id; }

// Why a won level paid less XP than its progress: the XP ration (what XP is paid from) ran short.
std::string XPShortfall(const FinishLevelResult& result) {
    const int missed = result.VizurXPMissed();
    if (missed <= 0) {
        return {};
    }
    const int ration = result.VizurXPRationAtLevelWon();
    return ration <= 0
               ? " (no XP: the XP ration is empty)"
               : " (" + std::to_string(missed) + " XP missed: the XP ration held only " + std::to_string(ration) + ")";
}

engine::Routine CoShowWonCard(std::string details) {
    PlayStatus* status = PlayStatus::Instance();
    if (status == nullptr) {
        co_return;
    }
    const engine::Ref<PlayStatus> shown(status);
    engine::Debug::Log(details);
    status->ShowWon(details);
    for (float waited = 0; shown && !shown->NextPressed() && waited < kWonCardSeconds;
         waited += engine::Time::unscaledDeltaTime()) {
        co_yield nullptr;
    }
    if (shown) {
        shown->HideWon();
    }
}

}  // namespace

const std::string& LevelRounds::LastWon() { return Statics().lastWon; }

void LevelRounds::TakeOverBootHandOver() {
    GameLoader::Hooks& hooks = GameLoader::BootHooks();
    hooks.toMainMenu = [] { return CoHandOver(); };
    hooks.playIntroStory = [](const std::string&) { return CoHandOver(); };
    UIController::SetPlayAction([] {
        if (!std::exchange(Statics().playing, true)) {
            CoroutineManager::StartRoutine(CoPlayLevel());
        }
    });
    // There is no main menu behind the list yet: a closed list would leave the player facing an empty screen
    // or a level already won, so its close goes on as the main menu's play button would.
    static engine::Event<>::Token closing = 0;
    TaskListManager::ClosedByPlayer().Unsubscribe(closing);
    closing = TaskListManager::ClosedByPlayer().Subscribe([] {
        engine::Debug::Log("the task list closed: with no main menu yet, the active task's level opens");
        if (UIController* hub = UIController::Instance()) {
            hub->PlayActiveTask();
        }
    });
}

// As the arrival on the main screen will: the player picks the next task from the list.
engine::Routine LevelRounds::CoHandOver() {
    OpenTaskList();
    co_return;
}

// With nothing in the list to play where the train stands (a travel, which the list shows once the explore
// map is unlocked), the active task's level opens as the main screen's play button will open it.
void LevelRounds::OpenTaskList() {
    UIController* hub = UIController::Instance();
    TaskListManager* list = hub != nullptr ? hub->LoadTaskList() : nullptr;
    if (list == nullptr) {
        return;
    }
    list->Open(true, true);
    const std::vector<TaskWidget*> rows = list->AllTaskWidgets();
    const bool playable = std::any_of(rows.begin(), rows.end(), [](TaskWidget* row) {
        return row->Task() != nullptr && row->m_PlayButton && row->m_PlayButton->gameObject()->activeSelf() &&
               row->Task()->CanPlayNow();
    });
    if (list->IsOpen() && !playable) {
        hub->PlayActiveTask();
    }
}

// As the level start screen will, the list closes once the level is on its way.
engine::Routine LevelRounds::CoPlayLevel() {
    UIController* hub = UIController::Instance();
    if (hub != nullptr && hub->TaskList) {
        hub->TaskList->Close(false);
    }
    const engine::Ref<LevelManager> before(LevelManager::Instance());
    const int number = LevelNumberNow();
    co_yield LoadSceneTask::CoLoadScene(SplashLoader::GameplayScene, true, [] { return CoStartActiveTasksLevel(); }, {},
                                        {}, 0.0f, true);
    // The level before may outlive the load by a frame or two: the level to wait for is the new one.
    for (float waited = 0; before && LevelManager::Instance() == before.Get() && waited < kLevelStartSeconds;
         waited += engine::Time::unscaledDeltaTime()) {
        co_yield nullptr;
    }
    const engine::Ref<LevelManager> level(LevelManager::Instance());
    // The new level comes to play once its start is over; one played quickly may be over by then.
    for (float waited = 0; level && level != before && !HasBegun(*level) && waited < kLevelStartSeconds;
         waited += engine::Time::unscaledDeltaTime()) {
        co_yield nullptr;
    }
    if (level && level != before && HasBegun(*level)) {
        while (level && !level->HasLevelEnded()) {
            co_yield nullptr;
        }
        if (level && KeepResultOf(*level, number)) {
            ResourceList granted = level->LastResult()->RewardsForSequence;
            co_yield CoShowWonCard(Statics().lastWon);
            co_yield RewardsShown::CoShow(std::move(granted));
        }
    }
    Statics().playing = false;
    OpenTaskList();
}

bool LevelRounds::KeepResultOf(const LevelManager& level, int number) {
    const std::shared_ptr<FinishLevelResult>& result = level.LastResult();
    if (result == nullptr || level.CurrentLevel() == nullptr) {
        return false;
    }
    std::string won = "Level " + std::to_string(number) + " (" + level.CurrentLevel()->id + ") won: +" +
                      std::to_string(result->BasicProgressEarned) + " progress, +" +
                      std::to_string(result->VizurXPEarnedForLevel()) + " XP";
    for (const ResourcePtr& reward : result->RewardsForSequence) {
        if (reward != nullptr) {
            won += ", +" + std::to_string(reward->Amount) + ' ' + RewardName(reward->ID());
        }
    }
    Statics().lastWon = won + XPShortfall(*result);
    return true;
}

// As the way into a level from the main screen would: the won level's result is let go, the top bar's numbers
// catch up with the balances (what a won level paid without flying it there) and the bar comes in.
void LevelRounds::ShowTheTopBar() {
    LevelWonScreen::ClearData();
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    hub->CancelCurrenciesReservation();
    hub->UpdateCurrencies();
    hub->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, true, true);
}

// The task set for the level before is let go, so the level is the one of the task now active.
engine::Routine LevelRounds::CoStartActiveTasksLevel() {
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        engine::Debug::LogError("The gameplay scene has no level controller");
        co_return;
    }
    LevelManager::ClearCurrentTask();
    LevelManager::ClearDummyTask();
    const std::shared_ptr<PlayerTask> task = LevelManager::CurrentTask();
    if (task == nullptr) {
        engine::Debug::LogWarning("No task is active: there is no level to play");
        co_return;
    }
    ShowTheTopBar();
    level->StartGame(task, false, {});
}
