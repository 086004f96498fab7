// The level-won screen as the booted game reaches it: the show after the first level's last word, its double
// tap, the first level's tutorial, and the way back to the main menu behind the clouds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "ScreenListing.h"
#include "UI/MainMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"

namespace {

// Drives the booted game frame by frame with a scripted pointer and checks what follows the first
// level's last word. Each test wins the level through WinTheFirstLevel, then polls with RunUntil,
// which advances the game one frame at a time and keeps the pointer moving along with it. Taps
// depend on that shared pointer: one may start only when it reports ready, and its release needs a
// further frame. Each test ends by waiting for OnTheMainMenu, so the whole way back is covered as
// well.
class LevelWonInTheGameTest : public apptest::BootedGameTest {
protected:
    // Plays the first level to its last word; the level it was.
    engine::Ref<LevelManager> WinTheFirstLevel(bool skipTutorials) {
        LevelManager* level = RunUntilALevelPlays();
        EXPECT_NE(level, nullptr);
        if (level == nullptr) {
            return {};
        }
        // Set while the level is still being played, so the choice is in place before the last
        // word brings up the level-won screen.
        ServerSettings::Set(skipTutorials, "skipTutorials");
        for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
            Trace(word);
        }
        // Handed out as a Ref and not as a raw pointer because the level goes away with its scene;
        // the Ref then tests false, which the first test checks.
        return engine::Ref<LevelManager>(level);
    }

    // Runs frames until the condition holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30.0F) {
        // Seconds here are game time, counted in frame steps, so a slow machine does not shorten
        // the wait. The condition is asked before each frame: one that already holds costs no
        // frame.
        for (float run = 0.0F; run < seconds; run += kFrameStep) {
            if (condition()) {
                return true;
            }
            Frames(1);
            // Moves the pointer on after every frame; without it a pressed pointer would not be
            // let go and waits on ready() could run out.
            pointer_.BeforeFrame();
        }
        // Asked once more, since the last frame may have made it true after the loop's own check.
        return condition();
    }

    static bool OnTheMainMenu() {
        const UIController* hub = UIController::Instance();
        // The menu counts as reached only when nothing covers it or blocks input; being shown is
        // not enough, as it may already be shown under the clouds. The null check on the hub must
        // stay first.
        return hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !LevelWonScreen::IsActive() &&
               !UIController::IsInputBlocked() && !apptest::CloudsCover();
    }

    // Taps the tutorial's button once it can be pressed, as the finger does.
    bool TapTheTutorialsButton(LevelWonScreen& screen) {
        // Looks up the tutorial and its button anew on each call, since either may be missing in
        // the first frames.
        const auto pressable = [&screen] {
            const ui::Button* button = screen.Tutorial() != nullptr ? screen.Tutorial()->m_Button.Get() : nullptr;
            return button != nullptr && button->IsActive() && button->IsInteractable();
        };
        if (!RunUntil(pressable, 3.0F) || !RunUntil([this] { return pointer_.ready(); }, 1.0F)) {
            return false;
        }
        // The position is taken only after both waits, so the tap lands where the button is now,
        // not where it was when the wait began.
        pointer_.Tap(ui::ScreenCenterOf(*screen.Tutorial()->m_Button->gameObject()));
        Frames(1);
        pointer_.BeforeFrame();
        return true;
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, and
    // the calling test goes on.
    void DoubleTap() {
        // Converted to float before halving, so an odd size keeps its half: a width of 1081 gives
        // 540.5.
        const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2.0F,
                                     static_cast<float>(engine::Screen::height()) / 2.0F};
        for (int tap = 0; tap < 2; ++tap) {
            // Waits for the first tap to be let go, so that the second is a press of its own.
            ASSERT_TRUE(RunUntil([this] { return pointer_.ready(); }, 1.0F));
            pointer_.Tap(middle);
            Frames(1);
            pointer_.BeforeFrame();
        }
    }
};

