// The level-won show of a sample result (a landmark task's level: the mission box down, the score panel, the
// progress offered and settled), run to its end by a double tap, per show ("u": microseconds); beside it, in
// the same run, the same frames and presses of the hub with no show to end.
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/TestHost.h"
#include "Progression/LevelWonScreen.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "main/BenchHub.h"

namespace {

std::shared_ptr<FinishLevelResult> SampleResult(const std::shared_ptr<PlayerTask>& task) {
    auto result = std::make_shared<FinishLevelResult>();
    result->PlayedTask = task;
    result->BasicProgressEarned = 16;
    result->ParScore = 0;
    return result;
}

// Two presses a frame apart: the second one, well within the double tap's time, ends the show.
void DoubleTap(engine::TestHost& host) {
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::PressMouseButton(0);
        host.Frames(1);
        engine::Input::ReleaseMouseButton(0);
        host.Frames(1);
    }
}

struct World {
    engine::TestHost host;
    std::shared_ptr<PlayerTask> task;
    UIController* hub = nullptr;

    World() {
        RegisterTheScreensQuietly();
        task = SignInANewPlayer(host);
        hub = task != nullptr ? StartTheHub(host) : nullptr;
    }
};

void BM_LevelWonShowEndedByADoubleTap(benchmark::State& state) {
    World world;
    if (world.hub == nullptr) {
        state.SkipWithError("the sample journey has no active task");
        return;
    }
    MissionWidget box;
    for (auto _ : state) {
        LevelWonScreen::Load([&](LevelWonScreen& screen) { screen.ShowLevelComplete(box, SampleResult(world.task)); });
        DoubleTap(world.host);
        benchmark::DoNotOptimize(LevelWonScreen::IsActive());
        state.PauseTiming();
        // What follows the show (the way back to the main menu) is not the show's.
        CoroutineManager::StopAllRoutines(engine::Ref<engine::Object>(world.hub));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelWonShowEndedByADoubleTap)->Unit(benchmark::kMicrosecond);

void BM_BaselineTheSameFramesWithoutAShow(benchmark::State& state) {
    World world;
    if (world.hub == nullptr) {
        state.SkipWithError("the sample journey has no active task");
        return;
    }
    for (auto _ : state) {
        DoubleTap(world.host);
        benchmark::DoNotOptimize(LevelWonScreen::IsActive());
    }
}
BENCHMARK(BM_BaselineTheSameFramesWithoutAShow)->Unit(benchmark::kMicrosecond);

}  // namespace
