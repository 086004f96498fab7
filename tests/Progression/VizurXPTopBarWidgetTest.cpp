/*
 * Checks how the top bar's XP widget turns a player's level and total XP into a fill, a number, a
 * glow and a tap action. Each test loads a road of thresholds first, then puts level and balance
 * straight into the shared user data and has the widget redraw, since the fill is measured between
 * two thresholds of that road. Results are read off the widget's own nodes, or off the hub where a
 * tap opens the reward road.
 */
#include "Progression/VizurXPTopBarWidget.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/LevelWonScreen.h"
#include "UI/HubFixture.h"
#include "UI/TopBar.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Utilities/FrameAnimator.h"

namespace {

// Levels 2 to 6 at 10, 40, 70, 100 and 300 XP.
constexpr const char* kRoad = R"({"levels": [{"xp": 10}, {"xp": 40}, {"xp": 70}, {"xp": 100}, {"xp": 300}]})";
// Levels 5 and 6 at the same 100 XP.
constexpr const char* kFlatRoad = R"({"levels": [{"xp": 10}, {"xp": 40}, {"xp": 70}, {"xp": 100}, {"xp": 100}]})";
// Level 6 at less XP than level 5.
constexpr const char* kFallingRoad = R"({"levels": [{"xp": 10}, {"xp": 40}, {"xp": 70}, {"xp": 100}, {"xp": 80}]})";

class VizurXPTopBarWidgetTest : public uitest::HubTest {
protected:
    VizurXPTopBarWidgetTest() { PlayFabManager::CreateInstance(); }

    // Hands the title data a single "vizurXP" entry. Call it before At, which draws from the road;
    // a second call within a test swaps the road under the same widget.
    void Road(const char* road) {
        TitleDataManager::TitleDataMap data = {{"vizurXP", road}};
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, data, nullptr);
    }

    // The player at `level` with `xp` in all; the widget shows it.
    VizurXPTopBarWidget& At(int level, int xp) {
        // Level and balance are written directly, with no level-up in between, so a test can hold
        // a level lower than its XP has reached, such as level 1 with 50 XP.
        UserData::Instance().Progress->vizurLevel = level;
        UserData::Instance().SoftCurrency->Get("xp")->Balance = xp;
        VizurXPTopBarWidget& widget = *hub_->TopBar->VizurXPWidget();
        widget.UpdateToCurrentValue();
        return widget;
    }
};

TEST_F(VizurXPTopBarWidgetTest, TheBarFillsWithTheXPGainedInsideTheLevel) {
    Road(kRoad);
    // Level 5 starts at 100 XP and level 6 at 300, so 150 XP is 50 gained out of 200, a quarter;
    // the bar then stands at 0.2 + 0.71 * 0.25 = 0.3775.
    VizurXPTopBarWidget& widget = At(5, 150);
    EXPECT_EQ(widget.GetBalance(), 50);
    EXPECT_EQ(widget.m_Value->text(), "50");
    EXPECT_TRUE(widget.m_Value->gameObject()->activeSelf());
    EXPECT_EQ(widget.m_XPLevelValue->text(), "5");
    EXPECT_FLOAT_EQ(widget.m_Bar->fillAmount(), 0.2F + 0.71F * 0.25F);
    EXPECT_EQ(widget.m_Bar->sprite(), widget.m_NormalBarSprite);
    EXPECT_FALSE(widget.IsGlowing());
    EXPECT_EQ(widget.m_IconTitle->text(), "XP") << "the table's title term";
}

TEST_F(VizurXPTopBarWidgetTest, TheNextLevelReachedFillsTheBarAndMakesItGlow) {
    Road(kRoad);
    // 320 XP is past the 300 of level 6 while the stored level is still 5. The full 1.0 is more
    // than the 0.2 + 0.71 = 0.91 that the partial fill tends to.
    VizurXPTopBarWidget& widget = At(5, 320);
    EXPECT_EQ(widget.m_Bar->fillAmount(), 1.0F);
    EXPECT_TRUE(widget.IsGlowing());
    EXPECT_FALSE(widget.m_Value->gameObject()->activeSelf());
}

