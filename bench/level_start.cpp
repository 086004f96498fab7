// Starting a level of the sample journey the way start-up goes straight into one, headless: the gameplay
// scene loaded, the active task's level and its puzzle built, a fresh level state made, "startLevel" queued,
// and the start sequence run to its end (the board introduced, the side buttons slid in). The baseline, in the
// same run, builds the same level's puzzle and mission box alone, as the level-start screen's preview would.
// Both are per level ("u": microseconds).
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/Config/LevelData.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Tween/Library.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "main/BenchHub.h"

namespace {

// Longer than the whole start sequence, so one step runs every one of its steps and slides.
constexpr float kPastTheStartSequence = 5.0f;

// Signs a new player in to the embedded backend over the built-in content.
std::shared_ptr<PlayerTask> SignIn(engine::TestHost& host) {
    RegisterGameplayScreens();
    return SignInANewPlayer(host);
}

void BM_StartLevel(benchmark::State& state) {
    engine::TestHost host;
    const auto task = SignIn(host);
    if (task == nullptr) {
        state.SkipWithError("the sample journey has no active task");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        task->levelState = nullptr;
        PlayFabRequestQueue::Instance().ClearQueue();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
        host.Frames(1);
        LevelManager* level = LevelManager::Instance();
        level->StartGame(task, false, {});
        host.Frames(1);
        tween::Library::Update(kPastTheStartSequence, kPastTheStartSequence);
        tween::Library::Update(kPastTheStartSequence, kPastTheStartSequence);
        benchmark::DoNotOptimize(level->IsReadyForAutoWordTutorials());
    }
}
BENCHMARK(BM_StartLevel)->Unit(benchmark::kMicrosecond);

void BM_BaselineBuildPuzzleAndBox(benchmark::State& state) {
    engine::TestHost host;
    const auto task = SignIn(host);
    const auto level = task != nullptr ? task->FindCurrentLevelData() : nullptr;
    if (level == nullptr) {
        state.SkipWithError("the sample journey has no level to play");
        return;
    }
    for (auto _ : state) {
        level->ResetMissionInstance();
        MissionWidget box;
        box.SetMission(level->Load());
        box.UpdateLayout(-1);
        benchmark::DoNotOptimize(box.Height);
    }
}
BENCHMARK(BM_BaselineBuildPuzzleAndBox)->Unit(benchmark::kMicrosecond);

}  // namespace