TEST_F(LevelWonInTheGameTest, AWonLevelShowsItsScreenThenTheMainMenuComesBackBehindTheClouds) {
    const engine::Ref<LevelManager> level = WinTheFirstLevel(true);
    ASSERT_TRUE(level);
    // Taken while the level still exists; the shared pointer keeps the result alive for the
    // comparisons made after the level is gone.
    const std::shared_ptr<FinishLevelResult> result = level->LastResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelWonScreen::IsActive(); }));
    EXPECT_EQ(LevelWonScreen::GetData(), result);
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Well done!"));
    EXPECT_TRUE(LevelWonScreen::Instance()->IsLevelEndAnimationPlaying());
    EXPECT_NE(UIController::ActiveOnboarding(), LevelWonScreen::EndFirstLevelTutorial) << "tutorials are skipped";

    // Both flags latch. The clouds are gone by the time OnTheMainMenu holds, so what happened
    // beneath them has to be noted while the frames run.
    bool cloudsCameAfterTheScreen = false;
    bool pendingUnderTheClouds = false;
    ASSERT_TRUE(RunUntil([&] {
        const engine::Animator* clouds = UIController::Instance()->CloudTransition();
        const bool cloudsOverAGoneScreen =
            clouds != nullptr && clouds->gameObject()->activeInHierarchy() && !LevelWonScreen::IsActive();
        cloudsCameAfterTheScreen = cloudsCameAfterTheScreen || cloudsOverAGoneScreen;
        pendingUnderTheClouds = pendingUnderTheClouds || (cloudsOverAGoneScreen && LevelWonScreen::GetData() == result);
        return OnTheMainMenu();
    }));
    EXPECT_TRUE(cloudsCameAfterTheScreen);
    EXPECT_FALSE(level) << "the landmark's scene took the level's place";
    EXPECT_TRUE(pendingUnderTheClouds) << "the result stays pending after the screen has gone";
    EXPECT_TRUE(RunUntil([] { return LevelWonScreen::GetData() == nullptr; })) << "the arrival on the main menu clears it";
}

TEST_F(LevelWonInTheGameTest, ADoubleTapCompletesTheShowAndEveryFlightDeliversWhatItCarries) {
    ASSERT_TRUE(WinTheFirstLevel(true));
    ASSERT_TRUE(RunUntil([] { return LevelWonScreen::IsActive(); }));
    // Makes sure the show is running before the taps; otherwise the checks that it has ended would
    // pass without the taps doing anything.
    ASSERT_TRUE(tween::Library::IsTweening(LevelWonScreen::LevelEndAnimation));
    const auto task = ActiveTask();
    ASSERT_NE(task, nullptr);

    DoubleTap();
    EXPECT_FALSE(LevelWonScreen::Instance()->IsLevelEndAnimationPlaying());
    EXPECT_FALSE(tween::Library::IsTweening(LevelWonScreen::LevelEndAnimation)) << "every sequence of the show completed";
    const ActiveTaskWidget* panel = UIController::Instance()->m_ActiveTaskWidget.Get();
    ASSERT_NE(panel, nullptr);
    // The task already holds its new amount while the bar lags behind, so equality here means that
    // cutting the show short lost no tile's value.
    EXPECT_EQ(panel->CurrentProgress(), task->status.currentAmount) << "the tiles' value reached the bar";
    // Gives the landed copies one frame to leave the panel before its children are counted.
    Frames(1);
    for (std::size_t i = 0; i < panel->transform()->childCount(); ++i) {
        EXPECT_NE(panel->transform()->GetChild(i)->gameObject()->name(), "FlyingTile") << "no copy is left flying";
    }
    EXPECT_TRUE(RunUntil(&LevelWonInTheGameTest::OnTheMainMenu));
}

