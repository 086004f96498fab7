/*
 * Checks how configuration records turn from JSON text into typed values, and how the gem
 * overshoot configuration picks an upgrade and counts its rewards. The ConfigValues tests need
 * only the parser, while the GemOverShoot ones run on the economy fixture because the choice of
 * upgrade depends on the player's inventory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/GemOverShootConfig.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/UserInventory.h"
#include "Platform/Json/Serial.h"

namespace {

TEST(ConfigValuesTest, AnEmptyRecordKeepsEveryDefault) {
    // Parsing an empty object leaves each field at its initial value, so a changed default shows
    // up here. Fields read through Value() are wrapped settings, the others plain ones.
    const auto values = serial::FromText<ConfigValues>("{}");
    EXPECT_EQ(values.maxCallsInQueue, 30);
    EXPECT_FLOAT_EQ(values.minDurationBetweenCalls, 1.7f);
    EXPECT_EQ(values.showVizurRationBuyValue, 1);
    EXPECT_TRUE(values.showVizurEmptyQuestion);
    EXPECT_EQ(values.minutesBeforeDealPopup.Value(), 5);
    EXPECT_EQ(values.lowXPWarningsPerSession.Value(), -1);
    EXPECT_TRUE(values.useAmazonAdSDK.Value());
    EXPECT_EQ(values.perfectScoreMaxWords.Value(), 10);
    EXPECT_EQ(values.promptConfig->promptEveryTask.Value(), -1);
    ASSERT_TRUE(values.taskTimerUnlockPricePerHour);
    EXPECT_EQ(values.taskTimerUnlockPricePerHour->ID(), "DI");
    EXPECT_EQ(values.taskTimerUnlockPricePerHour->Amount, 2);
    EXPECT_EQ(values.travelPricePer1000Distance->Amount, 20);
    EXPECT_EQ(values.friendInvite.extension, "InviteFriend");
    for (const InviteUrlData* link : {&values.friendInvite, &values.friendHint, &values.dovevaShare, &values.storyShare}) {
        EXPECT_EQ(link->url, RINGWORD_INVITE_LINK_BASE) << link->extension;
    }
    EXPECT_EQ(values.storyShare.deeplinkValue, "story_share");
    // A setting nobody wrote is Unset, which differs from a written false.
    EXPECT_EQ(values.showSoftPaywallBeforeInterstitial.Value(), TriBool::Unset);
}

TEST(ConfigValuesTest, ReadsSettingsInTheirWrittenForms) {
    const auto values = serial::FromText<ConfigValues>(R"({
        "maxCallsInQueue": 12, "minDurationBetweenCalls": 0.5,
        "segmentOrder": ["payer", "whale"],
        "showSoftPaywallBeforeInterstitial": {"value": "True"},
        "cooldownsInSeconds": {"spotlight": {"offer": 60, "deal": 120},
                               "vip": {"value": {"offer": 5}, "segments": {"whale": {"offer": 1}}}},
        "subscriptionConfig": [{"subscriptionId": "gt", "trialDays": 7, "renewalDays": 30, "maxRenewalsNotTracked": 3}],
        "vault": {"anything": [1, 2]}
    })");
    EXPECT_EQ(values.maxCallsInQueue, 12);
    EXPECT_FLOAT_EQ(values.minDurationBetweenCalls, 0.5f);
    EXPECT_EQ(values.segmentOrder.size(), 2u);
    // The flag is written as the string "True" inside a value wrapper, and still reads as a
    // boolean state.
    EXPECT_EQ(values.showSoftPaywallBeforeInterstitial.Value(), TriBool::True);
    // "spotlight" is written as a bare map and "vip" as a value with segments. Both read through
    // the same Value(), and "vip" gives its general 5, not the whale's 1.
    EXPECT_EQ(values.cooldownsInSeconds.at("spotlight").Value().at("deal"), 120);
    EXPECT_EQ(values.cooldownsInSeconds.at("vip").Value().at("offer"), 5);
    ASSERT_EQ(values.subscriptionConfig.size(), 1u);
    EXPECT_EQ(values.subscriptionConfig[0]->renewalDays, 30);
    EXPECT_EQ(values.vault["anything"][1], 2);
}

// A single bad field makes the whole record throw instead of being skipped. Being a number is not
// enough either: 1e12 is refused for maxCallsInQueue.
TEST(ConfigValuesTest, WrongTypesAreRefusedWhole) {
    for (const char* text : {R"({"maxCallsInQueue": "thirty"})", R"({"maxCallsInQueue": 1e12})",
                             R"({"segmentOrder": {"a": 1}})", R"({"promptConfig": 4})", R"([1,2])"}) {
        EXPECT_THROW(serial::FromText<ConfigValues>(text), serial::Error) << text;
    }
}

class GemOverShootTest : public EconomyTest {};

TEST_F(GemOverShootTest, RewardCountIsWholeMultiplesCapped) {
    GemOverShootUpgrade upgrade;
    upgrade.rewardPerNumberOfGems = 5;
    upgrade.maxNumberOfRewards = 3;
    // With 5 gems per reward and a cap of 3, 12 gems give 12 / 5 = 2 with the remainder dropped,
    // and 40 gems give 8, cut to 3.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {4, 0}, {12, 2}, {15, 3}, {40, 3}};
    for (const auto& [gems, rewards] : cases) {
        EXPECT_EQ(upgrade.GetNumRewards(gems), rewards) << gems;
    }
    // A step of zero gives no rewards; it must not reach the division.
    upgrade.rewardPerNumberOfGems = 0;
    EXPECT_EQ(upgrade.GetNumRewards(40), 0);
}

TEST_F(GemOverShootTest, InventoryCountSelectsTheUpgradeCappedAtTheLast) {
    auto config = serial::FromText<GemOverShootConfig>(
        R"({"itemId":"gem_booster","upgrades":[{"id":0},{"id":1},{"id":2}]})");
    // With no booster held the count is 0, which selects the first upgrade.
    EXPECT_EQ(config.GetCurrentGemOverShootUpgrade(*User().Inventory)->id, 0);
    auto booster = Item("gem_booster", "Booster");
    booster.IsStackable = true;
    AddToCatalog(booster);
    Resource(ResType::CatalogItem, 7, "gem_booster").Grant("test", "gift", true);
    ASSERT_EQ(User().Inventory->GetAmount("gem_booster"), 7);
    // Seven boosters would point past the three upgrades, so the last one, index 2, is used.
    EXPECT_EQ(config.GetCurrentGemOverShootUpgrade(*User().Inventory)->id, 2);
    // With no upgrades there is no last one to fall back on, and the answer is null.
    config.upgrades.clear();
    EXPECT_EQ(config.GetCurrentGemOverShootUpgrade(*User().Inventory), nullptr);
}

}  // namespace
