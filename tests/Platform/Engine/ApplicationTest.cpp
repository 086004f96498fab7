/*
 * Checks the application-wide state: focus, pause, quitting, settings and the exit code. Probe
 * scripts and event handlers write to the one list behind Calls(), so comparing that list checks
 * both who was told and in which order. The test of the data path does without the host's fixture
 * and resets the static state itself.
 */
#include "Platform/Engine/Application.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/TestHost.h"
#include "Probe.h"

namespace {

using engine::Application;
using engine::GameObject;
using enginetest::Calls;
using enginetest::Probe;
using Strings = std::vector<std::string>;

class ApplicationTest : public ::testing::Test, public engine::TestHost {
protected:
    // The list is shared by the tests, so entries of an earlier one must go before the body runs.
    ApplicationTest() { Calls().clear(); }
};

TEST_F(ApplicationTest, FocusAndPauseReachEnabledScriptsThenTheEvents) {
    GameObject::Create("on")->AddComponent<Probe>();
    GameObject::Create("off")->AddComponent<Probe>()->SetEnabled(false);
    Application::focusChanged().Subscribe([](bool focused) { Calls().push_back(focused ? "focus event" : "blur event"); });
    Application::pauseChanged().Subscribe([](bool paused) { Calls().push_back(paused ? "pause event" : "resume event"); });
    // Drops whatever was noted while the objects were set up, leaving only the calls under test.
    Calls().clear();
    Application::SetFocus(false);
    // The repeat changes nothing and must stay silent: the expected list has a single
    // "on.Focus(false)" and a single "blur event".
    Application::SetFocus(false);
    Application::SetPause(true);
    Application::SetPause(false);
    EXPECT_EQ(Calls(), (Strings{"on.Focus(false)", "blur event", "on.Pause(true)", "pause event", "on.Pause(false)",
                                "resume event"}));
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, QuitTakesEffectAtTheEndOfTheFrameAndSavesThePreferences) {
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>();
    probe->onUpdate = [](Probe&) {
        // The value is set but never saved here, so the file found at the end must have been
        // written by the quit.
        engine::PlayerPrefs::SetInt("saved", 1);
        Application::Quit();
        Calls().push_back("after quit call");
    };
    Application::quitting().Subscribe([] { Calls().push_back("quitting"); });
    Calls().clear();
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
    // "after quit call" ahead of "quitting" shows that the update which asked for the quit still
    // ran to its end.
    EXPECT_EQ(enginetest::Without(Calls(), ".LateUpdate"),
              (Strings{"p.Start", "p.Update", "after quit call", "quitting", "p.Quit"}));
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
    EXPECT_EQ(engine::PlayerPrefs::FilePath().parent_path(), DataPath());
}

TEST_F(ApplicationTest, SettingsHaveDefaultsAndCanBeChanged) {
    EXPECT_EQ(Application::persistentDataPath(), DataPath().string());
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
    Application::SetPlatform(engine::RuntimePlatform::Android);
    Application::SetVersion("2.3.4");
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    // The new resolution must discard this area, which would not fit a screen of 720 by 1280, and
    // make the whole screen safe again.
    engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    engine::Screen::SetResolution(720, 1280);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 720, 1280));
}

TEST(ApplicationDefaults, DataPathComesFromTheEnvironment) {
    engine::StaticState::ResetAll();
    ::setenv("RINGWORD_DATA", "/tmp/ringword-elsewhere", 1);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/ringword-elsewhere");
    // Reset before the variable goes, so that a path remembered from the first half cannot answer
    // in the second.
    engine::StaticState::ResetAll();
    ::unsetenv("RINGWORD_DATA");
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative, starting from the current folder.
    EXPECT_EQ(Application::persistentDataPath(), std::string(home ? home : ".") + "/.local/share/ringword");
    engine::StaticState::ResetAll();
}

// The run ends with the code of the failure that first asked it to end.
TEST_F(ApplicationTest, TheFirstNonZeroExitCodeOfAQuitIsKept) {
    EXPECT_EQ(engine::Application::exitCode(), 0);
    engine::Application::Quit();
    EXPECT_EQ(engine::Application::exitCode(), 0);
    // The earlier quit with 0 must not block the 3, and neither the later 2 nor the final 0 may
    // replace it.
    engine::Application::Quit(3);
    engine::Application::Quit(2);
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 3);
}

}  // namespace
