#include "LevelRounds.h"

#include <memory>
#include <string>

#include "Data/Config/LevelData.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "GameLoader.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/StaticState.h"
#include "UI/LoadSceneTask.h"
#include "Utilities/CoroutineManager.h"

namespace {

struct RoundsStatics {
    std::string lastWon;
};

RoundsStatics& Statics() { return engine::StaticState::Fresh<RoundsStatics>(); }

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
        while (level && !level->HasLevelEnded()) {
            co_yield nullptr;
        }
        if (!level) {
            co_return;
        }
        KeepResultOf(*level);
    }
}

void LevelRounds::KeepResultOf(const LevelManager& level) {
    const std::shared_ptr<FinishLevelResult>& result = level.LastResult();
    if (result == nullptr || level.CurrentLevel() == nullptr) {
        return;
    }
    std::string won = "level " + level.CurrentLevel()->id + " won: progress " +
                      std::to_string(result->BasicProgressEarned) + ", XP " +
                      std::to_string(result->VizurXPEarnedForLevel());
    for (const ResourcePtr& reward : result->RewardsForSequence) {
        if (reward != nullptr) {
            won += ", " + reward->ID() + ' ' + std::to_string(reward->Amount);
        }
    }
    Statics().lastWon = won;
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
    level->StartGame(task, false, {});
}
