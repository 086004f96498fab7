// A travel's level in the booted game: the train set off for the next landmark (as the world map sets it off),
// the main menu's Play opens the travel's level, and its end on the level-won screen: the tiles fly into the
// score on the travel banner, the ride counts the score down into the travel's bar with its skip button out,
// and the way back to the main menu goes through the world scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "GameSetup/SplashLoader.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "ScreenListing.h"
#include "UI/UIController.h"

namespace {

class TravelLevelInTheGameTest : public apptest::BootedGameTest {
protected:
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30.0F) {
        for (float run = 0.0F; run < seconds; run += kFrameStep) {
            if (condition()) {
                return true;
            }
            Frames(1);
            pointer_.BeforeFrame();
        }
        return condition();
    }

    // The train sets off from the first landmark for the second; the travel is the active task.
    static std::shared_ptr<TravelPlayerTask> SetOffForTheNextLandmark() {
        auto travel = std::make_shared<TravelPlayerTask>("lm2", false);
        UserData::Instance().CurrentRegion->SetTaskActive(travel);
        return travel;
    }

    static bool SkipButtonOut() {
        const LevelWonScreen* screen = LevelWonScreen::Instance();
        return LevelWonScreen::IsActive() && screen->m_SkipTravelButton && screen->m_SkipTravelButton->IsInteractable();
    }

    // The ride goes on: the travel's bar shows with the skip button out.
    static bool RideGoesOn(const std::shared_ptr<TravelPlayerTask>& travel) {
        const ActiveTaskWidget* bar = UIController::Instance()->m_ActiveTaskWidget.Get();
        return bar != nullptr && bar->Task() == travel && bar->IsShown() && SkipButtonOut();
    }
};

TEST_F(TravelLevelInTheGameTest, ATravelsLevelRidesItsScoreIntoTheTravelsBarAndReturnsThroughTheWorldScene) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    const std::shared_ptr<TravelPlayerTask> travel = SetOffForTheNextLandmark();
    ASSERT_TRUE(travel->IsTravelTask());
    ASSERT_GT(travel->GetGoalFromCondition(false), 0);
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(LevelManager::CurrentTask(), travel);
    for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
        Trace(word);
    }
    const std::shared_ptr<FinishLevelResult> result = level->LastResult();
    ASSERT_NE(result, nullptr);
    const std::int32_t earned = result->BasicProgressEarned + result->ExtraProgressFromLetterPowers;
    ASSERT_GT(earned, 0);

    ASSERT_TRUE(RunUntil([&travel] { return RideGoesOn(travel); })) << "the ride starts with its skip button out";
    LevelWonScreen& screen = *LevelWonScreen::Instance();
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("All aboard!"));
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Distance to ride"));
    const std::int32_t score = screen.TempScore();
    EXPECT_GE(score, earned) << "the tiles' values flew into the score";
    ActiveTaskWidget& bar = *UIController::Instance()->m_ActiveTaskWidget;
    const int before = bar.CurrentProgress();
    EXPECT_EQ(before, travel->status.currentAmount - earned) << "from where the travel stood before the level";

    bool countedDown = false;
    ASSERT_TRUE(RunUntil([&] {
        countedDown = countedDown || (screen.TempScore() > 0 && screen.TempScore() < score);
        // What left the score went onto the bar, up to where the travel stands.
        EXPECT_EQ(bar.CurrentProgress(), std::min(before + score - screen.TempScore(), travel->status.currentAmount));
        return !SkipButtonOut();
    }));
    EXPECT_TRUE(countedDown) << "the score counts down over the ride";
    EXPECT_EQ(screen.TempScore(), 0);
    EXPECT_EQ(bar.CurrentProgress(), travel->status.currentAmount);

    ASSERT_TRUE(RunUntil([] {
        const UIController* hub = UIController::Instance();
        return hub->MainMenu && hub->MainMenu->IsShown() && !LevelWonScreen::IsActive() && !UIController::IsInputBlocked() &&
               !apptest::CloudsCover();
    }));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(SplashLoader::WorldScene).isLoaded())
        << "an unfinished travel returns through the world scene";
    EXPECT_FALSE(ScreenListing::OfCurrentScreens().Shows("All aboard!"));
}

}  // namespace
