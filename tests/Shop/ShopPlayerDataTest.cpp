/*
 * Checks how ShopPlayerData holds back a repeated shop offer and how it stores what was shown. A
 * test sets cooldowns and the player's age, records a show, moves the server clock and asks for
 * the reason of a block, where nullopt means free to show. The later tests send the show history
 * through JSON, from a live object and from hand-written text with damaged entries. The dirty flag
 * is static, so the set-up clears what an earlier test left in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Platform/Json/Serial.h"
#include "Shop/ShopPlayerData.h"

namespace {

// In milliseconds, the unit of the server clock; the cooldowns are configured in seconds.
constexpr std::int64_t kHour = 3'600'000;

class ShopCooldownTest : public EconomyTest {
protected:
    ShopPlayerData shop_;

    void SetUp() override {
        EconomyTest::SetUp();
        ShopPlayerData::SetDirty(false);
        config_ = std::make_shared<ConfigValues>();
        Manager().TitleData().SetConfigValues(config_);
    }

    // Replaces the whole table of one category or placement. The inner keys are ages in hours
    // written as text, and a value of -1 turns the offer off.
    void Configure(const std::string& key, std::map<std::string, std::int32_t> secondsByAgeHours) {
        config_->cooldownsInSeconds[key] = std::move(secondsByAgeHours);
    }

    // A player whose account is `hours` old at the current server time.
    void PlayerAgedHours(std::int64_t hours) { Manager().SetInstallDate(kStart - hours * kHour); }

    // Shared with the title data, so a later Configure call reaches the object that the cooldown
    // check reads.
    std::shared_ptr<ConfigValues> config_;
};

// The highest threshold not above the age decides: at 30 hours, {0: 60, 24: 30} gives 30s, at 10
// hours 60s. With 24 as the only threshold, a player of 10 hours has no cooldown.
TEST_F(ShopCooldownTest, TheCooldownFollowsThePlayersAge) {
    struct Case {
        const char* name;
        std::map<std::string, std::int32_t> seconds;
        std::int64_t ageHours;
        std::optional<std::string> reason;
    };
    const Case cases[] = {
        {"young player, first threshold", {{"0", 60}, {"24", 30}}, 10, "Interstitials: 10s not past 60s"},
        {"older player, later threshold", {{"0", 60}, {"24", 30}}, 30, "Interstitials: 10s not past 30s"},
        {"younger than every threshold", {{"24", 30}}, 10, std::nullopt},
        {"a threshold that is no number is skipped", {{"0", 60}, {"soon", 5}}, 10, "Interstitials: 10s not past 60s"},
        {"turned off", {{"0", -1}}, 10, "Interstitials is turned off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the clock 10 seconds on, so it goes back before the new show is
        // stamped.
        SetServerTime(kStart);
        Configure("interstitials", c.seconds);
        PlayerAgedHours(c.ageHours);
        shop_.OnThingShown(ShowCategory::Interstitials, "double_tracks");
        SetServerTime(kStart + 10'000);
        EXPECT_EQ(shop_.IsCooldownBlocked(ShowCategory::Interstitials, "double_tracks"), c.reason);
    }
}

// The placement asked about was never shown itself; another one of its category was, 90s earlier,
// and that show counts against its own limit of 120s.
TEST_F(ShopCooldownTest, APlacementIsTimedFromItsCategorysLastShow) {
    PlayerAgedHours(1);
    Configure("soft_paywalls", {{"0", 0}});
    Configure("interstitial_paywall", {{"0", 120}});
    Configure("double_tracks", {{"0", -1}});
    shop_.OnThingShown(ShowCategory::SoftPaywalls, "another_paywall");
    SetServerTime(kStart + 90'000);

    EXPECT_EQ(shop_.IsCooldownBlocked(ShowCategory::SoftPaywalls, "interstitial_paywall"),
              "interstitial_paywall: 90s not past 120s");
    EXPECT_EQ(shop_.IsCooldownBlocked(ShowCategory::SoftPaywalls, ""), std::nullopt);
    // Nothing was shown in this category, so -1 blocks without an earlier show.
    EXPECT_EQ(shop_.IsCooldownBlocked(ShowCategory::Interstitials, "double_tracks"), "double_tracks is turned off");
    // Exactly 120s is enough: the block ends at the limit, not after it.
    SetServerTime(kStart + 120'000);
    EXPECT_EQ(shop_.IsCooldownBlocked(ShowCategory::SoftPaywalls, "interstitial_paywall"), std::nullopt);
}

TEST_F(ShopCooldownTest, AShowIsSavedByCategoryNameAndMarksTheHistoryDirty) {
    shop_.OnThingShown(ShowCategory::Interstitials, "double_tracks");
    SetServerTime(kStart + 5);
    shop_.OnThingShown(ShowCategory::SoftPaywalls, "interstitial_paywall");

    EXPECT_TRUE(ShopPlayerData::IsDirty());
    // Passing true also clears the dirty flag; the check below relies on it.
    const serial::Json saved = serial::Json::parse(shop_.GetJson(true));
    EXPECT_FALSE(ShopPlayerData::IsDirty());
    // The whole entry is compared, so an Interstitials show must be saved without a "c" field.
    EXPECT_EQ(saved["showTimestamps"]["double_tracks"], serial::Json::parse(R"({"t":1709622000000})"));
    EXPECT_EQ(saved["showTimestamps"]["interstitial_paywall"]["c"], "SoftPaywalls");

    const auto reread = serial::FromText<std::shared_ptr<ShopPlayerData>>(saved.dump());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->LastThingShowTime(ShowCategory::Interstitials), kStart);
    EXPECT_EQ(reread->LastThingShowTime(ShowCategory::SoftPaywalls), kStart + 5);
    EXPECT_EQ(reread->LastThingShowTime("interstitial_paywall"), kStart + 5);
    EXPECT_EQ(reread->LastThingShowTime("never_shown"), 0);
}

// Category names are read in any letter case and numbers work too: 300 and 400 both count for
// SoftPaywalls, and the later wins. A missing or null category means Interstitials, hence 200 over
// 100. Were the fraction accepted, SoftPaywalls would no longer give 400.
TEST_F(ShopCooldownTest, SavedShowsInAnyFormAreReadAndBrokenOnesIgnored) {
    const auto shop = serial::FromText<std::shared_ptr<ShopPlayerData>>(R"({
        "newShopHistory": {"daily": {"offer": 2}},
        "showTimestamps": {
            "by_name": {"c": "softPAYWALLS", "t": 300},
            "by_number": {"c": 2, "t": 400},
            "no_category": {"t": 100},
            "null_category": {"c": null, "t": 200},
            "bad_time": {"c": "SoftPaywalls", "t": "late"},
            "past_the_range": {"c": "SoftPaywalls", "t": 170962001709621990000},
            "before_the_epoch": {"c": "SoftPaywalls", "t": -5},
            "a_fraction": {"c": "SoftPaywalls", "t": 500.5},
            "not_an_entry": 7
        }
    })");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->LastThingShowTime(ShowCategory::SoftPaywalls), 400);
    EXPECT_EQ(shop->LastThingShowTime(ShowCategory::Interstitials), 200);
    for (const char* broken : {"bad_time", "past_the_range", "before_the_epoch", "a_fraction"}) {
        EXPECT_EQ(shop->LastThingShowTime(broken), 0) << broken;
    }

    shop->OnThingShown(ShowCategory::PopupDeals, "deal");
    const serial::Json saved = serial::Json::parse(shop->GetJson(false));
    EXPECT_EQ(saved["newShopHistory"]["daily"]["offer"], 2) << "what the game does not read is kept";

    // A list in place of the object costs only the history: the rest loads, and new shows can
    // still be recorded.
    const auto broken = serial::FromText<std::shared_ptr<ShopPlayerData>>(R"({"showTimestamps": [1, 2]})");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->LastThingShowTime(ShowCategory::Interstitials), 0);
    broken->OnThingShown(ShowCategory::Interstitials, "double_tracks");
    EXPECT_EQ(broken->LastThingShowTime("double_tracks"), kStart);
}

}  // namespace
