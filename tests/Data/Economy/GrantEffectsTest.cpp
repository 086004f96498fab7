/*
 * Checks the side effects of granting and paying: preferences, state flags, announcements,
 * analytics events and the progress of running challenges. Some tests call the catalogue manager
 * directly through Grant, others go through Resource::Grant and Resource::Pay, which also take the
 * place and source that the announcements repeat. What was announced is read from the fixture's
 * log, which grows during a test, so later counts include earlier ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace {

class GrantEffectsTest : public EconomyTest {
protected:
    // Goes straight to the catalogue manager with a fixed place and source, for tests where just
    // the item matters. The result is false when the id is not in the catalogue.
    bool Grant(const std::string& id, std::int32_t amount = 1) {
        return Manager().CatalogItems().GrantItem(id, amount, "claim", "task", false);
    }

    // Counts since the start of the test, not since the last call: two announcing grants read 1,
    // then 2.
    std::size_t Heard(std::string_view event) { return Announced().Of(event).size(); }
};

TEST_F(GrantEffectsTest, AnUnknownItemMakesTheNextStartFetchTheCatalogue) {
    AddToCatalog(Item("avatar_a", "Avatar"));
    // A grant that succeeds must leave the preference unset, so the key found later can come only
    // from the failed one.
    EXPECT_TRUE(Grant("avatar_a"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CatalogItemsManager::ForceUpdateCatalogToken));
    EXPECT_FALSE(Grant("not_in_catalogue"));
    host_.Relaunch();  // the preference must already be on disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CatalogItemsManager::ForceUpdateCatalogToken), 1);
}

// The ads service decides the banner again when it hears of it (tests/GameSetup/ServiceConnectionsTest.cpp).
TEST_F(GrantEffectsTest, ItemsThatTakeForcedAdsAwayAnnounceIt) {
    // The subscription is already active, but only a grant of one of its products announces it.
    Manager().HoldSubscription("lt.subscription.goldenticket.yearly");
    AddToCatalog(Item("avatar_a", "Avatar"));
    EXPECT_TRUE(Grant("avatar_a"));
    EXPECT_EQ(Heard("ForcedAdsTakenAway"), 0u);
    AddToCatalog(Item("lt.subscription.goldenticket.yearly", "Subscription"));
    EXPECT_TRUE(Grant("lt.subscription.goldenticket.yearly"));
    EXPECT_EQ(Heard("ForcedAdsTakenAway"), 1u);
    AddToCatalog(Item("no_forced_ads", "NonConsumable"));
    EXPECT_TRUE(Grant("no_forced_ads"));
    EXPECT_EQ(Heard("ForcedAdsTakenAway"), 2u);
}

// The settings badge recounts when it hears of it (tests/UI/ModelNewsOnScreenTest.cpp).
TEST_F(GrantEffectsTest, ANewAvatarIsFlaggedAndAnnounced) {
    // Both avatars are in the catalogue and both grants succeed, so the id alone makes the
    // difference between flag and no flag.
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    AddToCatalog(Item("avatar_vizur", "Avatar"));
    EXPECT_TRUE(Grant("avatar_vizur"));
    EXPECT_FALSE(User().StateFlags->HasFlag(StateFlagManager::NewAvatar, "avatar_vizur", false));
    EXPECT_EQ(Heard("AvatarMarkedNew"), 0u) << "the starting avatar is never news";
    EXPECT_TRUE(Grant("avatar_zavuz"));
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::NewAvatar, "avatar_zavuz", false));
    EXPECT_EQ(Heard("AvatarMarkedNew"), 1u);
}

// Only the landmarks that the XP road hands out are announced as new on the map.
TEST_F(GrantEffectsTest, ALandmarkOfTheXPRoadIsFlaggedNew) {
    AddToCatalog(Item("landmark_castle", "Landmark"));
    AddToCatalog(Item("landmark_mill", "Landmark"));
    EXPECT_TRUE(Grant("landmark_castle"));
    EXPECT_FALSE(User().StateFlags->HasCategoryFlags(StateFlagManager::NewLandmarkByFeature)) << "no XP road yet";
    // Takes away the castle from the first grant, so the second one again meets a player who does
    // not own it.
    User().Inventory->Items.clear();
    // The castle is the reward at 300 xp and the mill is in no level. Both are granted below, but
    // just the castle gets a flag, which makes the category sum 1.
    TitleDataManager::TitleDataMap data = {
        {"vizurXP", R"({"levels": [{"xp": 100, "rewards": [{"CO": 5}]}, {"xp": 300, "rewards": [{"ID": "landmark_castle"}]}]})"}};
    Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
    EXPECT_TRUE(Grant("landmark_castle"));
    EXPECT_TRUE(Grant("landmark_mill"));
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::NewLandmarkByFeature, "landmark_castle", false));
    EXPECT_FALSE(User().StateFlags->HasFlag(StateFlagManager::NewLandmarkByFeature, "landmark_mill", false));
    EXPECT_EQ(User().StateFlags->GetCategorySum(StateFlagManager::NewLandmarkByFeature), 1);
}

TEST_F(GrantEffectsTest, AnAvatarGrantedBeforeTheUIExistsIsStillFlagged) {
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    EXPECT_TRUE(Grant("avatar_zavuz"));
    EXPECT_TRUE(StateFlagManager::IsDirty());
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::NewAvatar, "avatar_zavuz", false));
}

// The product-analytics service records what the model announces of the currencies earned and spent, once it
// has started (tests/GameSetup/ServiceConnectionsTest.cpp).
TEST_F(GrantEffectsTest, GrantsOfCurrenciesAndItemsAnnounceTheEarnFirst) {
    AddToCatalog(Item("avatar_a", "Avatar"));
    // Resource::Grant returns null on failure, so these assertions stop the test before it reads
    // announcements of grants that did not happen.
    ASSERT_NE(Resource(ResType::Currency, 30, "CO").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::CatalogItem, 1, "avatar_a").Grant("shop", "buy", false), nullptr);
    const auto earned = Announced().Of("CurrencyEarned");
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[0].values, (std::vector<std::string>{"CO", "30", "level", "won"}));
    EXPECT_EQ(earned[1].values, (std::vector<std::string>{"avatar_a", "1", "shop", "buy"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"item_granted", "item_granted"}));
    // Separate counts cannot show which came first, so the two kinds are picked out of the whole
    // log in the order heard. Each grant must give its earn directly before its analytics event.
    std::vector<std::string> order;
    for (const Announcement& heard : Announced().All()) {
        if (heard.event == "CurrencyEarned" || heard.event == "analytics") {
            order.push_back(heard.event);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"CurrencyEarned", "analytics", "CurrencyEarned", "analytics"}));
}

TEST_F(GrantEffectsTest, EarnIsAnnouncedEvenWhenTheGrantFails) {
    // The id is not in the catalogue, so the grant gives null, yet one earn is counted. The
    // announcement therefore does not depend on the outcome.
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "missing").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(Heard("CurrencyEarned"), 1u);
}

TEST_F(GrantEffectsTest, NoEarnWithoutAPlaceOrForSoftGrants) {
    // Both grants succeed, so the missing announcement has other causes: the first has an empty
    // place, the second is of the soft kind.
    ASSERT_NE(Resource(ResType::Currency, 5, "CO").Grant("", "fix", false), nullptr);
    ASSERT_NE(Resource(ResType::Soft, 5, "friend_xp").Grant("level", "won", false), nullptr);
    EXPECT_EQ(Heard("CurrencyEarned"), 0u);
}

TEST_F(GrantEffectsTest, PaymentsAnnounceTheSpendAndSendSpentCurrency) {
    // Every payment below is covered: 4 of 10 diamonds, 2 of 3 key uses and 3 of 3 xp. A missing
    // announcement can then not be put down to a lack of funds.
    const std::map<std::string, std::int32_t> balances{{"DI", 10}};
    User().Currency->InitializeCurrencies(&balances);
    Give("key_a", 3);
    Resource(ResType::Currency, 4, "DI").Pay("piggy", "piggy_bank", "collect_piggy_bank", nullptr);
    Resource(ResType::CatalogItem, 2, "key_a").Pay("shop", "exchange", "xp", nullptr);
    User().SoftCurrency->Get("xp")->Balance = 3;
    // The soft payment leaves no trace in either list, which is why both end at two entries.
    Resource(ResType::Soft, 3, "xp").Pay("l", "c", "i", nullptr);
    const auto spent = Announced().Of("CurrencySpent");
    ASSERT_EQ(spent.size(), 2u);
    // The values are the id, the amount and the second argument of Pay; the first and third
    // arguments are not among them.
    EXPECT_EQ(spent[0].values, (std::vector<std::string>{"DI", "4", "piggy_bank"}));
    EXPECT_EQ(spent[1].values, (std::vector<std::string>{"key_a", "2", "exchange"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"spent_currency", "spent_currency"}));
}

// A challenge that counts the coins granted to the player and is done at `goal`.
class CoinsChallenge : public EventChallengeData {
public:
    explicit CoinsChallenge(std::int32_t goal) : goal_(goal) {}

    // Reaching the goal is enough and overshooting counts too: 60 coins finish a goal of 50.
    bool CalculateFinished() const override { return progress >= goal_; }
    // Notes the resource before looking at its kind, so `seen` lists whatever was offered, even
    // when progress stays put. The result tells the caller whether progress changed, and that
    // decides whether the events need saving.
    bool ResourceGranted(const Resource& resource, const std::string& location, const std::string& source) override {
        seen.push_back(resource.ID() + " " + std::to_string(resource.Amount) + " " + location + " " + source);
        if (!resource.IsCoins()) {
            return false;
        }
        progress += resource.Amount;
        return true;
    }

    std::int32_t progress = 0;
    std::vector<std::string> seen;

private:
    std::int32_t goal_;
};

TEST_F(GrantEffectsTest, SuccessfulGrantsReachTheRunningChallenges) {
    // The goal of 100 stays above the 40 coins granted, so the challenge is not finished midway
    // and goes on hearing of grants.
    auto challenge = std::make_shared<CoinsChallenge>(100);
    User().Events->CurrentChallenges.push_back(challenge);
    AddToCatalog(Item("avatar_a", "Avatar"));
    ASSERT_NE(Resource(ResType::Currency, 40, "CO").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::Soft, 3, "friend_xp").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::CatalogItem, 1, "avatar_a").Grant("shop", "buy", false), nullptr);
    // The last two grants give null and must be absent from `seen`: an id outside the catalogue,
    // and a chest.
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "missing").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(Resource(ResType::Chest, 1, "chest").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(challenge->seen,
              (std::vector<std::string>{"CO 40 level won", "friend_xp 3 level won", "avatar_a 1 shop buy"}));
    // The 40 coins changed the progress, and that is what marks the events as changed.
    EXPECT_TRUE(User().Events->IsUserDataDirty());
}

TEST_F(GrantEffectsTest, AFinishedChallengeIsNoLongerOffered) {
    auto challenge = std::make_shared<CoinsChallenge>(50);
    auto other = std::make_shared<CoinsChallenge>(1000);
    User().Events->CurrentChallenges = {challenge, other};
    // 60 coins pass the goal of 50 but not that of 1000. The next 10 therefore reach just the
    // second challenge: the first stays at 60, the other goes to 70.
    Resource(ResType::Currency, 60, "CO").Grant("level", "won", false);
    EXPECT_TRUE(challenge->AlreadyFinished);
    EXPECT_FALSE(other->AlreadyFinished);
    Resource(ResType::Currency, 10, "CO").Grant("level", "won", false);
    EXPECT_EQ(challenge->progress, 60);
    EXPECT_EQ(other->progress, 70);
}

TEST_F(GrantEffectsTest, AChallengeThatIgnoresTheGrantLeavesTheEventsClean) {
    auto challenge = std::make_shared<CoinsChallenge>(50);
    User().Events->CurrentChallenges = {challenge};
    // Diamonds are offered to the challenge but it returns false, so there is nothing new to save.
    Resource(ResType::Currency, 2, "DI").Grant("level", "won", false);
    EXPECT_FALSE(User().Events->IsUserDataDirty());
}

}  // namespace
