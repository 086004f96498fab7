/*
 * Ties the backend sign-in to a log of the player's journey. Watch creates the manager and hooks
 * its events; Start does the same, then adds the step that finishes loading and logs in. When the
 * player data arrives, the balances, items, regions and progress are logged and the started flag
 * is set, which Started then reports. The logging reads the global user data and title data, so it
 * belongs after that event.
 */
#include "SampleJourney.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/LVDebug.h"

namespace {

std::string Join(const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, ", ")); }

// Where a task stands for the player now.
std::string TaskState(PlayerTask& task) {
    // The tests run from the strongest state down: a completed task is reported as such whatever
    // the play checks would say, and "locked" is considered only once playing now is ruled out.
    if (task.IsCompleted()) {
        return "completed";
    }
    if (task.CanPlayNow()) {
        return "playable";
    }
    if (!task.CanPlay()) {
        return "locked";
    }
    return task.GetLandmarkWhereCanPlayNow().empty() ? "elsewhere" : "waiting for its next time slot";
}

std::string DescribeTask(PlayerTask& task) {
    // A task without its configuration is still described, with "unknown" for its type.
    const std::string type = task.Task != nullptr ? task.Task->type : std::string("unknown");
    // With a current amount of 2 and a goal of 5 the middle part reads "2/5".
    return fmt::format("{} ({}, {}/{}): {}", task.id, type, task.status.currentAmount, task.GetGoalFromCondition(false),
                       TaskState(task));
}

std::string DescribeNextLevel(PlayerTask& task) {
    const auto level = task.FindCurrentLevelData();
    if (level == nullptr) {
        return "none";
    }
    // Empty when the task names no level of its own; the suffix is then left out.
    const std::string named = task.FindTaskLevelName();
    return fmt::format("{} \"{}\", letters {}{}", level->id, level->name, level->letterSet,
                       named.empty() ? "" : ", the task's own level " + named);
}

bool& StartedFlag() {
    // A type local to this function, so the flag's key cannot coincide with that of another bool
    // kept in the static state.
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

}  // namespace

void SampleJourney::Start(std::function<void()> onFailed) {
    // Goes first, since it creates the manager used below and hooks the journey log to it.
    Watch(std::move(onFailed));
    PlayFabManager& manager = PlayFabManager::Instance();
    // Subscribed before Login, so the data's arrival finds a handler that carries loading to its
    // end. In the Watch-only use this step is left to the caller.
    manager.OnPlayerDataLoaded().Subscribe([] { PlayFabManager::Instance().OnAllFinishedLoading(); });
    manager.Login();
}

void SampleJourney::Watch(std::function<void()> onFailed) {
    // Cleared before anything is hooked up, so a flag left true by an earlier sign-in is not taken
    // for this one.
    StartedFlag() = false;
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    // The platform identities a player may sign in with on this device.
    manager.SetLoginManagers({LoginManager::Create(LoginService::Facebook), LoginManager::Create(LoginService::Apple),
                              LoginManager::Create(LoginService::Google), LoginManager::Create(LoginService::Test)});
    manager.OnPlayerDataLoaded().Subscribe([] {
        // Logged before the flag is set: whoever sees Started() return true can rely on the log
        // having been written.
        LogJourney();
        StartedFlag() = true;
    });
    // The event reports success as well; the callback runs only on false, and an empty one is
    // passed over.
    manager.OnAllFinished().Subscribe([onFailed = std::move(onFailed)](bool finished) {
        if (!finished && onFailed) {
            onFailed();
        }
    });
}

bool SampleJourney::Started() { return StartedFlag(); }

void SampleJourney::LogJourney() {
    const UserData& user = UserData::Instance();
    std::vector<std::string> balances;
    // The currency and inventory objects are used without a null check, so the user data must be
    // loaded by now.
    for (const auto& currency : user.SoftCurrency->currencies) {
        balances.push_back(fmt::format("{} {}", currency->ID, currency->Balance));
    }
    std::vector<std::string> items;
    for (const auto& [id, instances] : user.Inventory->Items) {
        items.push_back(id);
    }
    LVDebug::Log(LogTag::PlayerData, fmt::format("Player {}: {}; holds {}", user.PlayFabId, Join(balances), Join(items)));
    const auto& regions = PlayFabManager::Instance().TitleData().RegionsConfig();
    // Without a regions configuration the loop runs over an empty vector. Both branches yield a
    // temporary, which the range-for keeps alive; it copies the shared pointers, not the regions.
    for (const auto& region : regions ? regions->regions : std::vector<std::shared_ptr<RegionConfig>>{}) {
        std::vector<std::string> open;
        for (const auto& landmark : region->landmarks) {
            if (landmark->IsFeatureUnlocked()) {
                open.push_back(landmark->id);
            }
        }
        std::vector<std::string> unlockable;
        for (const auto& task : region->tasks) {
            if (task->IsTaskUnlockable(UserData::Instance())) {
                unlockable.push_back(task->id);
            }
        }
        LVDebug::Log(LogTag::Tasks, fmt::format("Region {}: {} landmarks, {} connections, {} tasks; open: {}; "
                                                "unlockable: {}",
                                                region->id, region->landmarks.size(), region->connections.size(),
                                                region->tasks.size(), Join(open), Join(unlockable)));
    }
    LogProgress();
}

// Where the player stands: the train, the active task and its next level, every unlocked task.
void SampleJourney::LogProgress() {
    const auto& region = UserData::Instance().CurrentRegion;
    // Ends only the logging: the data handler still sets the started flag afterwards.
    if (region == nullptr) {
        LVDebug::LogWarning(LogTag::Tasks, "No region progress: the journey cannot start");
        return;
    }
    LVDebug::Log(LogTag::Tasks, fmt::format("Journey in {}: train at {}, {} tasks completed, {} unlocked", region->id,
                                            region->currentLandmark, region->completedTasks.size(),
                                            region->unlockedTasks.size()));
    if (const auto& active = region->ActiveTask) {
        LVDebug::Log(LogTag::Tasks, fmt::format("Active task {}; next level {}", DescribeTask(*active),
                                                DescribeNextLevel(*active)));
    } else {
        // A missing active task does not stop the report; the unlocked tasks are still listed.
        LVDebug::LogWarning(LogTag::Tasks, "No active task");
    }
    for (const auto& task : region->unlockedTasks) {
        LVDebug::Log(LogTag::Tasks, "Unlocked task " + DescribeTask(*task));
    }
}
