#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StatisticsData.h"
#include "Platform/Store/StoreTesting.h"
#include "PlayFab/PurchaseManager.h"
#include "Utilities/Timing.h"

namespace {

constexpr const char* kTicket = "lt.subscription.goldenticket.monthly";

class SubscriptionEventsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        sdk::store::StoreTesting::SetInitialized(true);
    }

    void Configure(const std::string& subscriptions, bool oldRevenueForm = false) {
        // The tables below start a fresh world per case, with a new backend manager.
        PlayFabManager::Instance().TitleData().InitializeTitleData(
            nullptr,
            {{"configValues", R"({"subscriptionConfig":)" + subscriptions + R"(,"oldRevenueTrackingAndroid":)" +
                                  (oldRevenueForm ? "true" : "false") + "}"}},
            nullptr);
    }

    static void Sell(const std::string& id, bool subscribed) {
        sdk::store::StoreTesting::AddProduct({id, "EUR", 4.99, subscribed, false});
    }

    // A tracking record started `startDay` days before now and last checked `checkDay` days after its start.
    std::shared_ptr<SubscriptionData> Tracked(const std::string& id, std::int64_t startDay, std::int64_t checkDay,
                                              bool trial) {
        auto record = std::make_shared<SubscriptionData>();
        record->FirstSubscriptionTime = kStart - startDay * Timing::DAY;
        record->LastSubscriptionCheckTime = record->FirstSubscriptionTime + checkDay * Timing::DAY;
        record->IsNewSubscription = trial;
        User().Progress->subData[id] = record;
        return record;
    }

    static std::size_t Renewals() {
        std::size_t count = 0;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            count += event.name == "lt_subscribe" || event.name == "af_subscribe" ? 1 : 0;
        }
        return count;
    }
};

struct RenewalCase {
    const char* name;
    std::int32_t trialDays;
    std::int32_t renewalDays;
    std::int32_t maxRenewals;
    bool trial;
    std::int64_t checkDay;  // after the start
    std::int64_t nowDay;    // after the start
    std::size_t renewals;
};

const RenewalCase kRenewalCases[] = {
    {"days 90 and 120 since the check on day 65", 0, 30, 5, false, 65, 125, 2},
    {"capped per call", 0, 30, 1, false, 65, 125, 1},
    {"a trial bills on days 7, 37 and 67", 7, 30, 9, true, 0, 68, 3},
    {"checked today: nothing new", 0, 30, 9, false, 125, 125, 0},
    {"no renewal period bills nothing more", 0, 0, 9, false, 0, 400, 0},
    {"a huge cap still ends within a thousand dates", 0, 1, 2'000'000'000, false, -1, 5000, 1000},
};

TEST_F(SubscriptionEventsTest, EachBillingDateSinceTheLastCheckIsLoggedOnce) {
    for (const auto& c : kRenewalCases) {
        engine::StaticState::ResetAll();
        // Held still, as the fixture holds it: a slow case (a sanitizer build) must not see the server time move.
        engine::RealtimeClockTesting::Set(0.0);
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(kStart);
        sdk::store::StoreTesting::SetInitialized(true);
        Sell(kTicket, true);
        Configure(R"([{"subscriptionId":")" + std::string(kTicket) + R"(","trialDays":)" + std::to_string(c.trialDays) +
                  R"(,"renewalDays":)" + std::to_string(c.renewalDays) + R"(,"maxRenewalsNotTracked":)" +
                  std::to_string(c.maxRenewals) + "}]");
        const auto record = Tracked(kTicket, c.nowDay, c.checkDay, c.trial);
        User().Progress->SendSubscriptionEvents();
        EXPECT_EQ(Renewals(), c.renewals) << c.name;
        EXPECT_EQ(User().Stats->numPurchasesMade, static_cast<std::int32_t>(c.renewals)) << c.name;
        EXPECT_EQ(User().Progress->IsUserDataDirty(), c.renewals > 0) << c.name;
        EXPECT_EQ(record->LastSubscriptionCheckTime, kStart) << c.name;
    }
}

TEST_F(SubscriptionEventsTest, OnlyTheFirstRunningSubscriptionIsVisitedAndANewRecordLogsNothing) {
    Sell("off", false);
    Sell("first", true);
    Sell("second", true);
    Configure(R"([{"subscriptionId":"off","renewalDays":1,"maxRenewalsNotTracked":9},
                  {"subscriptionId":"first","renewalDays":1,"maxRenewalsNotTracked":9},
                  {"subscriptionId":"second","renewalDays":1,"maxRenewalsNotTracked":9}])");
    User().Progress->SendSubscriptionEvents();
    EXPECT_EQ(Renewals(), 0u);
    ASSERT_EQ(User().Progress->subData.size(), 1u);
    EXPECT_EQ(User().Progress->subData.at("first")->FirstSubscriptionTime, kStart);
    EXPECT_FALSE(User().Progress->subData.at("first")->IsNewSubscription);
}

