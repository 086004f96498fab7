#include "LevelRounds.h"

#include <memory>
#include <optional>
#include <string>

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
#include "UI/LoadSceneTask.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"

namespace {

// How long the card of a won level stays before the next level opens, unless the player presses Next.
constexpr float kWonCardSeconds = 3;

struct RoundsStatics {
    std::string lastWon;
};

RoundsStatics& Statics() { return engine::StaticState::Fresh<RoundsStatics>(); }

// The level's number on the journey: one more than the levels the player has won.
int LevelNumberNow() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->levelCounter() + 1 : 0;
}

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
}

// The levels go on in a routine of their own, so the boot's hand-over is over once it has begun them.
engine::Routine LevelRounds::CoHandOver() {
    CoroutineManager::StartRoutine(CoPlayLevels());
    co_return;
}

engine::Routine LevelRounds::CoPlayLevels() {
    while (true) {
        co_yield LoadSceneTask::CoLoadScene(SplashLoader::GameplayScene, true,
                                            [] { return CoStartActiveTasksLevel(); }, {}, {}, 0.0f, true);
        const engine::Ref<LevelManager> level(LevelManager::Instance());
        if (!level || !level->IsLevelPlaying()) {
            co_return;
        }
        const int number = LevelNumberNow();
        while (level && !level->HasLevelEnded()) {
            co_yield nullptr;
        }
        if (!level) {
            co_return;
        }
        if (KeepResultOf(*level, number)) {
            co_yield CoShowWonCard(Statics().lastWon);
        }
    }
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
