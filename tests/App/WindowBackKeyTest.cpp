// The window's Escape in the booted game: on the main menu it asks whether to quit (and does not quit yet: the
// loading screen's own back key quits only while it loads), and a second one closes the question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "BootedGameFixture.h"
#include "VirtualDisplay.h"
#include "WindowClient.h"
#include "WindowFrames.h"
#include "Platform/Engine/Application.h"
#include "UI/UIController.h"

namespace {

using apptest::kXdotool;
using apptest::SystemLibraryLeaksIgnored;

class WindowBackKeyTest : public apptest::BootedGameTest {
protected:
    void SetUp() override { display_.Use(); }

    void FramesUntil(WindowClient& client, const std::function<bool()>& done) {
        apptest::WindowFramesUntil(*this, client, done);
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
    ASSERT_TRUE(apptest::FocusTheWindow(*this, client));

    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    FramesUntil(client, QuitDialogShown);
    ASSERT_TRUE(QuitDialogShown());
    EXPECT_FALSE(engine::Application::quitRequested()) << "the question waits for the player's answer";
    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    FramesUntil(client, [] { return !QuitDialogShown(); });
    EXPECT_FALSE(QuitDialogShown());
}

}  // namespace
