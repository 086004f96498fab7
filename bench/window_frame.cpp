// Frames of the game in its window after a real boot, with the task list open and with the first level idle:
// the window's own work around each frame (its event pump, keys and quit before it, its play log after it), which
// must allocate nothing, and the whole window frame (that work, the game's frame and the picture drawn and
// shown), each beside the game's frame alone measured in the same run. Time and "allocations_per_frame" for
// each. The window opens on SDL's dummy video driver: what is measured is the game's side, not an X server's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Boot.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "Screens.h"
#include "UI/UIController.h"
#include "WindowClient.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Scene { TaskList, Level };

constexpr int kFrameLimit = 3600;
constexpr int kOwnWorkFrames = 600;

TaskListManager* OpenTaskList() {
    UIController* hub = UIController::Instance();
    TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    return list != nullptr && list->IsOpen() ? list : nullptr;
}

// The first row the list lets the player play.
ui::Button* FirstPlayButton(const TaskListManager& list) {
    for (const engine::Ref<TaskListSection>& section : list.Sections()) {
        for (std::size_t index = 0; section && index < section->Rows().size(); ++index) {
            const TaskWidget* row = section->Rows()[index].Get();
            if (row != nullptr && row->Task() != nullptr && row->m_PlayButton &&
                row->m_PlayButton->gameObject()->activeInHierarchy()) {
                return row->m_PlayButton.Get();
            }
        }
    }
    return nullptr;
}

bool LevelPlaying() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsLevelPlaying();
}

// A new player booted over the embedded backend in a window, at the task list the boot shows or at the first
// level played from it, every list of the frame at its working size.
struct WindowedGame {
    engine::TestHost host;
    std::unique_ptr<WindowClient> client;
    bool ready = false;

    explicit WindowedGame(Scene scene) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        client = std::make_unique<WindowClient>();
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
        for (int frame = 0; frame < kFrameLimit && OpenTaskList() == nullptr; ++frame) {
            Frame();
        }
        if (scene == Scene::Level) {
            StartTheFirstLevel();
        }
        // The start's deliveries, the level's start sequence and its first hints over.
        host.Advance(30.0f);
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
        }
        ready = scene == Scene::Level ? LevelPlaying() : OpenTaskList() != nullptr;
    }
    ~WindowedGame() { unsetenv("SDL_VIDEODRIVER"); }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    void StartTheFirstLevel() {
        const TaskListManager* list = OpenTaskList();
        ui::Button* play = list != nullptr ? FirstPlayButton(*list) : nullptr;
        if (play == nullptr) {
            return;
        }
        ui::Click(*play);
        for (int frame = 0; frame < kFrameLimit && !LevelPlaying(); ++frame) {
            Frame();
        }
    }

    void Frame() {
        client->BeforeFrame();
        engine::Runtime::Step(engine::TestHost::kFrameStep);
        client->AfterFrame();
    }
};

enum class Measured { GameFrameAlone, WindowsOwnWork, WholeWindowFrame };

void RunFrames(benchmark::State& state, Measured measured) {
    WindowedGame game(static_cast<Scene>(state.range(0)));
    if (!game.ready) {
        state.SkipWithError("the game did not reach the scene");
        return;
    }
    long allocations = 0;
    for (auto _ : state) {
        if (measured == Measured::WholeWindowFrame) {
            const long before = engine::AllocationCount();
            game.Frame();
            allocations += engine::AllocationCount() - before;
        } else if (measured == Measured::GameFrameAlone) {
            const long before = engine::AllocationCount();
            engine::Runtime::Step(engine::TestHost::kFrameStep);
            allocations += engine::AllocationCount() - before;
        } else {
            // Timed by hand: the game's frame and the picture run between the window's two halves, untimed.
            const auto start = Clock::now();
            long before = engine::AllocationCount();
            game.client->BeforeFrame();
            allocations += engine::AllocationCount() - before;
            const auto pumped = Clock::now();
            engine::Runtime::Step(engine::TestHost::kFrameStep);
            game.client->ShowPicture();
            const auto logStart = Clock::now();
            before = engine::AllocationCount();
            game.client->WritePlayLog();
            allocations += engine::AllocationCount() - before;
            state.SetIterationTime(std::chrono::duration<double>(pumped - start + Clock::now() - logStart).count());
        }
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (measured == Measured::WindowsOwnWork && allocations != 0) {
        state.SkipWithError("the window's own work allocated");
    }
}

void BM_GameFrameAlone(benchmark::State& state) { RunFrames(state, Measured::GameFrameAlone); }
void BM_WindowsOwnWorkAroundAFrame(benchmark::State& state) { RunFrames(state, Measured::WindowsOwnWork); }
void BM_WholeWindowFrame(benchmark::State& state) { RunFrames(state, Measured::WholeWindowFrame); }

// 0: the task list open; 1: the first level idle.
BENCHMARK(BM_GameFrameAlone)->ArgName("level")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// A fixed number of frames: sized by the short time measured, the run (whole frames and pictures between the timed
// halves) would last minutes.
BENCHMARK(BM_WindowsOwnWorkAroundAFrame)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kOwnWorkFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeWindowFrame)->ArgName("level")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
