// Loading the progress of a large region and the repair that every sign-in runs over it.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// The tasks go round the landmarks in turn, so 500 tasks over 50 landmarks give ten to each.
constexpr int kLandmarks = 50;
constexpr int kTasks = 500;
// Completed and unlocked tasks together must not exceed kTasks, or the saved progress would name
// tasks the region lacks; here the highest id used is t252 of t0 to t499.
constexpr int kCompleted = 250;
constexpr int kUnlocked = 3;

// One region of a line of landmarks; each task follows the one before it, and every tenth task also waits
// for the one ten back.
std::shared_ptr<RegionsConfig> GeneratedRegion() {
    std::string text = R"({"regions": [{"id": "r1", "landmarks": [)";
    for (int l = 1; l <= kLandmarks; ++l) {
        text += fmt::format(R"({}{{"id": "lm{}", "tileId": "tile{}"}})", l == 1 ? "" : ",", l, l);
    }
    text += R"(], "connections": [)";
    // A line of 50 landmarks has 49 connections, the last from lm49 to lm50, so this loop stops
    // one short of the count.
    for (int l = 1; l < kLandmarks; ++l) {
        text += fmt::format(R"({}{{"start": "lm{}", "end": "lm{}", "distance": 10}})", l == 1 ? "" : ",", l, l + 1);
    }
    text += R"(], "tasks": [)";
    for (int t = 0; t < kTasks; ++t) {
        // In the format strings a doubled brace yields a single one; the pieces appended without
        // fmt::format carry their braces as they are.
        text += fmt::format(R"({}{{"id": "t{}", "type": "story", "landmark": "lm{}",)", t == 0 ? "" : ",", t,
                            1 + t % kLandmarks);
        text += R"("goal": {"Class": "TaskCurrentAmountCondition", "amount": 30}, "unlockConditions": [)";
        // t0 gets an empty condition list, so the chain has a start that waits for nothing.
        if (t > 0) {
            text += fmt::format(R"({{"Class": "TaskFinishedCondition", "taskId": "t{}"}})", t - 1);
        }
        // t20 waits for t19 and t10. The comma can lead here because t >= 10 means the condition
        // above was already written.
        if (t >= 10 && t % 10 == 0) {
            text += fmt::format(R"(, {{"Class": "TaskFinishedCondition", "taskId": "t{}"}})", t - 10);
        }
        text += "]}";
    }
    text += "]}]}";
    auto config = std::make_shared<RegionsConfig>(serial::FromText<RegionsConfig>(text));
    config->Link();
    return config;
}

// Half the tasks claimed, the next few unlocked and half played; the train where the latest one is.
std::string SavedProgress() {
    std::string completed;
    for (int t = 0; t < kCompleted; ++t) {
        completed += fmt::format(R"({}"t{}")", t == 0 ? "" : ",", t);
    }
    std::string unlocked;
    for (int t = kCompleted; t < kCompleted + kUnlocked; ++t) {
        unlocked += fmt::format(R"({}{{"id": "t{}", "s": {{"a": 12, "l": 2}}, "u": 1700000000000}})",
                                t == kCompleted ? "" : ",", t);
    }
    // With 250 completed, t0 to t249 are claimed and t250 to t252 unlocked; the active task is
    // t250, and 1 + 250 % 50 puts the train at lm1, the landmark GeneratedRegion gives that same
    // task.
    return fmt::format(R"({{"activeRegion": "r1", "regions": [{{"id": "r1", "currentActiveTask": "t{}", )"
                       R"("currentLandmark": "lm{}", "completedTasks": [{}], "unlockedTasks": [{}]}}]}})",
                       kCompleted, 1 + kCompleted % kLandmarks, completed, unlocked);
}

// A fresh world whose player has the saved progress read, not yet loaded against the configuration.
UserData& PlayerWithSavedProgress(const std::string& saved) {
    // The reset comes before the instances below are fetched and filled, so one iteration's
    // progress does not carry into the next.
    engine::StaticState::ResetAll();
    engine::Debug::SetConsoleEcho(false);
    PlayFabManager::CreateInstance().SetServerTimeAtLogin(1'709'622'000'000);
    auto& user = UserData::Instance();
    user.Regions = std::make_shared<RegionsPlayerData>(serial::FromText<RegionsPlayerData>(saved));
    return user;
}

// The configuration and the saved text are made once; the player is rebuilt from that text with
// the clock paused, so the time is that of Load alone.
void BM_LoadTheRegionProgress(benchmark::State& state) {
    const auto config = GeneratedRegion();
    const auto saved = SavedProgress();
    for (auto _ : state) {
        state.PauseTiming();
        auto& user = PlayerWithSavedProgress(saved);
        state.ResumeTiming();
        benchmark::DoNotOptimize(user.Regions->Load(config, user.Collections));
    }
}
BENCHMARK(BM_LoadTheRegionProgress)->Unit(benchmark::kMicrosecond);

void BM_LoginRepairOfTheRegion(benchmark::State& state) {
    const auto config = GeneratedRegion();
    const auto saved = SavedProgress();
    for (auto _ : state) {
        state.PauseTiming();
        auto& user = PlayerWithSavedProgress(saved);
        // The repair works on the region Load returns, so loading has to come first, and it stays
        // outside the measured time.
        user.CurrentRegion = user.Regions->Load(config, user.Collections);
        // Both lists are new in each iteration, so the repair starts with them empty.
        ResourceList toGrant;
        ResourceList granted;
        state.ResumeTiming();
        benchmark::DoNotOptimize(user.CurrentRegion->CheckDataIntegrityOnLogin(toGrant, granted));
    }
}
BENCHMARK(BM_LoginRepairOfTheRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