TEST_F(VizurXPTopBarWidgetTest, TheTopLevelShowsTheFullBarOfTheLastLevelWithoutGlow) {
    Road(kRoad);
    // The road's five entries begin at level 2, so level 6 is the last one and 900 XP has no
    // further threshold to be measured against.
    VizurXPTopBarWidget& widget = At(6, 900);
    EXPECT_EQ(widget.m_Bar->fillAmount(), 1.0F);
    EXPECT_EQ(widget.m_Bar->sprite(), widget.m_AtMaxLevelBarSprite);
    EXPECT_FALSE(widget.IsGlowing());
    EXPECT_FALSE(widget.m_Value->gameObject()->activeSelf());
}

// A next level at the same threshold or below leaves the level nothing to gain: it counts as reached, never a
// division by zero or a negative fill.
TEST_F(VizurXPTopBarWidgetTest, EqualOrFallingThresholdsCountTheNextLevelAsReached) {
    // From level 5 to level 6 the span is 100 - 100 = 0 on the first road and 80 - 100 = -20 on
    // the second, and 100 XP meets both thresholds.
    for (const char* road : {kFlatRoad, kFallingRoad}) {
        SCOPED_TRACE(road);
        Road(road);
        VizurXPTopBarWidget& widget = At(5, 100);
        EXPECT_EQ(widget.m_Bar->fillAmount(), 1.0F);
        EXPECT_TRUE(widget.IsGlowing());
    }
}

TEST_F(VizurXPTopBarWidgetTest, WhileAWonLevelsResultWaitsTheWidgetKeepsStill) {
    Road(kRoad);
    VizurXPTopBarWidget& widget = At(5, 150);
    LevelWonScreen::Load({});
    auto result = std::make_shared<FinishLevelResult>();
    result->TaskWon = true;
    MissionWidget box;
    LevelWonScreen::Instance()->ShowDovevaComplete(box, result);
    // This balance would read 200 - 100 = 100, yet the refresh that follows must leave the 50
    // until ClearData drops the waiting result.
    UserData::Instance().SoftCurrency->Get("xp")->Balance = 200;
    hub_->UpdateCurrencies();
    EXPECT_EQ(widget.m_Value->text(), "50");
    LevelWonScreen::ClearData();
    hub_->UpdateCurrencies();
    EXPECT_EQ(widget.m_Value->text(), "100");
}

TEST_F(VizurXPTopBarWidgetTest, ATapOpensTheXPRewardRoad) {
    Road(kRoad);
    VizurXPTopBarWidget& widget = At(5, 150);
    EXPECT_FALSE(widget.m_Button->Press()) << "not while the bar is hidden";
    hub_->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, true, false);
    EXPECT_TRUE(widget.m_Button->Press());
    XPRewardRoad* road = hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->OpenCount(), 1);
    EXPECT_TRUE(road->gameObject()->activeSelf());
}

// A bar glowing with the next level reached: the tap applies the level-up and plays it over the road.
TEST_F(VizurXPTopBarWidgetTest, ATapOnAReachedLevelPlaysTheLevelUpOnTheRoad) {
    Road(kRoad);
    // 50 XP meets the 10 and the 40 but not the 70, so one tap goes from level 1 to level 3 and
    // stops short of 4.
    VizurXPTopBarWidget& widget = At(1, 50);
    hub_->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, true, false);
    ASSERT_TRUE(widget.IsGlowing());
    EXPECT_TRUE(widget.m_Button->Press());
    EXPECT_EQ(UserData::Instance().Progress->vizurLevel, 3) << "levels 2 and 3 (10 and 40 XP) reached at once";
    XPRewardRoad* road = hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_NE(road->LevelUpScreen(), nullptr);
    EXPECT_TRUE(road->IsInLevelUpAnimation);
}

}  // namespace
