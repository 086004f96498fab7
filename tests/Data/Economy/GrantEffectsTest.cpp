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
#include "GameSetup/ServicesHandler.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PurchaseManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/NotificationCircle.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"

namespace {

class GrantEffectsTest : public EconomyTest {
protected:
    bool Grant(const std::string& id, std::int32_t amount = 1) {
        return Manager().CatalogItems().GrantItem(id, amount, "claim", "task", false);
    }

    AdManager& AdsWithBannerShown() {
        auto config = std::make_shared<ConfigValues>();
        config->showBannerAds = true;
        Manager().TitleData().SetConfigValues(config);
        auto ads = std::make_shared<AdManager>();
        ServicesHandler::SetAdManager(ads);
        EXPECT_TRUE(ads->UpdateShouldShowBanner());
        return *ads;
    }
};

TEST_F(GrantEffectsTest, AnUnknownItemMakesTheNextStartFetchTheCatalogue) {
    AddToCatalog(Item("avatar_a", "Avatar"));
    EXPECT_TRUE(Grant("avatar_a"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CatalogItemsManager::ForceUpdateCatalogToken));
    EXPECT_FALSE(Grant("not_in_catalogue"));
    host_.Relaunch();  // the preference must already be on disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CatalogItemsManager::ForceUpdateCatalogToken), 1);
}

TEST_F(GrantEffectsTest, ItemsThatTakeForcedAdsAwayRedecideTheBanner) {
    AdManager& ads = AdsWithBannerShown();
    // The subscription is already active, but only a grant of one of its products asks again.
    auto held = std::make_shared<UserInventory>();
    auto subscription = std::make_shared<sdk::playfab::ItemInstance>();
    subscription->ItemId = "lt.subscription.goldenticket.yearly";
    held->AddItem(subscription);
    PurchaseManager::Instance().UpdateActiveSubscriptionsList(*held);
    AddToCatalog(Item("avatar_a", "Avatar"));
    EXPECT_TRUE(Grant("avatar_a"));
    EXPECT_TRUE(ads.ShouldShowBannerAd());
    AddToCatalog(Item("lt.subscription.goldenticket.yearly", "Subscription"));
    EXPECT_TRUE(Grant("lt.subscription.goldenticket.yearly"));
    EXPECT_FALSE(ads.ShouldShowBannerAd());
}

TEST_F(GrantEffectsTest, NoForcedAdsTakesTheBannerDown) {
    AdManager& ads = AdsWithBannerShown();
    AddToCatalog(Item("no_forced_ads", "NonConsumable"));
    EXPECT_TRUE(Grant("no_forced_ads"));
    EXPECT_FALSE(ads.ShouldShowBannerAd());
}

TEST_F(GrantEffectsTest, ANewAvatarIsFlaggedAndTheSettingsBadgeRecounts) {
    UIController* ui = UIController::CreateInstance();
    auto* bar = GameObjects::New<TopBar>();
    auto* badge = GameObjects::New<NotificationCircle>();
    badge->RectTransform = badge->gameObject()->AddComponent<ui::RectTransform>();
    badge->ValueSource = [this] { return User().StateFlags->GetCategorySum(StateFlagManager::NewAvatar); };
    bar->m_SettingsNotification = badge;
    ui->TopBar = bar;
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    AddToCatalog(Item("avatar_vizur", "Avatar"));
    EXPECT_TRUE(Grant("avatar_vizur"));
    EXPECT_FALSE(User().StateFlags->HasFlag(StateFlagManager::NewAvatar, "avatar_vizur", false));
    EXPECT_TRUE(Grant("avatar_zavuz"));
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::NewAvatar, "avatar_zavuz", false));
    EXPECT_EQ(badge->CurrentValue(), 1);
}

// Only the landmarks that the XP road hands out are announced as new on the map.
TEST_F(GrantEffectsTest, ALandmarkOfTheXPRoadIsFlaggedNew) {
    AddToCatalog(Item("landmark_castle", "Landmark"));
    AddToCatalog(Item("landmark_mill", "Landmark"));
    EXPECT_TRUE(Grant("landmark_castle"));
    EXPECT_FALSE(User().StateFlags->HasCategoryFlags(StateFlagManager::NewLandmarkByFeature)) << "no XP road yet";
    User().Inventory->Items.clear();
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

// The product-analytics events go out only while the services hub exists and the service has started.
class EarnSpendEventsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ServicesHandler::CreateInstance();
        host_.Advance(1.0f);  // what the hub's own start reports is left out of what the tests read
        eventsAtStart_ = sdk::analytics::LoggedEvents().size();
        sdk::analytics::Initialize();
    }

    std::size_t eventsAtStart_ = 0;

    static std::vector<const sdk::analytics::LoggedEvent*> Named(const std::string& name) {
        std::vector<const sdk::analytics::LoggedEvent*> found;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == name) {
                found.push_back(&event);
            }
        }
        return found;
    }
};