TEST_F(SubscriptionEventsTest, WithoutSubscriptionConfigurationNothingHappens) {
    Sell(kTicket, true);
    Tracked(kTicket, 90, 0, false);
    User().Progress->SendSubscriptionEvents();
    Configure("[]");
    User().Progress->SendSubscriptionEvents();
    EXPECT_EQ(Renewals(), 0u);
}

TEST_F(SubscriptionEventsTest, TheRevenueEventTakesTheConfiguredForm) {
    Sell(kTicket, true);
    sdk::store::StoreTesting::AddProduct({kTicket, "EUR", 4.99, true, true});
    Configure("[]", true);
    PurchaseManager::Instance().LogSubscriptionPurchase(kTicket);
    Configure("[]", false);
    PurchaseManager::Instance().LogSubscriptionPurchase(kTicket);
    PurchaseManager::Instance().LogSubscriptionPurchase("unknown");
    const auto& events = sdk::analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "af_subscribe");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_content_id")), kTicket);
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_currency")), "EUR");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_revenue")), "4.99");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("renewal")), "true");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_quantity")), "1");
    EXPECT_EQ(events[1].name, "lt_subscribe");
    EXPECT_EQ(std::get<std::string>(events[1].parameters.at("lt_renewal")), "true");
    EXPECT_EQ(User().Stats->numPurchasesMade, 2);
    EXPECT_TRUE(StatisticsData::IsDirty());
}

struct StoreCase {
    const char* name;
    bool storeStarted;
    std::vector<std::string> storeSubscribed;  // products the store sells, marked running
    std::vector<std::string> storeStopped;     // products the store sells, not running
    std::vector<std::string> inventory;
    bool expected;
};

TEST_F(SubscriptionEventsTest, StoreSubscriptionChecks) {
    const StoreCase cases[] = {
        {"the store reports it running", true, {kTicket}, {}, {}, true},
        {"the store reports it stopped though held", true, {}, {kTicket}, {kTicket}, false},
        {"held while the store does not sell it", true, {}, {}, {kTicket}, true},
        {"held before the store has started", false, {}, {kTicket}, {kTicket}, true},
        {"a retained form keeps it", true, {}, {kTicket}, {std::string(kTicket) + ".retain.2024"}, true},
        {"neither held nor sold", true, {}, {}, {"lt.subscription.other"}, false},
    };
    for (const auto& c : cases) {
        engine::StaticState::ResetAll();
        sdk::store::StoreTesting::SetInitialized(c.storeStarted);
        for (const auto& id : c.storeSubscribed) {
            Sell(id, true);
        }
        for (const auto& id : c.storeStopped) {
            Sell(id, false);
        }
        UserInventory inventory;
        for (const auto& id : c.inventory) {
            auto instance = std::make_shared<sdk::playfab::ItemInstance>();
            instance->ItemId = id;
            instance->ItemClass = "Subscription";
            inventory.AddItem(instance);
        }
        PurchaseManager::Instance().UpdateActiveSubscriptionsList(inventory);
        EXPECT_EQ(PurchaseManager::Instance().HasStoreSubscription(kTicket), c.expected) << c.name;
    }
}

}  // namespace
