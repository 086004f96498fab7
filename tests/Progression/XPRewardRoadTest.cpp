/*
 * Drives the XP reward road through a hub fixture: its geometry, its reuse of items, claiming, the
 * level-up show and the ways it is opened and closed. A test first publishes a level table and
 * sets level and balance in the user data, then loads the road and reads its widgets. That order
 * matters because the road takes its state from those shared singletons. Most tests open the road
 * at a fixed canvas size, so that expected positions can be computed from its padding and spacing.
 */
#include "Progression/XPRewardRoad.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/VizurVIPXPLevels.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Meta/FriendXPLevels.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/XPLevelUpScreen.h"
#include "Progression/XPRewardRoadItem.h"
#include "Progression/XPRewardRoadNodes.h"
#include "UI/HubFixture.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Strings.h"

namespace {

constexpr float kCanvasWidth = 1000.0F;

// Ten levels, 100 XP apart, each with coins.
std::string TenLevels() {
    std::string levels;
    for (int i = 1; i <= 10; ++i) {
        // The explicit std::string makes this a string concatenation, as two literals cannot be
        // added. The first record reads {"xp": 100, "rewards": [{"CO": 500}]} and has no comma
        // before it.
        levels += (i > 1 ? "," : "") + std::string(R"({"xp": )") + std::to_string(i * 100) + R"(, "rewards": [{"CO": )" +
                  std::to_string(i * 500) + "}]}";
    }
    return R"({"levels": [)" + levels + "]}";
}

class XPRewardRoadTest : public uitest::HubTest {
protected:
    XPRewardRoadTest() { PlayFabManager::CreateInstance(); }

    // Feeds the JSON through the title data under its own key, so the table is built by the
    // manager. Call it before loading a road or asking for the Vizur configuration.
    void VizurTable(const std::string& json) {
        TitleDataManager::TitleDataMap data = {{"vizurXP", json}};
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, data, nullptr);
    }

    // Builds the friends table by hand and returns the same object that the configuration holds,
    // so a test can change its level afterwards and the road sees the change.
    std::shared_ptr<FriendXPLevels> FriendsTable(const std::string& json) {
        auto config = std::make_shared<FriendsConfig>();
        config->rewardRoad = std::make_shared<FriendXPLevels>(serial::FromText<FriendXPLevels>(json));
        // The table is parsed directly here, so its step after parsing has to be called as well,
        // before the table is published.
        config->rewardRoad->PostDeserialization();
        PlayFabManager::Instance().TitleData().SetFriendsConfig(config);
        // Existing friends data is kept, so a second call in one test replaces only the table.
        if (!UserData::Instance().Friends) {
            UserData::Instance().Friends = std::make_shared<FriendsData>();
        }
        return config->rewardRoad;
    }

    static void Balance(const char* currency, int amount) {
        UserData::Instance().SoftCurrency->Get(currency)->Balance = amount;
    }

    // The road opened, its canvas a set width so that its geometry reads in round numbers.
    XPRewardRoad& Opened(XPRewardRoad* road) {
        EXPECT_NE(road, nullptr);
        road->transform()->GetComponent<ui::RectTransform>()->SetSizeDelta({kCanvasWidth, 2000.0F});
        road->m_Canvas = engine::Ref<ui::RectTransform>(road->gameObject()->GetComponent<ui::RectTransform>());
        // With both anchors at one point the size delta is the size itself and not a difference
        // from the parent's size. All of this precedes Show, so the road is laid out at the width
        // of 1000.
        road->m_Canvas->SetAnchorMin({0.5F, 0.5F});
        road->m_Canvas->SetAnchorMax({0.5F, 0.5F});
        road->m_Canvas->SetSizeDelta({kCanvasWidth, 2000.0F});
        road->Show(true);
        return *road;
    }

    // The right end of the filling, in the coordinates that LeftPadding and ItemSpacing use. It
    // counts the filling's width from the bar's own position.
    static float FillEnd(const XPRewardRoad& road) {
        return road.m_Bar->anchoredPosition().x + road.m_BarFilling->sizeDelta().x;
    }

