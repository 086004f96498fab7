// The main menu of a new player signed in to the embedded backend over the built-in content, headless: an
// idle frame with the menu up (its allocations counted) beside an idle frame with it hidden; the menu built
// from its tables with the configuration's five tabs and left column (per build, "u": microseconds) beside the
// menu's table alone; and the way from its Play through the level start screen to the level's start (per
// level, "m": milliseconds of the machine's time, the screen's own waits run as simulated frames) beside the
// gameplay scene loaded and its level started directly.
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainMenuConfig.h"
#include "UI/MainMenuNodes.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "main/BenchHub.h"
#include "main/FrameAllocations.h"

namespace {

// A new player signed in, the hub started with its main menu.
struct World {
    engine::TestHost host;
    UIController* hub = nullptr;
    std::shared_ptr<PlayerTask> task;

    World() {
        RegisterTheScreensQuietly();
        task = SignInANewPlayer(host);
        hub = StartTheHub(host);
    }
    bool Ready() const { return task != nullptr && hub != nullptr && hub->MainMenu; }
};

void CountIdleFrames(benchmark::State& state, World& world) {
    world.host.Frames(30);
    RunFramesCountingAllocations(state);
}

void BM_IdleFrameWithTheMainMenuUp(benchmark::State& state) {
    World world;
    if (!world.Ready()) {
        state.SkipWithError("the sample journey did not sign in");
        return;
    }
    world.hub->SetUIVisible(true, true, true, true, false);
    CountIdleFrames(state, world);
}
BENCHMARK(BM_IdleFrameWithTheMainMenuUp)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the same hub with the menu hidden.
void BM_IdleFrameWithTheMainMenuHidden(benchmark::State& state) {
    World world;
    if (!world.Ready()) {
        state.SkipWithError("the sample journey did not sign in");
        return;
    }
    CountIdleFrames(state, world);
}
BENCHMARK(BM_IdleFrameWithTheMainMenuHidden)->Unit(benchmark::kMicrosecond);

void BM_BuildTheMainMenuWithItsTabs(benchmark::State& state) {
    World world;
    const MainMenuConfig config = MainMenuConfig::Current();
    for (auto _ : state) {
        engine::GameObject* made = world.hub->Make(kMainMenu);
        auto* menu = made->GetComponent<MainMenu>();
        menu->Create(config);
        benchmark::DoNotOptimize(menu->BottomButtons->Buttons().size());
        state.PauseTiming();
        engine::Object::DestroyImmediate(made);
        state.ResumeTiming();
    }
    state.counters["tabs"] = static_cast<double>(config.bottom.size());
}
BENCHMARK(BM_BuildTheMainMenuWithItsTabs)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the menu's own table, without its tabs and columns.
void BM_TheMainMenusTableAlone(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        engine::GameObject* made = world.hub->Make(kMainMenu);
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        engine::Object::DestroyImmediate(made);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TheMainMenusTableAlone)->Unit(benchmark::kMicrosecond);

void BM_FromPlayThroughTheLevelStartToTheLevel(benchmark::State& state) {
    World world;
    if (!world.Ready()) {
        state.SkipWithError("the sample journey did not sign in");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.task->levelState = nullptr;
        PlayFabRequestQueue::Instance().ClearQueue();
        world.hub->SetUIVisible(true, true, true, true, false);
        world.host.Frames(1);
        const engine::Ref<LevelManager> before(LevelManager::Instance());
        state.ResumeTiming();
        ui::Click(*world.hub->MainMenu->PlayButton);
        for (frames = 0; frames < 2000; ++frames) {
            world.host.Frames(1);
            LevelManager* level = LevelManager::Instance();
            if (level != nullptr && level != before.Get() && level->IsLevelPlaying()) {
                break;
            }
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FromPlayThroughTheLevelStartToTheLevel)->Unit(benchmark::kMillisecond);

// The baseline, in the same run: the gameplay scene loaded and the active task's level started directly.
void BM_TheLevelStartedDirectly(benchmark::State& state) {
    World world;
    if (!world.Ready()) {
        state.SkipWithError("the sample journey did not sign in");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.task->levelState = nullptr;
        PlayFabRequestQueue::Instance().ClearQueue();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
        world.host.Frames(1);
        LevelManager::Instance()->StartGame(world.task, false, {});
        world.host.Frames(1);
        benchmark::DoNotOptimize(LevelManager::Instance()->IsLevelPlaying());
    }
}
BENCHMARK(BM_TheLevelStartedDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