TEST_F(EarnSpendEventsTest, GrantsOfCurrenciesAndItemsReportTheEarnFirst) {
    AddToCatalog(Item("avatar_a", "Avatar"));
    ASSERT_NE(Resource(ResType::Currency, 30, "CO").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::CatalogItem, 1, "avatar_a").Grant("shop", "buy", false), nullptr);
    host_.Advance(1.0f);  // the hub spaces the gateway's events; the product-analytics ones go at once
    EXPECT_EQ(EventNames(eventsAtStart_), (std::vector<std::string>{"earn_virtual_currency", "earn_virtual_currency", "item_granted",
                                                      "item_granted"}));
    const auto& p = Named("earn_virtual_currency")[0]->parameters;
    EXPECT_EQ(std::get<std::string>(p.at("virtual_currency_name")), "CO");
    EXPECT_EQ(std::get<std::int64_t>(p.at("value")), 30);
    EXPECT_EQ(std::get<std::string>(p.at("placement")), "level");
    EXPECT_EQ(std::get<std::string>(p.at("source")), "won");
}

TEST_F(EarnSpendEventsTest, EarnIsReportedEvenWhenTheGrantFails) {
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "missing").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(Named("earn_virtual_currency").size(), 1u);
}

TEST_F(EarnSpendEventsTest, NoEarnWithoutAPlaceSoftGrantsOrBeforeTheServiceStarted) {
    ASSERT_NE(Resource(ResType::Currency, 5, "CO").Grant("", "fix", false), nullptr);
    ASSERT_NE(Resource(ResType::Soft, 5, "friend_xp").Grant("level", "won", false), nullptr);
    EXPECT_TRUE(Named("earn_virtual_currency").empty());
    host_.Relaunch();
    EconomyTest::SetUp();
    ServicesHandler::CreateInstance();  // the hub, but the service has not started
    ASSERT_NE(Resource(ResType::Currency, 5, "CO").Grant("level", "won", false), nullptr);
    EXPECT_TRUE(Named("earn_virtual_currency").empty());
}

TEST_F(EarnSpendEventsTest, PaymentsReportTheSpendAtOnceAndSpentCurrencyThroughTheSpacedGateway) {
    const std::map<std::string, std::int32_t> balances{{"DI", 10}};
    User().Currency->InitializeCurrencies(&balances);
    Give("key_a", 3);
    Resource(ResType::Currency, 4, "DI").Pay("piggy", "piggy_bank", "collect_piggy_bank", nullptr);
    Resource(ResType::CatalogItem, 2, "key_a").Pay("shop", "exchange", "xp", nullptr);
    User().SoftCurrency->Get("xp")->Balance = 3;
    Resource(ResType::Soft, 3, "xp").Pay("l", "c", "i", nullptr);
    EXPECT_EQ(EventNames(eventsAtStart_), (std::vector<std::string>{"spend_virtual_currency", "spend_virtual_currency"}));
    host_.Advance(1.0f);
    EXPECT_EQ(EventNames(eventsAtStart_), (std::vector<std::string>{"spend_virtual_currency", "spend_virtual_currency",
                                                      "spent_currency", "spent_currency"}));
    const auto& p = Named("spend_virtual_currency")[0]->parameters;
    EXPECT_EQ(std::get<std::string>(p.at("virtual_currency_name")), "DI");
    EXPECT_EQ(std::get<std::int64_t>(p.at("value")), 4);
    EXPECT_EQ(std::get<std::string>(p.at("item_name")), "piggy_bank");
}

// A challenge that counts the coins granted to the player and is done at `goal`.
class CoinsChallenge : public EventChallengeData {
public:
    explicit CoinsChallenge(std::int32_t goal) : goal_(goal) {}

    bool CalculateFinished() const override { return progress >= goal_; }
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
    auto challenge = std::make_shared<CoinsChallenge>(100);
    User().Events->CurrentChallenges.push_back(challenge);
    AddToCatalog(Item("avatar_a", "Avatar"));
    ASSERT_NE(Resource(ResType::Currency, 40, "CO").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::Soft, 3, "friend_xp").Grant("level", "won", false), nullptr);
    ASSERT_NE(Resource(ResType::CatalogItem, 1, "avatar_a").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "missing").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(Resource(ResType::Chest, 1, "chest").Grant("shop", "buy", false), nullptr);
    EXPECT_EQ(challenge->seen,
              (std::vector<std::string>{"CO 40 level won", "friend_xp 3 level won", "avatar_a 1 shop buy"}));
    EXPECT_TRUE(User().Events->IsUserDataDirty());
}

TEST_F(GrantEffectsTest, AFinishedChallengeIsNoLongerOffered) {
    auto challenge = std::make_shared<CoinsChallenge>(50);
    auto other = std::make_shared<CoinsChallenge>(1000);
    User().Events->CurrentChallenges = {challenge, other};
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
    Resource(ResType::Currency, 2, "DI").Grant("level", "won", false);
    EXPECT_FALSE(User().Events->IsUserDataDirty());
}

}  // namespace