    // Finds the item that shows a level now, or null when the level is scrolled away. The active
    // check is needed because the pool also lists items that are not in use.
    static const XPRewardRoadItem* Item(const XPRewardRoad& road, int level) {
        for (const auto& item : road.Items()) {
            if (item && item->XPLevel() == level && item->gameObject()->activeSelf()) {
                return item.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(XPRewardRoadTest, TenRecordsMakeThirteenRoadLevelsAndCentringIsCappedAtTheLast) {
    VizurTable(TenLevels());
    XPRewardRoad& road = Opened(hub_->LoadVizurXPRewardRoad());
    const XPLevelsConfig& table = *road.m_RoadConfig;
    // Ten records lead from level 1 to level 11. The VIP item follows at 12 and the coming soon
    // item at 13, which is why a request for level 50 ends there.
    EXPECT_EQ(table.RoadItemCount(), 13);
    EXPECT_EQ(table.VIPRoadItem(), 12);
    EXPECT_EQ(table.MaxLevel(), 11);
    const XPRewardRoadItem* last = road.CenterOnLevel(50);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->XPLevel(), 13);
    EXPECT_EQ(last->gameObject()->name(), "[13] XPRewardRoad Coming Soon Item");
    const XPRewardRoadItem* vip = road.CenterOnLevel(12);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->gameObject()->name(), "[12] XPRewardRoad VIP Item");
    EXPECT_NE(vip->CustomContent(), nullptr) << "the VIP panel";
    const XPRewardRoadItem* first = road.CenterOnLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->CustomContent(), nullptr) << "the instructions";
    // INT_MIN covers arithmetic on the level before it is limited: subtracting even one from it
    // would overflow.
    for (const int before : {0, -5, INT_MIN}) {
        const XPRewardRoadItem* start = road.CenterOnLevel(before);
        ASSERT_NE(start, nullptr) << before;
        EXPECT_EQ(start->XPLevel(), 1) << "a level before the road is its start";
    }
}

// At level 2 the XP runs from 100 to 300, so a balance of 150 reads as 50 of 200, a quarter of the
// way. The filling is expected at 0.275 of the spacing past the item, slightly beyond the plain
// quarter, while the label stands midway between the items of levels 2 and 3.
TEST_F(XPRewardRoadTest, TheBarReadsTheXPInsideTheLevelAndFillsTheSameShareOfTheWay) {
    VizurTable(R"({"levels": [{"xp": 100}, {"xp": 300}, {"xp": 600}]})");
    UserData::Instance().Progress->vizurLevel = 2;
    Balance("xp", 150);
    XPRewardRoad& road = Opened(hub_->LoadVizurXPRewardRoad());
    const std::string thin(Strings::ThinSpace);
    EXPECT_EQ(road.m_CurrentXP->text(), "50" + thin + "/" + thin + "200");
    const float s = road.ItemSpacing();
    const float x0 = road.LeftPadding() + s;  // the item of level 2
    EXPECT_NEAR(FillEnd(road), x0 + 0.275F * s, 0.01F);
    EXPECT_NEAR(road.m_CurrentXPIndicator->anchoredPosition().x, x0 + s / 2.0F, 0.01F);
}

// Two records end at level 3, so no next threshold is left to count towards, and the 900 XP have
// no range to be shown in. The bar then ends three spacings after the first item.
TEST_F(XPRewardRoadTest, PastTheLastLevelTheBarRunsToTheEndWithoutItsLabel) {
    VizurTable(R"({"levels": [{"xp": 100}, {"xp": 300}]})");
    UserData::Instance().Progress->vizurLevel = 3;
    Balance("xp", 900);
    XPRewardRoad& road = Opened(hub_->LoadVizurXPRewardRoad());
    EXPECT_FALSE(road.m_CurrentXPIndicator->gameObject()->activeSelf());
    EXPECT_NEAR(FillEnd(road), road.LeftPadding() + road.ItemSpacing() * 3.0F, 0.01F);
}

// A road no wider than its view (not laid out yet, or without spacing) has nowhere to go: it stays at its start
// rather than dividing by nothing.
TEST_F(XPRewardRoadTest, AShortRoadStaysAtItsStart) {
    struct Case {
        const char* what;
        float spacing;
        bool laidOut;
    };
    for (const Case& c : {Case{"not laid out", 0.4F, false}, Case{"no spacing", 0.0F, true}}) {
        VizurTable(TenLevels());
        XPRewardRoad& road = *hub_->LoadVizurXPRewardRoad();
        // The spacing has to be set before the road is opened, since opening lays it out.
        road.m_ItemSpacingFraction = c.spacing;
        if (c.laidOut) {
            Opened(&road);
        } else {
            road.m_ScrollContents->SetSizeDelta({0.0F, 0.0F});
        }
        road.CenterOnLevel(8);
        const float at = road.m_ScrollView->horizontalNormalizedPosition();
        // The bound below is not enough alone, as minus infinity would pass it.
        EXPECT_TRUE(std::isfinite(at)) << c.what;
        EXPECT_LE(at, 0.001F) << c.what;
        road.HideMe(false);
    }
}

// The set gathers each level seen active while the road moves from 1 to 13. The pool is measured
// at the end, inactive items included, so a road that made an item per level would have 13 and
// fail the limit of 5.
TEST_F(XPRewardRoadTest, ScrollingTheWholeRoadReusesAHandfulOfItems) {
    VizurTable(TenLevels());
    XPRewardRoad& road = Opened(hub_->LoadVizurXPRewardRoad());
    std::set<int> seen;
    for (int level = 1; level <= 13; ++level) {
        road.CenterOnLevel(level);
        for (const auto& item : road.Items()) {
            if (item->gameObject()->activeSelf()) {
                seen.insert(item->XPLevel());
            }
        }
    }
    EXPECT_EQ(seen.size(), 13U) << "every level came to be shown";
    EXPECT_LE(road.Items().size(), 5U) << "by a few items reused";
}

// The claim button shows on the level after the current one of a table the player claims, once the balance
// reaches it; never on the Vizur road.
TEST_F(XPRewardRoadTest, OnlyTheNextLevelOfAClaimTableShowsItsClaimButton) {
    struct Case {
        int balance;
        bool claimTable;
        int claimable;  // 0: none
    };
    // The current level is 2 and level 3 asks for 200 XP. So 250 is enough and 150 is not, and 900
    // still offers level 3 alone although it covers later levels too. The last case gives the
    // Vizur road the same 900, so a missing button there is not for want of XP. A claimable of 0
    // matches no level, as the loop starts at 1.
    for (const Case& c : {Case{250, true, 3}, Case{150, true, 0}, Case{900, true, 3}, Case{900, false, 0}}) {
        VizurTable(TenLevels());
        std::shared_ptr<FriendXPLevels> friends = FriendsTable(TenLevels());
        friends->SetCurrentLevel(2);
        UserData::Instance().Progress->vizurLevel = 2;
        Balance("friend_xp", c.balance);
        Balance("xp", c.balance);
        XPRewardRoad& road = Opened(c.claimTable ? hub_->LoadFriendsXPRewardRoad() : hub_->LoadVizurXPRewardRoad());
        for (int level = 1; level <= road.m_RoadConfig->RoadItemCount(); ++level) {
            // Items are reused, so each level has to be scrolled into view before its button can
            // be read.
            const XPRewardRoadItem* item = road.CenterOnLevel(level);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->m_ClaimButton->gameObject()->activeSelf(), level == c.claimable)
                << "balance " << c.balance << ", level " << level;
        }
        // Closes the road so that the next case opens it again with its own table and balance.
        road.HideMe(false);
    }
}

