// The stories in the booted game: a new player's intro story in story mode with its skip button, the skip behind
// the clouds onto the main menu, and the intro left to play out to its end.
#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Story/TaskAnimationDirector.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"
#include "Utilities/Transforms.h"

namespace {

class StoryInTheGameTest : public apptest::BootedGameTest {
protected:
    // Runs frames (at most 30 s of them) until the intro story plays with its skip button fully in.
    bool RunUntilTheSkipButtonCanBePressed() {
        for (int frame = 0; frame < 1800; ++frame) {
            Frames(1);
            const TaskAnimationDirector* director = TaskAnimationDirector::Instance();
            const UIController* hub = UIController::Instance();
            if (director != nullptr && director->HasAnimationInPlayingState() && hub != nullptr &&
                hub->m_SkipButtonCanvasGroup->gameObject()->activeInHierarchy() &&
                hub->m_SkipButtonCanvasGroup->alpha() == 1.0F && !apptest::CloudsCover()) {
                return true;
            }
        }
        return false;
    }

    static bool MenuUp() {
        const UIController* hub = UIController::Instance();
        return hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked() && !apptest::CloudsCover();
    }
};

TEST_F(StoryInTheGameTest, ANewPlayersIntroStoryShowsTheSkipButtonAndSkipLandsOnTheMainMenuBehindTheClouds) {
    ASSERT_TRUE(RunUntilTheSkipButtonCanBePressed());
    UIController* hub = UIController::Instance();
    EXPECT_EQ(TaskAnimationDirector::Instance()->ActiveAnimationName(), "welcome");
    EXPECT_FALSE(hub->MainMenu->IsShown()) << "the HUD is away while the story plays";
    EXPECT_FALSE(hub->TopBar->IsShowing);

    PointerDriver::EnsureEventSystem();
    pointer_.Tap(Transforms::CenterOf(hub->m_SkipButton.Get()));
    bool clouds = false;
    float run = 0.0F;
    for (; run < TaskAnimationDirector::kStorySeconds && !(MenuUp() && !hub->IsSkipping);
         run += engine::TestHost::kFrameStep) {
        pointer_.BeforeFrame();
        Frames(1);
        clouds = clouds || apptest::CloudsCover();
    }
    EXPECT_TRUE(clouds) << "the skip is covered by the clouds";
    EXPECT_TRUE(MenuUp()) << "on the main menu before the story would have ended";
    EXPECT_FALSE(TaskAnimationDirector::Instance()->HasAnimationInPlayingState());
    EXPECT_FALSE(hub->IsSkipping);
    EXPECT_EQ(hub->SkipTimer, -1.0F);
    EXPECT_FALSE(hub->m_SkipButtonCanvasGroup->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hub->TopBar->IsShowing);
}

TEST_F(StoryInTheGameTest, AnIntroStoryLeftToPlayEndsOnTheMainMenuAndThePlayerPlaysOn) {
    ASSERT_TRUE(RunUntilTheSkipButtonCanBePressed());
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this));
    EXPECT_FALSE(TaskAnimationDirector::Instance()->HasAnimationInPlayingState());
    EXPECT_FALSE(UIController::Instance()->m_SkipButtonCanvasGroup->gameObject()->activeInHierarchy());
    EXPECT_NE(RunUntilALevelPlays(), nullptr);
}

}  // namespace
