// The window's own work around each frame (its event pump, the keys and the quit before it, the play log after
// it) must not touch the heap once the game holds still: the window runs 60 frames a second for as long as it
// is open, and work that allocates pays for it all the time (usually a string or a list rebuilt only to find
// nothing changed). test_app links the counting allocator (ringword_allocation_counter) for this.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BootedGameFixture.h"
#include "VirtualDisplay.h"
#include "WindowClient.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"

namespace {

// Frames for every list of the frame, the picture's caches and the play log's buffers to reach their working
// size, and for the play log to have written what it writes once the screen holds still.
constexpr int kWarmUpFrames = 3 * WindowPlayLog::kStillFrames;
constexpr int kCountedFrames = 120;

// A new player's game in a window on an X server of the test's own, its frames run as the window runs them.
class WindowFrameAllocationsTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        display_.Use();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ignored_.emplace();
        client_ = std::make_unique<WindowClient>();
    }
    void TearDown() override {
        client_.reset();
        ignored_.reset();
    }

    void WindowFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            client_->BeforeFrame();
            Frames(1);
            client_->AfterFrame();
        }
    }

    // The heap allocations the window's own work makes over `kCountedFrames` frames after the warm-up: its event
    // pump, keys and quit before the frame, its play log after it. The frame itself and its picture run between
    // them, uncounted (bench_window_frame reports what the whole frame allocates). `beforeEach` runs ahead
    // of every frame.
    long FrontEndAllocationsOfSteadyFrames(const std::function<void()>& beforeEach = [] {}) {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            beforeEach();
            WindowFrames(1);
        }
        long allocations = 0;
        for (int frame = 0; frame < kCountedFrames; ++frame) {
            beforeEach();
            const long beforeThePump = engine::AllocationCount();
            client_->BeforeFrame();
            allocations += engine::AllocationCount() - beforeThePump;
            Frames(1);
            client_->ShowPicture();
            const long beforeTheLog = engine::AllocationCount();
            client_->WritePlayLog();
            allocations += engine::AllocationCount() - beforeTheLog;
        }
        return allocations;
    }

    // How many lines of the log begin with `start`.
    long LinesBeginningWith(std::string_view start) const {
        const std::vector<std::string> lines = LogTexts(engine::LogType::Log);
        return std::count_if(lines.begin(), lines.end(), [start](const std::string& line) {
            return line.starts_with(start);
        });
    }

    bool TaskListOpen() const {
        const UIController* hub = UIController::Instance();
        const TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
        return list != nullptr && list->IsOpen() && !UIController::IsInputBlocked();
    }

    static bool MainMenuUp() {
        const UIController* hub = UIController::Instance();
        return hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked();
    }

    // Window frames until `reached` answers true, at most `frames` of them.
    bool WindowFramesUntil(const std::function<bool()>& reached, int frames = 600) {
        for (int frame = 0; frame < frames && !reached(); ++frame) {
            WindowFrames(1);
        }
        return reached();
    }

    // The first level playing, its start sequence and its first hints over, reached through the task list.
    LevelManager* TheFirstLevelPlaying() {
        LevelManager* level = RunUntilALevelPlays();
        Advance(30.0f);
        return level;
    }

    apptest::DisplayForTheTest display_;
    std::optional<apptest::SystemLibraryLeaksIgnored> ignored_;
    std::unique_ptr<WindowClient> client_;
};

// A mouse event as SDL hands the window one, at the window point of a screen point.
SDL_Event MouseEvent(Uint32 type, engine::Vector2 screenPoint, float scale) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(screenPoint.x * scale);
    const int y = static_cast<int>((static_cast<float>(engine::Screen::height()) - screenPoint.y) * scale);
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

TEST_F(WindowFrameAllocationsTest, AFrameOfTheMainMenuAllocatesNothing) {
    ASSERT_TRUE(WindowFramesUntil(MainMenuUp)) << "the boot shows the main menu";
    EXPECT_EQ(FrontEndAllocationsOfSteadyFrames(), 0) << "allocations over " << kCountedFrames << " frames";
    EXPECT_EQ(LinesBeginningWith("main menu plays:"), 1) << "written once the menu held still, not again";
}

TEST_F(WindowFrameAllocationsTest, AFrameWithTheTaskListOpenAllocatesNothing) {
    ASSERT_TRUE(WindowFramesUntil(MainMenuUp)) << "the boot shows the main menu";
    UIController::Instance()->OnTasksButtonClicked();
    ASSERT_TRUE(WindowFramesUntil([this] { return TaskListOpen(); })) << "the menu's Tasks opens the list";
    EXPECT_EQ(FrontEndAllocationsOfSteadyFrames(), 0) << "allocations over " << kCountedFrames << " frames";
    EXPECT_TRUE(TaskListOpen());
    EXPECT_EQ(LinesBeginningWith("task list plays:"), 1) << "written once the list held still, not again";
}

TEST_F(WindowFrameAllocationsTest, AnIdleLevelsFrameAllocatesNothing) {
    ASSERT_NE(TheFirstLevelPlaying(), nullptr);
    EXPECT_EQ(FrontEndAllocationsOfSteadyFrames(), 0) << "allocations over " << kCountedFrames << " frames";
    EXPECT_EQ(LinesBeginningWith("ring orbs:"), 1) << "written once the ring held still, not again";
}

// The player's finger pressed on the ring's first orb and drawn to the second, where it stays while the mouse
// keeps reporting small moves, as a hand never holds quite still.
TEST_F(WindowFrameAllocationsTest, AFrameOfAFingerHeldOnTheRingAllocatesNothing) {
    LevelManager* level = TheFirstLevelPlaying();
    ASSERT_NE(level, nullptr);
    const std::vector<engine::Vector2> orbs = RingWord::OrbPoints();
    ASSERT_GE(orbs.size(), 2U);
    const float scale = client_->windowScale();
    SDL_Event press = MouseEvent(SDL_MOUSEBUTTONDOWN, orbs[0], scale);
    SDL_Event drag = MouseEvent(SDL_MOUSEMOTION, orbs[1], scale);
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    ASSERT_EQ(SDL_PushEvent(&drag), 1);
    WindowFrames(2);
    ASSERT_TRUE(engine::Input::GetMouseButton(0));

    int jiggle = 0;
    const long allocations = FrontEndAllocationsOfSteadyFrames([&] {
        jiggle = 1 - jiggle;
        SDL_Event move = MouseEvent(SDL_MOUSEMOTION, {orbs[1].x + static_cast<float>(jiggle), orbs[1].y}, scale);
        SDL_PushEvent(&move);
    });
    EXPECT_EQ(allocations, 0) << "allocations over " << kCountedFrames << " frames";
    EXPECT_TRUE(engine::Input::GetMouseButton(0)) << "the finger is still down";
    EXPECT_EQ(WordManager::Instance()->CurrentWord(), RingWord::Letters().substr(0, 2)) << "it traces two orbs";
    EXPECT_EQ(LinesBeginningWith("ring orbs:"), 1) << "the ring holds still under the finger";
}

}  // namespace