TEST_F(XPRewardRoadTest, AClaimRaisesTheTableOneLevelAndShowsItsReward) {
    std::shared_ptr<FriendXPLevels> friends = FriendsTable(TenLevels());
    friends->SetCurrentLevel(2);
    // Level 3 asks for 200 XP and level 4 for 300, so this balance covers both claims, yet each
    // needs its own press.
    Balance("friend_xp", 450);
    XPRewardRoad& road = Opened(hub_->LoadFriendsXPRewardRoad());
    XPRewardRoadItem* item = road.CenterOnLevel(3);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->m_ClaimButton->gameObject()->activeSelf());
    EXPECT_TRUE(item->m_ClaimButton->Press());
    EXPECT_EQ(friends->CurrentLevel(), 3) << "one level, though the balance reaches level 4";
    // The item is fetched again because the claim may have rebuilt the road, and the earlier
    // pointer could stand for another level by now.
    const XPRewardRoadItem* next = road.CenterOnLevel(4);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->m_ClaimButton->gameObject()->activeSelf()) << "the next claim waits";
}

// Both roads get the same JSON, so the different number on the item of level 5 comes from the kind
// of table alone.
TEST_F(XPRewardRoadTest, ClaimTablesCountTheirLevelsFromTheOneBefore) {
    VizurTable(TenLevels());
    FriendsTable(TenLevels());
    XPRewardRoad& vizur = Opened(hub_->LoadVizurXPRewardRoad());
    XPRewardRoad& friends = Opened(hub_->LoadFriendsXPRewardRoad());
    ASSERT_NE(vizur.CenterOnLevel(5), nullptr);
    ASSERT_NE(friends.CenterOnLevel(5), nullptr);
    EXPECT_EQ(Item(friends, 5)->m_LevelNumber->text(), "4");
    EXPECT_EQ(Item(vizur, 5)->m_LevelNumber->text(), "5");
}

