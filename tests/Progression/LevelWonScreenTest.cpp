#include "Progression/LevelWonScreen.h"

#include <gtest/gtest.h>

#include <memory>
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
#include "Services/Ads/DistanceAdPanel.h"
#include "Services/Ads/DistanceOfferWorld.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// A level of a task with 25 % extra distance on offer; the offer's feature is unlocked.
class LevelWonScreenTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    MissionWidget missionWidget_;

    void SetUp() override {
        RegisterServiceScreens();
        RegisterUIScreens();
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

    std::optional<bool> ShowAndGoOn(const std::shared_ptr<FinishLevelResult>& result) {
        LevelWonScreen::Load([&](LevelWonScreen& screen) { screen.ShowLevelComplete(missionWidget_, result); });
        host_.Frames(1);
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
        host_.Relaunch();
        SetUp();
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
        auto task = std::make_shared<PlayerTask>();
        task->status.currentAmount = 70;
        EXPECT_EQ(ShowAndGoOn(Result(task, 4800, false)), std::nullopt) << "the panel waits for the player";
        ASSERT_TRUE(UIController::Instance()->IsDistanceAdActive());
        EXPECT_FALSE(task->PreviousStatus.has_value());

        auto* panel = UIController::Instance()->SafeArea()->GetComponentInChildren<DistanceAdPanel>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE((c.watch ? panel->m_AdButton : panel->m_CloseButton)->Press());
        host_.Advance(1.0F);
        host_.Frames(2);
        EXPECT_EQ(LevelWonScreen::Instance()->ShownResults().back().withDistanceBonus, c.withBonus);
        ASSERT_TRUE(task->PreviousStatus.has_value());
        EXPECT_EQ(task->PreviousStatus->currentAmount, 70);
    }
}

}  // namespace