// The scoring tiles leave the board as copies flying into the task's bar, which fills from where the task
// stood before the level; once the level's progress is all in, no copy is left and the label settles.
TEST_F(LevelWonInTheGameTest, TheTilesFlyAsCopiesIntoTheTasksBarFromWhereTheTaskStood) {
    ASSERT_TRUE(WinTheFirstLevel(true));
    ASSERT_TRUE(RunUntil([] { return LevelWonScreen::IsActive(); }));
    const auto task = ActiveTask();
    ASSERT_NE(task, nullptr);
    const ActiveTaskWidget& panel = *UIController::Instance()->m_ActiveTaskWidget;
    // Counts the panel's direct children by name on every call, because copies come and go between
    // frames.
    const auto flying = [&panel] {
        int copies = 0;
        for (std::size_t i = 0; i < panel.transform()->childCount(); ++i) {
            copies += panel.transform()->GetChild(i)->gameObject()->name() == "FlyingTile" ? 1 : 0;
        }
        return copies;
    };
    EXPECT_EQ(panel.CurrentProgress(), 0) << "the bar starts where the task stood before the level";

    int mostInFlight = 0;
    bool partlyFilledWhileFlying = false;
    // Ends only when the bar is full to the task's amount and no copy remains. With an amount of
    // 12, a bar at 12 with one copy left keeps running.
    ASSERT_TRUE(RunUntil([&] {
        const int copies = flying();
        mostInFlight = std::max(mostInFlight, copies);
        // Both bounds are strict: with an amount of 12, a bar at 5 with copies in the air counts,
        // while 0 or 12 does not. A bar that jumped straight to its end would leave the flag
        // false.
        partlyFilledWhileFlying = partlyFilledWhileFlying ||
                                  (copies > 0 && panel.CurrentProgress() > 0 && panel.CurrentProgress() < task->status.currentAmount);
        return panel.CurrentProgress() == task->status.currentAmount && copies == 0;
    }));
    // Tiles sent one after another, each waiting for the last to land, would never give more than
    // 1.
    EXPECT_GT(mostInFlight, 1) << "several tiles fly at once";
    EXPECT_TRUE(partlyFilledWhileFlying) << "the bar fills as they land";
    EXPECT_EQ(panel.m_Progress->text(), std::to_string(task->status.currentAmount) + "/30");
    EXPECT_TRUE(RunUntil(&LevelWonInTheGameTest::OnTheMainMenu));
}

// With tutorials skipped the first test above sees none; here they are not.
TEST_F(LevelWonInTheGameTest, TheFirstLevelsEndTeachesTheTasksBarAndNoDoubleTapSkipsIt) {
    // Tutorials stay on here, so the end of the level waits for the player's taps.
    ASSERT_TRUE(WinTheFirstLevel(false));
    ASSERT_TRUE(RunUntil([] { return UIController::IsOnboardingActive(LevelWonScreen::EndFirstLevelTutorial); }));
    LevelWonScreen& screen = *LevelWonScreen::Instance();
    ASSERT_NE(screen.Tutorial(), nullptr);
    EXPECT_TRUE(RunUntil([] { return ScreenListing::OfCurrentScreens().Shows("Your task grows"); }, 3.0F));
    DoubleTap();
    EXPECT_TRUE(screen.IsLevelEndAnimationPlaying()) << "no double tap while the tutorial shows";
    EXPECT_TRUE(UIController::IsOnboardingActive(LevelWonScreen::EndFirstLevelTutorial));

    ASSERT_TRUE(TapTheTutorialsButton(screen));
    ASSERT_TRUE(RunUntil([] { return ScreenListing::OfCurrentScreens().Shows("Level done"); }, 3.0F))
        << "the tiles fly, then the level's end step shows";
    // One onboarding spans both steps: the first tap lets the tiles fly, and only the second, on
    // the end step, finishes it.
    EXPECT_TRUE(UIController::IsOnboardingActive(LevelWonScreen::EndFirstLevelTutorial));
    ASSERT_TRUE(TapTheTutorialsButton(screen));
    // The helper returns with the release still to be played, so the game needs a frame to see it
    // before the onboarding is checked.
    Frames(2);
    EXPECT_FALSE(UIController::IsOnboardingActive(LevelWonScreen::EndFirstLevelTutorial));
    EXPECT_TRUE(RunUntil(&LevelWonInTheGameTest::OnTheMainMenu));
}

}  // namespace
