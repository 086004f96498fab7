// The arrival on the main screen after a level, for a new player signed in to the embedded backend over the
// built-in content, headless: with a won level's result waiting (rations into the wallet, the level's and the
// bonus XP out into the XP level), run frame by frame to its end, the blocker tapped each frame as a hurried
// player does (per arrival, "u": microseconds of the machine's time), beside the same arrival with no result
// waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/TestHost.h"
#include "Progression/LevelWonScreen.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"
#include "main/BenchHub.h"

namespace {

struct World {
    engine::TestHost host;
    UIController* hub = nullptr;
    std::shared_ptr<PlayerTask> task;
    MissionWidget box;

    World() {
        RegisterTheScreensQuietly();
        task = SignInANewPlayer(host);
        hub = StartTheHub(host);
        if (Ready()) {
            // A player past the first level: no first-time tutorial joins the arrival.
            UserData::Instance().Progress->SetLevelCounter(1);
            hub->SetUIVisible(true, true, true, true, false);
            host.Frames(30);
        }
    }
    bool Ready() const { return task != nullptr && hub != nullptr && hub->MainMenu; }

    void Wait(int atLevelEnd, int earned, int basic, int bonus) {
        auto result = std::make_shared<FinishLevelResult>();
        result->VizurXPRationAtLevelEnd = atLevelEnd;
        result->VizurXPRationEarned = earned;
        result->BasicProgressEarned = basic;
        result->VizurXPFromDistanceBonus = bonus;
        LevelWonScreen::Load([&](LevelWonScreen& screen) { screen.ShowDovevaComplete(box, result); });
    }

    // Runs frames until the input is free and no result waits.
    void Arrive() {
        hub->OnMainMenuEnteredReady();
        for (frames = 0; frames < 2000 && (UIController::IsInputBlocked() || LevelWonScreen::GetData() != nullptr); ++frames) {
            host.Frames(1);
            hub->OnAnimationBlockerClicked();
        }
    }

    // The frames the last arrival took.
    int frames = 0;
};

void RunArrivals(benchmark::State& state, bool withResult) {
    World world;
    for (auto _ : state) {
        if (!world.Ready()) {
            state.SkipWithError("the sample journey did not sign in");
            break;
        }
        state.PauseTiming();
        if (withResult) {
            world.Wait(100, 5, 40, 10);
        }
        state.ResumeTiming();
        world.Arrive();
    }
    state.counters["frames"] = world.frames;
}

void BM_TheArrivalWithAWonLevelsResult(benchmark::State& state) { RunArrivals(state, true); }
BENCHMARK(BM_TheArrivalWithAWonLevelsResult)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the same arrival with no result waiting.
void BM_TheArrivalWithNoResult(benchmark::State& state) { RunArrivals(state, false); }
BENCHMARK(BM_TheArrivalWithNoResult)->Unit(benchmark::kMicrosecond);

}  // namespace
