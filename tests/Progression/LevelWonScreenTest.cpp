/*
 * Shows a finished level on the level-won screen and checks when the flow goes on, with or without
 * the distance bonus, and how a bonus is split into gems. ShowAndGoOn loads the screen, lets the
 * show run out and reads the latest shown result. That reading has three states: true or false
 * once the bonus is settled, and no value while the flow still waits. The gem split is tested by
 * itself, as a static function that needs no screen.
 */
#include "Progression/LevelWonScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>
#include <optional>
#include <string>

#include "Data/Economy/UserInventory.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServiceScreens.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/ProgressionScreens.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "Services/Ads/DistanceOfferWorld.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// Longer than the show before the flow goes on: the mission box, the banner's wait and the score panel.
constexpr float kPastTheShow = 5.0F;

// A level of a task with 25 % extra distance on offer; the offer's feature is unlocked.
class LevelWonScreenTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    MissionWidget missionWidget_;

    void SetUp() override {
        // The screens are registered before the controller is created and before a test loads the
        // level-won screen.
        RegisterServiceScreens();
        RegisterUIScreens();
        RegisterProgressionScreens();
        distance_offer_world::SetUp();
        UIController::CreateInstance();
        auto feature = std::make_shared<sdk::playfab::ItemInstance>();
        feature->ItemId = "default_trackDoubler";
        UserData::Instance().Inventory->AddItem(feature);
    }

    static std::shared_ptr<FinishLevelResult> Result(std::shared_ptr<PlayerTask> task, std::int32_t earned, bool won) {
        auto result = std::make_shared<FinishLevelResult>();
        result->PlayedTask = std::move(task);
        result->BasicProgressEarned = earned;
        result->TaskWon = won;
        return result;
    }

    // The result is read from the back of the list because a test may show several levels in turn.
    // An empty optional means that the flow has not gone on yet.
    std::optional<bool> ShowAndGoOn(const std::shared_ptr<FinishLevelResult>& result) {
        LevelWonScreen::Load([&](LevelWonScreen& screen) { screen.ShowLevelComplete(missionWidget_, result); });
        host_.Advance(kPastTheShow);
        return LevelWonScreen::Instance()->ShownResults().back().withDistanceBonus;
    }
};

TEST_F(LevelWonScreenTest, TheFlowGoesOnWithoutTheBonusWhereNoOfferIsMade) {
    struct Case {
        const char* name;
        std::shared_ptr<PlayerTask> task;
        std::int32_t earned;
        bool won;
        std::optional<bool> withBonus;
    };
    // The first case has distance earned, so it is the win alone that rules the offer out. The
    // travel task gives no value although no panel is open: it waits for something other than the
    // player's answer to an offer.
    const Case cases[] = {
        {"the task won goes on at once", std::make_shared<PlayerTask>(), 4800, true, false},
        {"no extra distance", std::make_shared<PlayerTask>(), 0, false, false},
        {"a travel task waits for its ride", std::make_shared<TravelPlayerTask>("lm3", false), 4800, false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowAndGoOn(Result(c.task, c.earned, c.won)), c.withBonus);
        EXPECT_FALSE(UIController::Instance()->IsDistanceAdActive()) << "no panel waits";
    }
}

TEST_F(LevelWonScreenTest, ALevelWithExtraDistanceWaitsForTheOfferThenKeepsTheTasksStatus) {
    struct Case {
        const char* name;
        bool watch;
        bool withBonus;
    };
    for (const Case& c : {Case{"ad watched", true, true}, Case{"declined", false, false}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a relaunched host, so the panel and results of the watched ad
        // cannot leak into the declined case. The relaunch has to be followed by SetUp, which
        // registers the screens and gives the feature item again.
        host_.Relaunch();
        SetUp();
        // An ad is ready in both cases, so the outcome depends only on which button is pressed.
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
        auto task = std::make_shared<PlayerTask>();
        task->status.currentAmount = 70;
        EXPECT_EQ(ShowAndGoOn(Result(task, 4800, false)), std::nullopt) << "the panel waits for the player";
        ASSERT_TRUE(UIController::Instance()->IsDistanceAdActive());
        // The status must not be kept while the offer is open; it is checked again after the
        // answer, when it must hold the 70 set above.
        EXPECT_FALSE(task->PreviousStatus.has_value());

        auto* panel = UIController::Instance()->SafeArea()->GetComponentInChildren<DistanceAdPanel>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE((c.watch ? panel->m_AdButton : panel->m_CloseButton)->Press());
        // The press does not settle the result at once: the flow needs this time and the frames
        // after it before the bonus flag is read.
        host_.Advance(kPastTheShow);
        host_.Frames(2);
        EXPECT_EQ(LevelWonScreen::Instance()->ShownResults().back().withDistanceBonus, c.withBonus);
        ASSERT_TRUE(task->PreviousStatus.has_value());
        EXPECT_EQ(task->PreviousStatus->currentAmount, 70);
    }
}

// However large the bonus, at most twenty gems fly, and what they add up to is the bonus: a bonus of 21 once
// filled the bar by 40.
TEST(LevelWonScreenGemsTest, TheDistanceBonusGemsAddUpToTheBonus) {
    struct Case {
        std::int32_t bonus;
        std::size_t gems;
        std::int32_t first;
        std::int32_t last;
    };
    // Up to 20 each gem carries 1. Above that the whole-number share goes to each gem and the last
    // one also takes the rest: 45 over 20 gives 2 each, so nineteen gems carry 38 and the last
    // carries 7. Zero and negative bonuses give no gems.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{-3, 0, 0, 0}, Case{1, 1, 1, 1}, Case{7, 7, 1, 1}, Case{20, 20, 1, 1},
                          Case{21, 20, 1, 2}, Case{45, 20, 2, 7}, Case{1000, 20, 50, 50}}) {
        SCOPED_TRACE(c.bonus);
        const std::vector<std::int32_t> gems = LevelWonScreen::DistanceBonusGems(c.bonus);
        ASSERT_EQ(gems.size(), c.gems);
        // front() and back() may not be called on an empty vector, so the cases without gems end
        // here.
        if (gems.empty()) {
            continue;
        }
        EXPECT_EQ(gems.front(), c.first);
        EXPECT_EQ(gems.back(), c.last);
        EXPECT_EQ(std::accumulate(gems.begin(), gems.end(), 0), c.bonus);
    }
}

}  // namespace
