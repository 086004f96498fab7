// The store's side of the subscriptions: the revenue event of a billing date and which subscriptions run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Store/StoreTesting.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "Utilities/Timing.h"

namespace {

constexpr const char* kTicket = "lt.subscription.goldenticket.monthly";
constexpr std::int64_t kNow = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

class SubscriptionStoreTest : public ::testing::Test {
protected:
    // Constructed before SetUp and destroyed after the test body, so the managers are created and
    // used while the host exists.
    engine::TestHost host_;

    void SetUp() override {
        PlayFabManager::CreateInstance();
        sdk::store::StoreTesting::SetInitialized(true);
    }

    // Builds the configuration as JSON text and loads it as title data. The first argument is
    // pasted in unquoted, so it must be a valid JSON array, "[]" for none. Calling it again within
    // a test switches the configuration in place.
    static void Configure(const std::string& subscriptions, bool oldRevenueForm = false) {
        PlayFabManager::Instance().TitleData().InitializeTitleData(
            nullptr,
            {{"configValues", R"({"subscriptionConfig":)" + subscriptions + R"(,"oldRevenueTrackingAndroid":)" +
                                  (oldRevenueForm ? "true" : "false") + "}"}},
            nullptr);
    }

    // Currency and price are fixed; what varies is whether the store reports the subscription as
    // running.
    static void Sell(const std::string& id, bool subscribed) {
        sdk::store::StoreTesting::AddProduct({id, "EUR", 4.99, subscribed, false});
    }

    static UserData& User() { return UserData::Instance(); }
};

// The model announces each billing date; the store counts it as a purchase and logs it.
TEST_F(SubscriptionStoreTest, EachBillingDateTheProgressAnnouncesIsCountedAndLogged) {
    Sell(kTicket, true);
    Configure(R"([{"subscriptionId":")" + std::string(kTicket) + R"(","renewalDays":30,"maxRenewalsNotTracked":5}])");
    // With the clock at 0 and the server time set right after, the present is exactly kNow, and
    // the day counts below come out whole.
    engine::RealtimeClockTesting::Set(0.0);
    PlayFabManager::Instance().SetServerTimeAtLogin(kNow);
    auto record = std::make_shared<SubscriptionData>();
    // Billing dates fall 30, 60, 90 and 120 days after the start. The last check was on day 65 and
    // today is day 125, so days 90 and 120 are new, while 150 is still ahead. Two renewals also
    // stay below the configured maximum of 5.
    record->FirstSubscriptionTime = kNow - 125 * Timing::DAY;
    record->LastSubscriptionCheckTime = record->FirstSubscriptionTime + 65 * Timing::DAY;
    User().Progress->subData[kTicket] = record;
    User().Progress->SendSubscriptionEvents();
    EXPECT_EQ(User().Stats->numPurchasesMade, 2) << "days 90 and 120";
    std::size_t logged = 0;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        // Either event name counts, since this test does not depend on the configured revenue
        // form.
        logged += event.name == "lt_subscribe" || event.name == "af_subscribe" ? 1 : 0;
    }
    EXPECT_EQ(logged, static_cast<std::size_t>(User().Stats->numPurchasesMade));
}

TEST_F(SubscriptionStoreTest, TheRevenueEventTakesTheConfiguredForm) {
    Sell(kTicket, true);
    // Adds the ticket again with the last flag set, which Sell leaves false; the events below are
    // expected to report a renewal.
    sdk::store::StoreTesting::AddProduct({kTicket, "EUR", 4.99, true, true});
    Configure("[]", true);
    PurchaseManager::Instance().LogSubscriptionPurchase(kTicket);
    Configure("[]", false);
    PurchaseManager::Instance().LogSubscriptionPurchase(kTicket);
    // A product the store does not know produces neither an event nor a counted purchase, hence
    // two of each after three calls.
    PurchaseManager::Instance().LogSubscriptionPurchase("unknown");
    const auto& events = sdk::analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "af_subscribe");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_content_id")), kTicket);
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_currency")), "EUR");
    // Price, quantity and renewal are sent as text. std::get throws if a parameter holds another
    // type, so these lines check the type along with the value.
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_revenue")), "4.99");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("renewal")), "true");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("af_quantity")), "1");
    EXPECT_EQ(events[1].name, "lt_subscribe");
    EXPECT_EQ(std::get<std::string>(events[1].parameters.at("lt_renewal")), "true");
    EXPECT_EQ(User().Stats->numPurchasesMade, 2);
    EXPECT_TRUE(StatisticsData::IsDirty());
}

// One situation of store and inventory. An id in neither store list is a product the store does
// not sell.
struct StoreCase {
    const char* name;
    bool storeStarted;
    std::vector<std::string> storeSubscribed;  // products the store sells, marked running
    std::vector<std::string> storeStopped;     // products the store sells, not running
    std::vector<std::string> inventory;
    bool expected;
};

TEST_F(SubscriptionStoreTest, StoreSubscriptionChecks) {
    // Once started, the store's word on a product it sells beats the inventory. Before that, or
    // for an unsold product, holding the item decides. The fifth case differs: a held id with
    // ".retain." after the ticket's id keeps the subscription although the store reports it
    // stopped.
    const StoreCase cases[] = {
        {"the store reports it running", true, {kTicket}, {}, {}, true},
        {"the store reports it stopped though held", true, {}, {kTicket}, {kTicket}, false},
        {"held while the store does not sell it", true, {}, {}, {kTicket}, true},
        {"held before the store has started", false, {}, {kTicket}, {kTicket}, true},
        {"a retained form keeps it", true, {}, {kTicket}, {std::string(kTicket) + ".retain.2024"}, true},
        {"neither held nor sold", true, {}, {}, {"lt.subscription.other"}, false},
    };
    for (const auto& c : cases) {
        // Clears the products and the active list of the previous case. It has to come first, as
        // it would also wipe whatever is set up before it.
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
        // The answer below comes from the list built here, so the update has to follow both the
        // store set-up and the filled inventory.
        PurchaseManager::Instance().UpdateActiveSubscriptionsList(inventory);
        EXPECT_EQ(PurchaseManager::Instance().HasStoreSubscription(kTicket), c.expected) << c.name;
    }
}

}  // namespace