// An amount of one gives no text, since the icon alone says it. Soft resources get the same x
// prefix, and thousands are parted by a hair space, not by the thin space of the progress label.
TEST(XPRewardRoadItemTest, ACurrencyOfMoreThanOneReadsItsGroupedAmount) {
    const std::string hair(Strings::HairSpace);
    EXPECT_EQ(XPRewardRoadItem::GetSubText(Resource(ResType::Currency, 1500, "CO")), "x1" + hair + "500");
    EXPECT_EQ(XPRewardRoadItem::GetSubText(Resource(ResType::Currency, 1, "CO")), "");
    EXPECT_EQ(XPRewardRoadItem::GetSubText(Resource(ResType::Soft, 20, "xp_ration")), "x20");
}

// Several levels reached at once: one jump of the big number and one reward show for all of them.
TEST_F(XPRewardRoadTest, ALevelUpOverSeveralLevelsJumpsOnceAndShowsTheRewardsOnce) {
    VizurTable(TenLevels());
    UserData::Instance().Progress->vizurLevel = 1;
    Balance("xp", 350);
    bool finished = false;
    XPRewardRoad::TryStartLevelUpAnimation(*PlayFabManager::Instance().TitleData().VizurXPConfig(), "widget_levelend",
                                           [&finished] { finished = true; });
    EXPECT_EQ(UserData::Instance().Progress->vizurLevel, 4) << "applied at once";
    XPRewardRoad* road = hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->LevelUpScreen(), nullptr);
    EXPECT_TRUE(road->IsInLevelUpAnimation);
    EXPECT_FALSE(road->m_CloseButton->IsInteractable()) << "nothing closes the show";
    EXPECT_EQ(road->LevelUpScreen()->m_BigLevelNumber->text(), "1");
    // Valid only while the show lasts: it is read after 40 frames, but after 80 more the road has
    // let go of the screen and the pointer must not be used.
    const XPLevelUpScreen* screen = road->LevelUpScreen();
    // The two waits are tied to the animation's timing: 40 frames reach past the jump of the
    // number, and 120 in all reach past the end of the show.
    Frames(40);
    EXPECT_EQ(screen->m_BigLevelNumber->text(), "4") << "straight from 1 to 4";
    Frames(80);
    EXPECT_EQ(road->LevelUpScreen(), nullptr) << "the road took over";
    EXPECT_TRUE(road->m_CloseButton->IsInteractable());
    EXPECT_FALSE(finished) << "the rewards wait for the player's close";
    // Taken just before closing, so that only a sequence opened by Hide is counted.
    const int before = hub_->OpenCount(kRewardSequence);
    road->Hide();
    EXPECT_EQ(hub_->OpenCount(kRewardSequence), before + 1) << "one reward show";
}

