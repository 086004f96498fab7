// The task list of a region with 100 unlocked tasks in 10 quests at the train's landmark: its sections built and
// laid out, and an opening of the open list again with nothing to reveal, each beside the list's model alone
// (which tasks, where, in which order) in the same run; and an idle frame with the list open, its allocations
// counted, beside an idle frame with the list closed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListModel.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "main/BenchHub.h"
#include "main/FrameAllocations.h"

namespace {

constexpr int kQuests = 10;
constexpr int kTasksPerQuest = 10;

std::shared_ptr<RegionsConfig> QuestRegion() {
    std::string text = R"({"regions": [{"id": "r1", "landmarks": [{"id": "lm1", "tileId": "tile1"}], "tasks": [)";
    for (int t = 0; t < kQuests * kTasksPerQuest; ++t) {
        text += fmt::format(R"({}{{"id": "t{}", "type": "pickup", "landmark": "lm1", "questTaskId": "q{}", )"
                            R"("goal": {{"Class": "TaskCurrentAmountCondition", "amount": 30}}}})",
                            t == 0 ? "" : ",", t, t / kTasksPerQuest);
    }
    text += "]}]}";
    auto config = std::make_shared<RegionsConfig>(serial::FromText<RegionsConfig>(text));
    config->Link();
    return config;
}

// A player with every task unlocked at lm1, the hub started.
struct World {
    engine::TestHost host;
    UIController* hub = nullptr;

    World() {
        RegisterTheScreensQuietly();
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(1'709'622'000'000);
        std::string unlocked;
        for (int t = 0; t < kQuests * kTasksPerQuest; ++t) {
            unlocked += fmt::format(R"({}{{"id": "t{}"}})", t == 0 ? "" : ",", t);
        }
        auto& user = UserData::Instance();
        user.Regions = std::make_shared<RegionsPlayerData>(serial::FromText<RegionsPlayerData>(fmt::format(
            R"({{"activeRegion": "r1", "regions": [{{"id": "r1", "currentActiveTask": "t0", "currentLandmark": "lm1", )"
            R"("unlockedTasks": [{}]}}]}})",
            unlocked)));
        user.CurrentRegion = user.Regions->Load(QuestRegion(), user.Collections);
        hub = StartTheHub(host);
    }
};

void BM_BuildAndLayOut100TasksIn10Quests(benchmark::State& state) {
    World world;
    TaskListManager* list = world.hub->LoadTaskList();
    list->Open(false, false);
    for (auto _ : state) {
        list->Init();
        benchmark::DoNotOptimize(list->UpdateTaskListLayout());
    }
    state.counters["sections"] = static_cast<double>(list->Sections().size());
    state.counters["rows"] = static_cast<double>(list->AllTaskWidgets().size());
}
BENCHMARK(BM_BuildAndLayOut100TasksIn10Quests)->Unit(benchmark::kMicrosecond);

// The open list opened again: built afresh, nothing left to reveal, its closing step at once.
void BM_ReopenTheTaskListWithNothingPending(benchmark::State& state) {
    World world;
    TaskListManager* list = world.hub->LoadTaskList();
    for (auto _ : state) {
        list->Open(false, false);
        benchmark::DoNotOptimize(list->Sections().size());
    }
    state.counters["rows"] = static_cast<double>(list->AllTaskWidgets().size());
}
BENCHMARK(BM_ReopenTheTaskListWithNothingPending)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the model the opening builds its sections from.
void BM_TheTaskListsModelAlone(benchmark::State& state) {
    World world;
    auto& user = UserData::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TaskListModel::Sections(*user.CurrentRegion, *user.StateFlags).RowCount());
    }
}
BENCHMARK(BM_TheTaskListsModelAlone)->Unit(benchmark::kMicrosecond);

void CountIdleFrames(benchmark::State& state, World& /*world*/) { RunFramesCountingAllocations(state); }

// Allocations per frame of the world alone, the list made and closed: the baseline of the next.
void BM_IdleFrameWithTheTaskListClosed(benchmark::State& state) {
    World world;
    world.hub->LoadTaskList()->Open(false, false);
    world.hub->LoadTaskList()->Close(false);
    world.host.Frames(3);
    CountIdleFrames(state, world);
}
BENCHMARK(BM_IdleFrameWithTheTaskListClosed)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithTheTaskListOpen(benchmark::State& state) {
    World world;
    world.hub->LoadTaskList()->Open(false, false);
    world.host.Frames(3);
    CountIdleFrames(state, world);
}
BENCHMARK(BM_IdleFrameWithTheTaskListOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
