#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/StartedHub.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"

namespace {

// The hub as the start-up makes it, over a player holding 500 coins and 40 diamonds, with the level-won
// screen showing a landmark task's level.
class LevelWonFlightsTest : public EconomyTest {
protected:
    UIController* hub_ = nullptr;
    LevelWonScreen* screen_ = nullptr;
    MissionWidget missionWidget_;

    void SetUp() override {
        EconomyTest::SetUp();
        hub_ = StartTheHubAsTheStartUpDoes();
        ASSERT_NE(hub_, nullptr);
        const std::map<std::string, std::int32_t> held = {{"CO", 500}, {"DI", 40}};
        User().Currency->InitializeCurrencies(&held);
        host_.Frames(1);
        auto result = std::make_shared<FinishLevelResult>();
        result->PlayedTask = std::make_shared<PlayerTask>();
        LevelWonScreen::Load([&](LevelWonScreen& screen) {
            screen.ShowLevelComplete(missionWidget_, result);
            screen_ = &screen;
        });
        ASSERT_NE(screen_, nullptr);
    }

    int CoinsInFlight() const {
        int coins = 0;
        const engine::Transform& holder = *screen_->m_TopEdgeHolder->transform();
        for (std::size_t i = 0; i < holder.childCount(); ++i) {
            coins += holder.GetChild(i)->gameObject()->name().find("_AnimateCurrency_") != std::string::npos ? 1 : 0;
        }
        return coins;
    }
    float Shown(const char* id) const { return hub_->TopBar->CurrencyWidget(id)->CurrentVisualValue(); }
};

// Coins rise from where they are paid 0.1 s apart and land on the top bar's coin widget, which counts each one
// as it arrives; diamonds go to the hub's own fly-in; what the top bar does not show is left alone.
TEST_F(LevelWonFlightsTest, CoinsFlyOneByOneAndTheTopBarCountsEachAsItLands) {
    struct Case {
        const char* name;
        ResType type;
        const char* id;
        std::int32_t amount;
        int copies;
        float coinsTakenOff;
        float diamondsTakenOff;
    };
    const Case cases[] = {
        {"five coins", ResType::Currency, "CO", 5, 5, 5.0F, 0.0F},
        {"diamonds", ResType::Currency, "DI", 3, 0, 0.0F, 3.0F},
        {"not a currency", ResType::CatalogItem, "CO", 2, 0, 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub_->UpdateCurrencies();
        const float coins = Shown("CO");
        const float diamonds = Shown("DI");
        LevelWonScreen::AnimateCurrency(*Resource::Make(c.type, c.amount, c.id), engine::Vector3{540.0F, 900.0F, 0.0F});
        EXPECT_EQ(CoinsInFlight(), c.copies);
        EXPECT_FLOAT_EQ(Shown("CO"), coins - c.coinsTakenOff) << "the balance already holds them: they count again as they land";
        EXPECT_FLOAT_EQ(Shown("DI"), diamonds - c.diamondsTakenOff);
        if (c.copies > 1) {
            // 0.3 s growing, 0.3 s waiting, 0.75 s to the widget: the first lands at 1.35 s, the next 0.1 s later.
            host_.Advance(1.4F);
            EXPECT_FLOAT_EQ(Shown("CO"), coins - c.coinsTakenOff + 1.0F);
            EXPECT_EQ(CoinsInFlight(), c.copies - 1);
        }
        host_.Advance(2.0F);
        host_.Frames(1);
        EXPECT_EQ(CoinsInFlight(), 0) << "every coin is gone once it landed";
        EXPECT_FLOAT_EQ(Shown("CO"), coins) << "every coin was counted";
    }
}

// A progress gem leaves the reward icon for the end of the bar's fill and is put away there; the next one
// reuses it.
TEST_F(LevelWonFlightsTest, AProgressGemLandsWhereTheBarsFillEndsAndGoesBackToThePool) {
    ActiveTaskWidget& bar = *hub_->m_ActiveTaskWidget;
    bar.m_Fill->SetFillAmount(0.5F);
    screen_->FlyProgressGem();
    ASSERT_EQ(screen_->FlyingGems().size(), 1u);
    const engine::Ref<ui::Image> gem = screen_->FlyingGems().front();
    EXPECT_TRUE(gem->gameObject()->activeSelf());
    EXPECT_EQ(gem->transform()->position(), screen_->m_LevelRewardIcon->transform()->position());

    host_.Advance(0.6F);
    EXPECT_FALSE(gem->gameObject()->activeSelf()) << "put away as it arrives";
    const engine::Vector3 fillStart = bar.m_Fill->transform()->position();
    const engine::Vector3 fillEnd =
        bar.m_Fill->transform()->parent()->TransformPoint(bar.m_Fill->transform()->localPosition() + engine::Vector3{bar.GetBarGemX(), 0, 0});
    ASSERT_GT(fillEnd.x, fillStart.x);
    EXPECT_NEAR(gem->transform()->position().x, fillEnd.x, 0.5F);
    EXPECT_NEAR(gem->transform()->position().y, fillEnd.y, 0.5F);

    screen_->FlyProgressGem();
    EXPECT_EQ(screen_->FlyingGems().size(), 1u) << "the gem put away flies again";
    EXPECT_TRUE(gem->gameObject()->activeSelf());
}

// The letter powers' boost flies a gem for each unit of extra progress, at most twenty of an even share, and the
// bar gains exactly the boost; after a double tap no gem flies, but what each carries still reaches the bar.
TEST_F(LevelWonFlightsTest, TheLetterPowerBoostFillsTheBarByExactlyTheBoost) {
    for (const bool doubleTap : {false, true}) {
        SCOPED_TRACE(doubleTap ? "double tap" : "played out");
        auto definition = std::make_shared<TaskData>();
        definition->id = "boosted";
        definition->goal = std::make_shared<TaskCurrentAmountCondition>(100);
        auto task = std::make_shared<PlayerTask>();
        task->id = definition->id;
        task->LinkTaskData(definition, true);
        task->status.currentAmount = 10;
        task->UpdatePrevStatus();
        task->status.currentAmount = 100;
        auto result = std::make_shared<FinishLevelResult>();
        result->PlayedTask = task;
        result->TaskWon = true;
        result->ExtraProgressFromLetterPowers = 45;
        // The reward screen waits for the player: the level-won screen stays up meanwhile.
        result->RewardsForSequence = {Resource::Make(ResType::Currency, 5, "CO")};
        screen_->ShowLevelComplete(missionWidget_, result);
        const ActiveTaskWidget& bar = *hub_->m_ActiveTaskWidget;
        ASSERT_EQ(bar.CurrentProgress(), 10);

        screen_->StartCollectionBoostSequence();
        EXPECT_EQ(screen_->TempScore(), 45);
        host_.Advance(0.7F);
        ASSERT_TRUE(LevelWonScreen::IsActive());
        if (doubleTap) {
            for (int press = 0; press < 2; ++press) {
                engine::Input::PressMouseButton(0);
                host_.Frames(1);
                engine::Input::ReleaseMouseButton(0);
                host_.Frames(1);
            }
            EXPECT_FALSE(screen_->IsLevelEndAnimationPlaying());
        }
        host_.Advance(3.0F);
        EXPECT_EQ(bar.CurrentProgress(), 55);
        if (!doubleTap) {
            EXPECT_EQ(screen_->TempScore(), 0) << "the score counted down as the gems left";
        }
    }
}

// A perfect game's banner, once the combos are open, drops sparks while it passes; they fall and go, and none
// is made once it has left.
TEST_F(LevelWonFlightsTest, SparksFallFromThePerfectBannerWhileItPasses) {
    Give("default_combos");
    auto result = std::make_shared<FinishLevelResult>();
    result->PlayedTask = std::make_shared<PlayerTask>();
    result->RewardsForSequence = {Resource::Make(ResType::Currency, 5, "CO")};
    screen_->ShowLevelComplete(missionWidget_, result);
    const auto sparks = [this] {
        int falling = 0;
        const engine::Transform& root = *screen_->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            falling += root.GetChild(i)->gameObject()->name() == "Spark" ? 1 : 0;
        }
        return falling;
    };
    ASSERT_TRUE(screen_->m_PerfectBanner->gameObject()->activeSelf());
    float waited = 0.0F;
    for (; sparks() == 0 && waited < 3.0F; waited += 0.1F) {
        host_.Advance(0.1F);
    }
    host_.Advance(0.3F);
    EXPECT_GT(sparks(), 10) << "a few every hundredth of a second";
    for (; screen_->m_PerfectBanner->gameObject()->activeSelf() && waited < 6.0F; waited += 0.1F) {
        host_.Advance(0.1F);
    }
    EXPECT_FALSE(screen_->m_PerfectBanner->gameObject()->activeSelf()) << "the banner has left";
    host_.Advance(2.0F);
    host_.Frames(1);
    EXPECT_EQ(sparks(), 0) << "every spark fell and went";
}

}  // namespace
