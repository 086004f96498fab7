/*
 * Exercises the piggy bank from saving to collection: rewards add up to a limit, a free day opens
 * it at 07:00 UTC, and before that a configured price must be paid. The active upgrade comes from
 * the title configuration and from the player's subscription, and without a price the bank opens
 * for free. Times come from the fixture's server clock, which starts exactly at 07:00. The last
 * tests cover the saved form and the flag for unsaved changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "Shop/NewShopData.h"

namespace {

// In milliseconds, like the timestamps. kStart equals kMarch5 + 7 * kHour, so a collection at
// kStart falls on the very boundary of the free day.
constexpr std::int64_t kHour = 3'600'000;
// 2024-03-05 00:00 UTC.
constexpr std::int64_t kMarch5 = 1'709'596'800'000;

class PiggyBankTest : public EconomyTest {
protected:
    PiggyBankState& Piggy() { return *User().PiggyBank; }

    // Replaces the whole set of configuration values, so a second call drops the earlier upgrades.
    // The position in the list is the tier: the first is the ordinary one, the second belongs to
    // the golden ticket.
    void Configure(std::vector<std::shared_ptr<PiggyBankUpgrade>> upgrades) {
        auto values = std::make_shared<ConfigValues>();
        values->piggyBank = std::move(upgrades);
        Manager().TitleData().SetConfigValues(values);
    }

    static std::shared_ptr<PiggyBankUpgrade> Upgrade(std::int32_t limit, ResourcePtr price) {
        auto upgrade = std::make_shared<PiggyBankUpgrade>();
        upgrade->limit = limit;
        upgrade->price = std::move(price);
        return upgrade;
    }

    // The limit is far above any amount saved here, so it never cuts the coins.
    void SaveCoins(std::int32_t coins) { Piggy().AddReward(100000, Resource(ResType::Currency, coins, "CO")); }
};

TEST_F(PiggyBankTest, NextFreeDayStartsAtSevenUtc) {
    struct Case {
        std::int64_t collected;
        std::int64_t next;
    };
    // Before 07:00 the next free day is the same morning, even one millisecond before; from 07:00
    // on it is the next morning, 24 + 7 = 31 hours after midnight. The last case lies at 23:00 on
    // the eve of the epoch, so its next 07:00 is 7 hours after zero, as it is for zero itself.
    const Case cases[] = {
        {kMarch5 + 6 * kHour + 30 * 60'000, kMarch5 + 7 * kHour},
        {kMarch5 + 7 * kHour - 1, kMarch5 + 7 * kHour},
        {kMarch5 + 7 * kHour, kMarch5 + 31 * kHour},
        {kMarch5 + 7 * kHour + 30 * 60'000, kMarch5 + 31 * kHour},
        {kMarch5 + 23 * kHour, kMarch5 + 31 * kHour},
        {0, 7 * kHour},
        {-kHour, 7 * kHour},
    };
    for (const auto& c : cases) {
        Piggy().SetLastCollectedTimestamp(c.collected);
        EXPECT_EQ(Piggy().NextDayTimestamp(), c.next) << c.collected;
    }
}

TEST_F(PiggyBankTest, AddRewardUpToTheLimit) {
    struct Case {
        std::int32_t saved;
        std::int32_t limit;
        std::int32_t reward;
        std::int32_t after;
        bool dirty;
    };
    // 490 + 30 is cut to 500. A full bank stays as it is and is not marked as changed, savings
    // already above the limit are not cut down to it, and a negative reward takes nothing away.
    const Case cases[] = {{490, 500, 30, 500, true}, {500, 500, 30, 500, false}, {0, 500, 30, 30, true},
                          {600, 500, 30, 600, false}, {10, 500, -5, 10, false}};
    for (const auto& c : cases) {
        // A new state for each case, so neither the changed mark nor the unlock time carries over.
        // The time is stamped even where no coin was added.
        PiggyBankState piggy;
        piggy.resourcesCollected.push_back(Resource::Make(ResType::Currency, c.saved, "CO"));
        piggy.AddReward(c.limit, Resource(ResType::Currency, c.reward, "CO"));
        EXPECT_EQ(piggy.GetNumCoins(), c.after) << c.saved;
        EXPECT_EQ(piggy.IsUserDataDirty(), c.dirty) << c.saved;
        EXPECT_EQ(piggy.FeatureUnlockTimestamp(), kStart);
    }
}

TEST_F(PiggyBankTest, NegativeLimitOnlyStampsAndZeroLimitAppendsAnEmptyEntry) {
    Piggy().AddReward(-1, Resource(ResType::Currency, 30, "CO"));
    EXPECT_TRUE(Piggy().resourcesCollected.empty());
    EXPECT_EQ(Piggy().FeatureUnlockTimestamp(), kStart);
    // Moves the clock so that a second stamp would show as a different time.
    AdvanceMinutes(5);
    Piggy().AddReward(0, Resource(ResType::Currency, 30, "CO"));
    EXPECT_EQ(Describe(Piggy().resourcesCollected), "Currency CO 0");
    EXPECT_FALSE(Piggy().IsUserDataDirty());
    EXPECT_EQ(Piggy().FeatureUnlockTimestamp(), kStart);  // set once
}

TEST_F(PiggyBankTest, EntriesPerKindAndId) {
    SaveCoins(5);
    // Same id but another kind, so it gets an entry of its own, while the second saving of coins
    // joins the first: 5 + 5 = 10.
    Piggy().AddReward(100, Resource(ResType::Soft, 3, "CO"));
    Piggy().AddReward(100, Resource(ResType::Currency, 2, "DI"));
    SaveCoins(5);
    EXPECT_EQ(Describe(Piggy().resourcesCollected), "Currency CO 10, Soft CO 3, Currency DI 2");
    // 10 + 3: the count goes by the id CO across kinds and leaves the diamonds out.
    EXPECT_EQ(Piggy().GetNumCoins(), 13);
}

TEST_F(PiggyBankTest, WithoutAnActiveUpgradeItOpensForFree) {
    EXPECT_FALSE(Piggy().HasPrice());
    EXPECT_EQ(Piggy().MilisecondsUntilUnlock(), 0);
    EXPECT_TRUE(Piggy().ItsTimeToUnlockForFree());
    // A tier that exists but has no price counts as free too.
    Configure({Upgrade(500, nullptr)});
    EXPECT_FALSE(Piggy().HasPrice());
    EXPECT_EQ(Piggy().MilisecondsUntilUnlock(), 0);
}

TEST_F(PiggyBankTest, GoldenTicketUsesTheSecondTierAndAMissingTierMeansFree) {
    Configure({Upgrade(500, Resource::Make(ResType::Currency, 10, "DI"))});
    Manager().TitleData().SetShop(std::make_shared<NewShopData>());
    EXPECT_EQ(PiggyBankState::FindActivePiggyBankConfig()->limit, 500);
    // With the ticket the second tier is looked up, and just one is configured. The result is
    // null, not the first tier, so the price of 10 diamonds no longer applies.
    Give("lt.subscription.goldenticket.monthly", std::nullopt, "Subscription");
    Manager().HoldSubscription("lt.subscription.goldenticket.monthly");
    EXPECT_EQ(PiggyBankState::FindActivePiggyBankConfig(), nullptr);
    EXPECT_FALSE(Piggy().HasPrice());
    Configure({Upgrade(500, nullptr), Upgrade(2000, nullptr)});
    EXPECT_EQ(PiggyBankState::FindActivePiggyBankConfig()->limit, 2000);
    // An id outside the list gives null, so callers must check the result before using it.
    EXPECT_EQ(PiggyBankState::FindPiggyBankConfig(static_cast<PiggyBankUpgradeID>(-1)), nullptr);
}

TEST_F(PiggyBankTest, LockedUntilTheNextDayWhenThereIsAPrice) {
    Configure({Upgrade(500, Resource::Make(ResType::Currency, 10, "DI"))});
    Piggy().SetLastCollectedTimestamp(kStart);  // 07:00: next free day tomorrow 07:00
    EXPECT_TRUE(Piggy().HasPrice());
    EXPECT_EQ(Piggy().MilisecondsUntilUnlock(), 24 * kHour);
    // Exactly 24 hours reach the boundary, and the boundary itself already counts as open.
    AdvanceMs(24 * kHour);
    EXPECT_EQ(Piggy().MilisecondsUntilUnlock(), 0);
    EXPECT_TRUE(Piggy().ItsTimeToUnlockForFree());
}

TEST_F(PiggyBankTest, CollectForFreeGrantsAsGiftEmptiesAndRestartsTheDay) {
    SaveCoins(340);
    const ResourceList granted = Piggy().CollectPiggyBank(nullptr, "piggy_dialog");
    EXPECT_EQ(Describe(granted), "Currency CO 340");
    // The granted resource must be a separate object, because the saved entry is emptied to 0 and
    // a shared one would change the returned 340 as well.
    EXPECT_NE(granted[0], Piggy().resourcesCollected[0]);
    EXPECT_EQ(User().Currency->GetAmount("CO"), 340);
    EXPECT_EQ(Piggy().GetNumCoins(), 0);
    EXPECT_EQ(Piggy().LastCollectedTimestamp(), kStart);
    EXPECT_EQ(Piggy().NextDayTimestamp(), kStart + 24 * kHour);
    EXPECT_TRUE(Piggy().IsUserDataDirty());
    EXPECT_EQ(std::get<std::string>(Announced().LastEventData().at("source")), "gift");
}

TEST_F(PiggyBankTest, CollectWhileLockedPaysThePriceAndGrantsAsBought) {
    const auto price = Resource::Make(ResType::Currency, 10, "DI");
    Configure({Upgrade(500, price)});
    std::map<std::string, std::int32_t> balances{{"DI", 10}};
    User().Currency->InitializeCurrencies(&balances);
    SaveCoins(50);
    // Collecting at kStart locks the bank for 24 hours, so the price has to be paid.
    Piggy().SetLastCollectedTimestamp(kStart);
    EXPECT_EQ(Describe(Piggy().CollectPiggyBank(price, "piggy_dialog")), "Currency CO 50");
    EXPECT_EQ(User().Currency->GetAmount("DI"), 0);
    // The payment comes before the grant, and the grant's source is "buy" where a free collection
    // says "gift".
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"spent_currency", "item_granted"}));
    const auto& spent = Announced().EventData(0);
    EXPECT_EQ(std::get<std::string>(spent.at("category")), "piggy_bank");
    EXPECT_EQ(std::get<std::string>(spent.at("item")), "collect_piggy_bank");
    EXPECT_EQ(std::get<std::string>(Announced().EventData(1).at("source")), "buy");
}

TEST_F(PiggyBankTest, LockedWithoutAnAffordablePriceNothingChanges) {
    const auto price = Resource::Make(ResType::Currency, 10, "DI");
    Configure({Upgrade(500, price)});
    SaveCoins(50);
    Piggy().SetLastCollectedTimestamp(kStart);
    // Writing with true clears the changed mark left by SaveCoins, so the check below sees just
    // what the refused collections do.
    Piggy().GetJson(true);
    // First no price is offered, then one the player has no diamonds for. Both must leave the
    // coins and the collection time alone.
    for (const ResourcePtr& offered : {ResourcePtr{}, price}) {
        EXPECT_TRUE(Piggy().CollectPiggyBank(offered, "piggy_dialog").empty());
        EXPECT_EQ(Piggy().GetNumCoins(), 50);
        EXPECT_EQ(Piggy().LastCollectedTimestamp(), kStart);
        EXPECT_FALSE(Piggy().IsUserDataDirty());
    }
}

TEST_F(PiggyBankTest, NothingSavedCollectsNothing) {
    // Leaves an entry with amount 0, so the list is not empty but there is still nothing to grant,
    // and the day does not restart.
    Piggy().AddReward(0, Resource(ResType::Currency, 30, "CO"));
    Piggy().SetLastCollectedTimestamp(1);
    EXPECT_TRUE(Piggy().CollectPiggyBank(nullptr, "piggy_dialog").empty());
    EXPECT_EQ(Piggy().LastCollectedTimestamp(), 1);
}

// A saving whose grant fails (an item the catalogue lost) stays in the piggy bank for a later collection.
TEST_F(PiggyBankTest, AnEntryWhoseGrantFailsKeepsItsSavings) {
    SaveCoins(20);
    Piggy().resourcesCollected.push_back(Resource::Make(ResType::CatalogItem, 2, "lost_item"));
    EXPECT_EQ(Describe(Piggy().CollectPiggyBank(nullptr, "piggy_dialog")), "Currency CO 20");
    EXPECT_EQ(Describe(Piggy().resourcesCollected), "Currency CO 0, CatalogItem lost_item 2");
}

TEST_F(PiggyBankTest, SavedFormIsSparseAndReadingRecomputesTheNextDay) {
    EXPECT_EQ(Piggy().GetJson(false), "{}");
    SaveCoins(340);
    Piggy().SetLastCollectedTimestamp(kStart);
    EXPECT_EQ(Piggy().GetJson(true),
              R"({"featureUnlockTimestamp":1709622000000,"lastCollectedTimestamp":1709622000000,"resourcesCollected":[{"CO":340}]})");
    EXPECT_FALSE(Piggy().IsUserDataDirty());
    // The next free day is not part of the text and is worked out from the collection time. An
    // empty entry reads as zero coins.
    const auto read = PiggyBankState::FromJson(
        R"({"resourcesCollected":[{"CO":5},{}],"lastCollectedTimestamp":1709622000000})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->NextDayTimestamp(), kStart + 24 * kHour);
    EXPECT_EQ(Describe(read->resourcesCollected), "Currency CO 5, Currency CO 0");
    EXPECT_EQ(PiggyBankState::FromJson("null"), nullptr);
}

TEST_F(PiggyBankTest, UnreadableSectionIsRefused) {
    // Wrong types, a number too large for a 64-bit integer, text that breaks off and an array in
    // place of the object all throw, unlike "null", which gives a null pointer.
    for (const char* bad : {R"({"lastCollectedTimestamp":"x"})", R"({"resourcesCollected":[{"CO":"x"}]})",
                            R"({"resourcesCollected":5})", R"({"featureUnlockTimestamp":1e40})", R"({)", R"([])"}) {
        EXPECT_THROW(PiggyBankState::FromJson(bad), serial::Error) << bad;
    }
}

TEST_F(PiggyBankTest, TitleDataFlagFollowsTheUsersSection) {
    EXPECT_EQ(PiggyBankState::TitleDataFlag(), 0);
    SaveCoins(1);
    EXPECT_EQ(PiggyBankState::TitleDataFlag(), 64);
    // Another changed state does not count: the flag drops to 0 once the user's own section is
    // written, though this one is still marked.
    PiggyBankState other;
    other.SetUserDataDirty();
    Piggy().GetJson(true);
    EXPECT_EQ(PiggyBankState::TitleDataFlag(), 0);
}

}  // namespace