TEST_F(XPRewardRoadTest, WithoutATemplateTheLevelIsAppliedAndTheCallbackRunsAtOnce) {
    VizurTable(TenLevels());
    UserData::Instance().Progress->vizurLevel = 1;
    Balance("xp", 250);
    XPRewardRoad& road = *hub_->LoadVizurXPRewardRoad();
    // The static call below works on the road already loaded for this table, so clearing the
    // template on this instance is enough to leave it without a level-up screen.
    road.m_LevelUpPrefab = {};
    bool finished = false;
    XPRewardRoad::TryStartLevelUpAnimation(*road.m_RoadConfig, "widget_levelend", [&finished] { finished = true; });
    EXPECT_TRUE(finished);
    // 250 XP pass the thresholds 100 and 200, which makes level 3.
    EXPECT_EQ(UserData::Instance().Progress->vizurLevel, 3);
    EXPECT_FALSE(road.IsInLevelUpAnimation);
}

// The first threshold is 100, so 50 XP change nothing. The road is not even created in that case,
// which the null lookup at the end shows.
TEST_F(XPRewardRoadTest, NoLevelReachedRunsTheCallbackAtOnce) {
    VizurTable(TenLevels());
    UserData::Instance().Progress->vizurLevel = 1;
    Balance("xp", 50);
    bool finished = false;
    XPRewardRoad::TryStartLevelUpAnimation(*PlayFabManager::Instance().TitleData().VizurXPConfig(), "widget_levelend",
                                           [&finished] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad), nullptr);
}

TEST_F(XPRewardRoadTest, TheCloseButtonClosesTheRoad) {
    VizurTable(TenLevels());
    XPRewardRoad& road = Opened(hub_->LoadVizurXPRewardRoad());
    EXPECT_EQ(road.m_Title->text(), "XP Rewards");
    EXPECT_TRUE(road.IsReadyForClose());
    EXPECT_TRUE(road.m_CloseButton->Press());
    // Closing only deactivates the object, so the reference stays usable and the road can be
    // opened again.
    EXPECT_FALSE(road.gameObject()->activeSelf());
}

// The Vizur table and its VIP table each have a LoadUI of their own. Both must lead to one kept
// road, so the second call raises its open count instead of making another.
TEST_F(XPRewardRoadTest, BothTablesOfTheVizurRoadOpenTheOneRoadWithItsTable) {
    VizurTable(TenLevels());
    const std::shared_ptr<VizurXPLevels> table = PlayFabManager::Instance().TitleData().VizurXPConfig();
    table->vip = std::make_shared<VizurVIPXPLevels>();
    EXPECT_EQ(table->GetHelpButtonSubject(), HelpButtonSubjects::XPRewardRoad);
    EXPECT_EQ(table->vip->GetHelpButtonSubject(), HelpButtonSubjects::XPRewardRoad);

    table->LoadUI();
    XPRewardRoad* road = hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_RoadConfig, table);
    EXPECT_TRUE(road->gameObject()->activeSelf());
    EXPECT_EQ(road->OpenCount(), 1);
    engine::Transform* safeArea = hub_->TopBar->transform()->parent();
    EXPECT_EQ(road->transform()->parent(), safeArea);

    // Another child is added to the safe area between the two openings, so the road's place cannot
    // come from counting back from the last child. It has to be found from the top bar itself.
    engine::GameObject* later = engine::GameObject::Create("Later");
    later->transform()->SetParent(safeArea);
    table->vip->LoadUI();
    EXPECT_EQ(hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad), road) << "made once";
    EXPECT_EQ(road->OpenCount(), 2);
    EXPECT_EQ(road->transform()->GetSiblingIndex() + 1, hub_->TopBar->transform()->GetSiblingIndex())
        << "directly behind the top bar";
}

// Uses a bare host in place of the hub fixture, so there is no UI controller. LoadUI has to cope
// with that and return without opening anything.
TEST(XPRewardRoadWithoutAHubTest, WithoutAHubNothingOpens) {
    engine::TestHost host;
    auto table = std::make_shared<VizurXPLevels>();
    table->vip = std::make_shared<VizurVIPXPLevels>();
    PlayFabManager::CreateInstance().TitleData().SetVizurXPConfig(table);
    table->LoadUI();
    EXPECT_EQ(UIController::Instance(), nullptr);
}

}  // namespace
