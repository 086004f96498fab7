// The stories in the booted game: a new player's intro story in story mode with its skip button, the skip behind
// the clouds onto the main menu, the intro left to play out to its end, and a finished task's end story between
// the clouds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The first quest's second task ends with a story: the level that finishes it hands the task's rewards to the
// reward screen, then the clouds cover the way to the landmark, the story plays with them gone, and the clouds
// come again and leave onto the main menu.
TEST_F(StoryInTheGameTest, AFinishedTasksEndStoryPlaysBetweenTheClouds) {
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this));
    const auto finished = [] {
        const auto task = UserData::Instance().CurrentRegion->GetPlayerTask("lm1_2");
        return task != nullptr && task->IsCompleted();
    };
    engine::Ref<LevelManager> played;
    for (int levels = 0; levels < 8 && !finished(); ++levels) {
        LevelManager* level = RunUntilALevelPlays(played);
        ASSERT_NE(level, nullptr);
        played = engine::Ref<LevelManager>(level);
        apptest::WinByItsWords(*this, pointer_, *level);
    }
    ASSERT_TRUE(finished());

    // What the player sees, frame by frame, each change once: the clouds, the story without them, the menu.
    std::vector<std::string> seen;
    for (float run = 0.0F; run < 60.0F && (seen.empty() || seen.back() != "menu"); run += kFrameStep) {
        if (RewardSequence* rewards = apptest::RewardScreenWaitingForATap()) {
            ui::Click(*rewards->m_CollectClick);
        }
        Frames(1);
        const TaskAnimationDirector* director = TaskAnimationDirector::Instance();
        const bool story = director != nullptr && director->IsStoryRunning();
        const char* now = apptest::CloudsCover() ? "clouds" : story ? "story" : MenuUp() ? "menu" : nullptr;
        if (now != nullptr && (seen.empty() || seen.back() != now)) {
            seen.emplace_back(now);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"clouds", "story", "clouds", "menu"}));
    ASSERT_NE(TaskAnimationDirector::Instance(), nullptr);
    EXPECT_EQ(TaskAnimationDirector::Instance()->ActiveAnimationName(), "lm1_2_end");
    EXPECT_EQ(UIController::Instance()->SkipTimer, -1.0F) << "story mode is over";
}

}  // namespace
