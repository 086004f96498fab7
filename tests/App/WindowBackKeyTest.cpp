// The window's Escape in the booted game: on the main menu it asks whether to quit, and a second one closes
// the question.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "BootedGameFixture.h"
#include "VirtualDisplay.h"
#include "WindowClient.h"
#include "UI/UIController.h"

namespace {

using apptest::FirstLineOf;
using apptest::kXdotool;
using apptest::SystemLibraryLeaksIgnored;

constexpr int kFramesForTheEvents = 500;

class WindowBackKeyTest : public apptest::BootedGameTest {
protected:
    void SetUp() override { display_.Use(); }

    void FramesUntil(WindowClient& client, const std::function<bool()>& done) {
        for (int frame = 0; frame < kFramesForTheEvents && !done(); ++frame) {
            client.BeforeFrame();
            Frames(1);
            client.AfterFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static bool QuitDialogShown() {
        const UIController* hub = UIController::Instance();
        return hub != nullptr && hub->m_ExitTab;
    }

    apptest::DisplayForTheTest display_;
};

TEST_F(WindowBackKeyTest, EscapeOnTheMainMenuAsksToQuitAndASecondEscapeClosesTheQuestion) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this));
    WindowClient client;
    FramesUntil(client, [frames = 0]() mutable { return ++frames > 2; });
    const std::string window = FirstLineOf(std::string(kXdotool) + " search --sync --name '^ringword$'");
    ASSERT_FALSE(window.empty());
    // The pointer entering the window gives it the focus the keys go to.
    ASSERT_EQ(std::system((std::string(kXdotool) + " mousemove --window " + window + " 10 10").c_str()), 0);
    FramesUntil(client, [frames = 0]() mutable { return ++frames > 20; });

    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    FramesUntil(client, QuitDialogShown);
    ASSERT_TRUE(QuitDialogShown());
    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    FramesUntil(client, [] { return !QuitDialogShown(); });
    EXPECT_FALSE(QuitDialogShown());
}

}  // namespace
