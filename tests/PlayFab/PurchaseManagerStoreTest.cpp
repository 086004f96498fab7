/*
 * Drives real-money purchases, restores and subscription syncs of PurchaseManager against a
 * simulated store and the embedded backend. A normal purchase is answered by the store, granted,
 * confirmed and reported through logPurchase; one that is cut short stays in
 * StoreTesting::Unconfirmed() and is reported again to the next manager. Tests advance frames or
 * simulated time, then read the buyer's callbacks, the analytics log and the calls sent to the
 * backend. Manager, store and player prefs are shared state, so a simulated restart must choose
 * which of them to drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "BuyerHeard.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Store/StoreTesting.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PurchaseManager.h"
#include "Data/Player/ProgressData.h"
#include "Utilities/Timing.h"

namespace {

using sdk::store::ProductType;
using sdk::store::PurchaseFailure;
using sdk::store::PurchaseOutcome;
using sdk::store::StoreTesting;

constexpr const char* kGems = "gems_pack";
constexpr const char* kNoAds = "no_ads_forever";
constexpr const char* kTicket = "lt.subscription.goldenticket.monthly";

// A player signed in to the embedded backend, with a store selling a consumable, a non-consumable and the
// golden ticket, all priced in real money in the catalogue.
class PurchaseStoreTest : public BackendTest {
protected:
    using Outcome = BuyerHeard;

    // The store is stocked but not started, which leaves tests free to change products, inventory
    // or settings first. Starting it already triggers pending grants and the subscription sync.
    void SetUp() override {
        BackendTest::SetUp();
        SignIn();
        Stock();
    }

    // The ids must match between catalogue and store. The gems alone carry a separate store id,
    // "gems.store.id", which comes back as the "iap" value in the purchase log.
    void Stock() {
        AddToCatalog(Sold(kGems, "IAP"));
        AddToCatalog(Sold(kNoAds, "NonConsumable"));
        AddToCatalog(Sold(kTicket, "Subscription"));
        StoreTesting::AddProduct({kGems, "EUR", 1.99, false, false, ProductType::Consumable, "gems.store.id", "", ""});
        StoreTesting::AddProduct({kNoAds, "EUR", 9.99, false, false, ProductType::NonConsumable, "", "", ""});
        StoreTesting::AddProduct({kTicket, "EUR", 4.99, false, false, ProductType::Subscription, "", "", ""});
    }

    // The same 199 is entered for all products, whatever the store charges: the ticket costs 4.99
    // there and still gets 199 here.
    static sdk::playfab::CatalogItem Sold(const std::string& id, const std::string& itemClass) {
        sdk::playfab::CatalogItem item = Item(id, itemClass);
        item.VirtualCurrencyPrices["RM"] = 199;
        return item;
    }

    // Initialization is finished by running frames, so the manager is not asked before three have
    // passed. The ASSERT leaves just this helper; the calling test carries on after a failure.
    void StartStore() {
        Purchases().InitializeStoreServices();
        host_.Frames(3);
        ASSERT_TRUE(Purchases().PurchasesIsInitialized());
    }

    // The game is killed and started again: a new manager hears the store's report of what waits.
    void Restart() {
        // Dropping the manager loses its memory, while the player prefs stay. The transactions
        // remembered there under GrantedTransactionsKey keep a purchase from being granted again
        // after the restart.
        PurchaseManager::RemoveInstance();
        StoreTesting::Restart();
        // Has to come before StartStore(), because the store reports its waiting transactions at
        // the start and the manager must by then know which subscriptions are held.
        Purchases().UpdateActiveSubscriptionsList(*User().Inventory);  // as the sign-in does
        StartStore();
    }

    // Runs three frames and returns even if the purchase is still open, as after an Interrupted
    // outcome. The callbacks hold the outcome by reference, so it has to outlive the purchase.
    void Buy(const std::string& id, Outcome& outcome) {
        Purchases().BuyProductWithRealMoney(
            id, [&outcome] { ++outcome.successes; },
            [&outcome](LVPurchaseFailureReason reason) { outcome.failures.push_back(reason); });
        host_.Frames(3);
    }

    static PurchaseManager& Purchases() { return PurchaseManager::Instance(); }

    // Drains first, so that events still on their way are counted. Calls() does not do this, and
    // its users drain beforehand where they need to.
    std::vector<std::string> BackendEvents() {
        Drain();
        return Backend().EventNames(PlayerId());
    }

    // The pointers lead into the list behind Sent(), so use them before further calls are sent.
    static std::vector<const sdk::playfab::ExecuteFunctionRequest*> Calls(const std::string& function) {
        std::vector<const sdk::playfab::ExecuteFunctionRequest*> calls;
        for (const auto& request : Sent()) {
            if (request.FunctionName == function) {
                calls.push_back(&request);
            }
        }
        return calls;
    }

    // Counts from the start of the log, not since the last look, so a second check in the same
    // test sees earlier events too.
    static std::size_t Analytics(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        return static_cast<std::size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.name == name; }));
    }

    static std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(PurchaseStoreTest, OnlyAStartedStoreTellsWhichProductsAreSubscriptions) {
    // Catalogue and store stock both list the ticket as a subscription by now, so the answer
    // depends on the started store and not on those entries.
    EXPECT_FALSE(PurchaseManager::IsSubscriptionProduct(kTicket)) << "the store has not started";
    StartStore();
    EXPECT_TRUE(PurchaseManager::IsSubscriptionProduct(kTicket));
    EXPECT_FALSE(PurchaseManager::IsSubscriptionProduct(kNoAds));
    EXPECT_FALSE(PurchaseManager::IsSubscriptionProduct("not.sold.here"));
}

TEST_F(PurchaseStoreTest, ABoughtProductIsConfirmedOnceItsBuyerHeardAndLoggedWithItsReceipt) {
    StartStore();
    Outcome outcome;
    Buy(kGems, outcome);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_FALSE(Purchases().PurchaseInProgress());
    EXPECT_TRUE(StoreTesting::Unconfirmed().empty()) << "answered pending, then confirmed after the grant";
    EXPECT_EQ(Analytics("af_initiated_checkout"), 1u);
    EXPECT_EQ(Analytics("lt_purchase"), 1u);
    const auto events = BackendEvents();
    for (const char* name : {"start_purchase", "purchase_processed", "purchase_success"}) {
        EXPECT_EQ(Count(events, name), 1u) << name;
    }
    const auto logs = Calls("logPurchase");
    ASSERT_EQ(logs.size(), 1u);
    const auto& log = logs[0]->FunctionParameter;
    EXPECT_EQ(log["source"], "iap");
    EXPECT_EQ(log["id"], kGems);
    EXPECT_EQ(log["orderId"], "GPA.1");
    EXPECT_EQ(log["transactionId"], "T1");
    EXPECT_EQ(log["iap"], "gems.store.id");
    // The receipt is shortened to 100 characters including the dots: 97 of its own and "...".
    EXPECT_EQ(log["receipt"].get<std::string>().size(), 100u);
    EXPECT_TRUE(log["receipt"].get<std::string>().ends_with("..."));
}

TEST_F(PurchaseStoreTest, EveryStoreFailureReachesTheBuyerUnchanged) {
    struct Case {
        PurchaseFailure reason;
        const char* message;
        // Tells whether this failure is also expected as a purchase_failed event at the backend.
        bool backendEvent;
    };
    // A cancel without a message is the one case that sends no backend event; the same cancel with
    // the message "closed" does. The nine cases therefore add up to eight events.
    const Case cases[] = {
        {PurchaseFailure::PurchasingUnavailable, "", true}, {PurchaseFailure::ExistingPurchasePending, "", true},
        {PurchaseFailure::ProductUnavailable, "", true},    {PurchaseFailure::SignatureInvalid, "", true},
        {PurchaseFailure::UserCanceled, "", false},         {PurchaseFailure::UserCanceled, "closed", true},
        {PurchaseFailure::PaymentDeclined, "card", true},   {PurchaseFailure::DuplicateTransaction, "", true},
        {PurchaseFailure::Unknown, "", true},
    };
    StartStore();
    std::size_t expectedEvents = 0;
    for (const Case& c : cases) {
        // The two enums are matched by number, so their shared reasons must keep equal values.
        // Renumbering one of them would hand the buyer a different reason.
        const std::string name(engine::EnumName(static_cast<LVPurchaseFailureReason>(static_cast<int>(c.reason))));
        StoreTesting::Purchases().FailNext(1, {PurchaseOutcome::Kind::Failed, c.reason, c.message});
        Outcome outcome;
        Buy(kGems, outcome);
        EXPECT_EQ(outcome.successes, 0) << name;
        ASSERT_EQ(outcome.failures.size(), 1u) << name;
        EXPECT_EQ(static_cast<int>(outcome.failures[0]), static_cast<int>(c.reason)) << name;
        EXPECT_FALSE(Purchases().PurchaseInProgress()) << name;
        expectedEvents += c.backendEvent ? 1 : 0;
        Drain();
        // The breadcrumb is expected even for the silent cancel. Its name joins three parts,
        // "purchase_failed", the product id and the name of the reason, with colons.
        const auto& crumbs = sdk::analytics::LoggedEvents();
        EXPECT_TRUE(std::any_of(crumbs.begin(), crumbs.end(), [&](const auto& event) {
            return event.name == "breadcrumb" && std::get<std::string>(event.parameters.at("breadcrumb_name")) ==
                                                     std::string("purchase_failed:") + kGems + ":" + name;
        })) << name;
    }
    EXPECT_EQ(Count(BackendEvents(), "purchase_failed"), expectedEvents);
    EXPECT_TRUE(Calls("logPurchase").empty());
}

TEST_F(PurchaseStoreTest, APurchaseWithoutReceiptStaysWithTheStoreAndGrantsNothing) {
    StartStore();
    StoreTesting::Purchases().FailNext(1, {PurchaseOutcome::Kind::WithoutReceipt, {}, {}});
    Outcome outcome;
    Buy(kNoAds, outcome);
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0], LVPurchaseFailureReason::NoReceipt);
    EXPECT_EQ(StoreTesting::Unconfirmed().size(), 1u) << "not consumed: the store may report it again";
    EXPECT_FALSE(User().Inventory->IsItemGranted(kNoAds));
    // Nothing was granted, so no revenue may be reported either.
    EXPECT_EQ(Analytics("lt_purchase"), 0u);
}

TEST_F(PurchaseStoreTest, APurchaseCutByAKillIsGrantedOnceAtTheNextStart) {
    StartStore();
    // The store keeps this transaction as unconfirmed while the buyer hears of no success, just as
    // if the game had died in between.
    StoreTesting::Purchases().FailNext(1, {PurchaseOutcome::Kind::Interrupted, {}, {}});
    Outcome outcome;
    Buy(kNoAds, outcome);
    EXPECT_EQ(outcome.successes, 0);
    ASSERT_EQ(StoreTesting::Unconfirmed().size(), 1u);

    // No buyer is waiting after the restart, so the grant comes from the store's report, and the
    // log names "pending_iap" as its source instead of "iap".
    Restart();
    EXPECT_TRUE(User().Inventory->IsItemGranted(kNoAds));
    EXPECT_TRUE(StoreTesting::Unconfirmed().empty());
    Restart();
    // The restore has to go through the Apple store here, since the Google Play one reports
    // success at once without waiting for frames.
    StoreTesting::SetAppleStore(true);
    bool restored = false;
    Purchases().RestorePurchases([&restored](bool success, const std::string&) { restored = success; });
    host_.Frames(3);
    EXPECT_TRUE(restored);
    EXPECT_EQ(User().Inventory->GetAmount(kNoAds), 1) << "a transaction reported again grants nothing";
    EXPECT_EQ(Analytics("lt_purchase"), 1u);
    Drain();
    const auto logs = Calls("logPurchase");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->FunctionParameter["source"], "pending_iap");
}

TEST_F(PurchaseStoreTest, ARestoreOnANewDeviceFulfilsOwnedProductsAndLeavesSubscriptionsToTheSync) {
    StartStore();
    Outcome outcome;
    Buy(kNoAds, outcome);
    Buy(kTicket, outcome);
    ASSERT_EQ(outcome.successes, 2);
    Drain();
    // Both purchases above have been logged already, so the restore is measured by the difference.
    const std::size_t logsBefore = Calls("logPurchase").size();
    engine::PlayerPrefs::DeleteKey(PurchaseManager::GrantedTransactionsKey);  // what a new device remembers
    // Unlike Restart(), this does not hand the held subscriptions to the new manager, and it
    // switches to the Apple store before the start. The player's inventory is not reset, so it is
    // the forgotten transactions that make the non-consumable count as unfulfilled.
    PurchaseManager::RemoveInstance();
    StoreTesting::Restart();
    StoreTesting::SetAppleStore(true);
    StartStore();
    bool restored = false;
    Purchases().RestorePurchases([&restored](bool success, const std::string&) { restored = success; });
    host_.Frames(3);
    EXPECT_TRUE(restored);
    Drain();
    const auto logs = Calls("logPurchase");
    ASSERT_EQ(logs.size(), logsBefore + 1) << "the non-consumable only";
    EXPECT_EQ(logs.back()->FunctionParameter["id"], kNoAds);
    EXPECT_EQ(logs.back()->FunctionParameter["source"], "pending_iap");
}

TEST_F(PurchaseStoreTest, AGooglePlayRestoreReportsSuccessAtOnce) {
    StartStore();
    // An unset value means the callback never ran, an empty string that it ran without a message.
    // No frame runs between the call and the check, so the answer must come from within the call.
    std::optional<std::string> message;
    Purchases().RestorePurchases([&message](bool success, const std::string& text) {
        EXPECT_TRUE(success);
        message = text;
    });
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->empty());
}

TEST_F(PurchaseStoreTest, OnePurchaseRunsAtATime) {
    StartStore();
    // Leaves the first purchase open after Buy() returns, which is the state the second one has to
    // run into.
    StoreTesting::Purchases().FailNext(1, {PurchaseOutcome::Kind::Interrupted, {}, {}});
    Outcome first;
    Outcome second;
    Buy(kGems, first);
    Buy(kNoAds, second);
    ASSERT_EQ(second.failures.size(), 1u);
    EXPECT_EQ(second.failures[0], LVPurchaseFailureReason::ExistingPurchasePending);
    Outcome unnamed;
    // The first purchase is still open, yet the answer is InternalError and not
    // ExistingPurchasePending: an empty id is turned down before the manager looks for a running
    // purchase.
    Purchases().BuyProductWithRealMoney("", nullptr, [&unnamed](LVPurchaseFailureReason reason) {
        unnamed.failures.push_back(reason);
    });
    EXPECT_EQ(unnamed.failures, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::InternalError})
        << "at once, without waiting for the store";
}

TEST_F(PurchaseStoreTest, ARenewalOfAHeldSubscriptionIsConfirmedWithoutGrantingAgain) {
    // The ticket is held before the purchase, so the transaction reported after the restart counts
    // as a renewal. It must be confirmed, or the store would keep reporting it, but the amount
    // stays at 1.
    Give(kTicket, std::nullopt, "Subscription");
    Purchases().UpdateActiveSubscriptionsList(*User().Inventory);
    StartStore();
    StoreTesting::Purchases().FailNext(1, {PurchaseOutcome::Kind::Interrupted, {}, {}});
    Outcome outcome;
    Buy(kTicket, outcome);
    Restart();
    EXPECT_TRUE(StoreTesting::Unconfirmed().empty());
    EXPECT_EQ(User().Inventory->GetAmount(kTicket), 1);
    EXPECT_EQ(Count(BackendEvents(), "purchase_success"), 0u);
}

TEST_F(PurchaseStoreTest, APurchaseWaitsEightSecondsForTheStore) {
    int dialogs = 0;
    // The screens' dialog answers at the player's OK, here at once.
    const auto listening = PurchaseManager::StoreNotReadyDialog().Subscribe([&dialogs](const auto& ok) {
        ++dialogs;
        ok();
    });
    Outcome late;
    // Asked for before the store has started. The store comes up after 3 seconds and the purchase
    // goes through about a second later, well inside the limit of 8.
    Purchases().BuyProductWithRealMoney(
        kGems, [&late] { ++late.successes; }, [&late](LVPurchaseFailureReason reason) { late.failures.push_back(reason); });
    host_.Advance(3.0F);
    StartStore();
    host_.Advance(1.0F);
    host_.Frames(3);
    EXPECT_EQ(late.successes, 1) << "the store became ready in time";
    EXPECT_EQ(dialogs, 0);

    Outcome never;
    // The store is running now but does not know this product, and that is waited for in the same
    // way. Nothing is heard at 7.5 seconds; at 8.5 the limit has passed, and one dialog and one
    // failure follow.
    Purchases().BuyProductWithRealMoney(
        "not_sold", [&never] { ++never.successes; },
        [&never](LVPurchaseFailureReason reason) { never.failures.push_back(reason); });
    host_.Advance(7.5F);
    EXPECT_TRUE(never.failures.empty());
    host_.Advance(1.0F);
    ASSERT_EQ(never.failures.size(), 1u);
    EXPECT_EQ(never.failures[0], LVPurchaseFailureReason::PurchasesNotInitialized);
    EXPECT_EQ(dialogs, 1);
    // The dialog event is static and outlives this test, while the listener refers to the local
    // counter. Left subscribed, it would write to a variable that is gone.
    PurchaseManager::StoreNotReadyDialog().Unsubscribe(listening);
}

// The golden ticket gives "no_forced_ads" while it runs; a club pass that the store does not sell gives a hat.
class SubscriptionSyncTest : public PurchaseStoreTest {
protected:
    // The ticket is entered again, now with its bundle. The club pass goes into the catalogue but
    // not into the store's products, so a sync finds no word from the store about it.
    void SetUp() override {
        PurchaseStoreTest::SetUp();
        AddToCatalog(Bundled(kTicket, "no_forced_ads"));
        AddToCatalog(Bundled("lt.subscription.club", "club_hat"));
        AddToCatalog(Item("no_forced_ads", "Feature"));
        AddToCatalog(Item("club_hat", "Avatar"));
    }

    static sdk::playfab::CatalogItem Bundled(const std::string& id, const std::string& content) {
        sdk::playfab::CatalogItem item = Sold(id, "Subscription");
        item.Bundle = sdk::playfab::CatalogItemBundleInfo{{content}, {}, {}};
        return item;
    }

    // Puts the ticket up under the same id with the same data as Stock(), apart from the
    // subscribed flag. Call it before StartStore(), as the first sync runs during initialization.
    void StoreReportsTicket(bool subscribed) {
        StoreTesting::AddProduct({kTicket, "EUR", 4.99, subscribed, false, ProductType::Subscription, "", "", ""});
    }

    // Without contents, the player holds the ticket but lacks "no_forced_ads", the gap that a sync
    // must close. The club hat is given either way. The last line passes the finished inventory to
    // the manager and therefore comes after the gifts.
    void HoldSubscriptions(bool withContents) {
        Give(kTicket, std::nullopt, "Subscription");
        Give("lt.subscription.club", std::nullopt, "Subscription");
        Give("club_hat");
        if (withContents) {
            Give("no_forced_ads");
        }
        Purchases().UpdateActiveSubscriptionsList(*User().Inventory);
    }
};

TEST_F(SubscriptionSyncTest, TheInventoryHoldsTheFamilyBeforeTheStoreStarts) {
    HoldSubscriptions(true);
    // The question is put with the family key, not the product id, and is answered from the
    // inventory list alone.
    EXPECT_TRUE(Purchases().HasSubscription(PurchaseManager::GOLDEN_TICKET_KEY));
    EXPECT_TRUE(Calls("endSubscription").empty()) << "no sync without the store";
}

TEST_F(SubscriptionSyncTest, ATicketTheStoreReportsEndedIsEndedAndItsContentsTaken) {
    StoreReportsTicket(false);
    HoldSubscriptions(true);
    StartStore();
    Drain();
    const auto ended = Calls("endSubscription");
    // Two subscriptions are held, but one call is expected: silence from the store about the club
    // pass must not be taken as its end.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]->FunctionParameter["itemId"], kTicket);
    EXPECT_EQ(ended[0]->FunctionParameter["source"], "purchases_initialized");
    EXPECT_EQ(User().Inventory->GetAmount("no_forced_ads"), 0);
    EXPECT_EQ(User().Inventory->GetAmount("club_hat"), 1) << "the store does not know the club pass";
    EXPECT_FALSE(Purchases().HasSubscription(PurchaseManager::GOLDEN_TICKET_KEY));
}

TEST_F(SubscriptionSyncTest, ARunningTicketGivesBackWhatTheInventoryLost) {
    StoreReportsTicket(true);
    HoldSubscriptions(false);
    StartStore();
    Drain();
    EXPECT_EQ(User().Inventory->GetAmount("no_forced_ads"), 1);
    const auto grants = Calls("grantItemsToUser");
    // A single call shows that just the missing content is given back. The items from
    // HoldSubscriptions() are not among the calls.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->FunctionParameter["reason"], "subscription");
    EXPECT_TRUE(Calls("endSubscription").empty());
}

TEST_F(SubscriptionSyncTest, AFirstStartIsATrialAndALaterStartIsRevenue) {
    StartStore();
    Outcome outcome;
    Buy(kTicket, outcome);
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_TRUE(Purchases().HasSubscription(PurchaseManager::GOLDEN_TICKET_KEY));
    EXPECT_EQ(Analytics("start_trial_subscription"), 1u);
    EXPECT_EQ(Analytics("lt_subscribe"), 0u);
    EXPECT_EQ(Analytics("lt_purchase"), 0u) << "subscriptions report revenue as subscriptions";
    // The purchase above was the first start and counted as the trial. This second start leaves
    // the trial count at 1 and moves lt_subscribe from 0 to 1, while the backend hears of both
    // starts.
    Purchases().StartSubscription(kTicket);
    EXPECT_EQ(Analytics("start_trial_subscription"), 1u);
    EXPECT_EQ(Analytics("lt_subscribe"), 1u);
    Drain();
    EXPECT_EQ(Calls("startSubscription").size(), 2u);
}

TEST_F(SubscriptionSyncTest, InternalTestersSendNoRevenueEvents) {
    // Set before the store starts, so that the whole run counts as internal. The purchases still
    // succeed; what is held back is the analytics.
    Manager().CurrentServerSettings().isInternal = true;
    StartStore();
    Outcome outcome;
    Buy(kGems, outcome);
    Buy(kTicket, outcome);
    // A second start of the ticket, which for an ordinary player would log lt_subscribe.
    Purchases().StartSubscription(kTicket);
    EXPECT_EQ(outcome.successes, 2);
    for (const char* name : {"af_initiated_checkout", "lt_purchase", "start_trial_subscription", "lt_subscribe"}) {
        EXPECT_EQ(Analytics(name), 0u) << name;
    }
}

TEST_F(SubscriptionSyncTest, EachSyncLogsTheRenewalsSinceTheLastOne) {
    Manager().TitleData().InitializeTitleData(
        nullptr,
        {{"configValues", std::string(R"({"subscriptionConfig":[{"subscriptionId":")") + kTicket +
                              R"(","renewalDays":30,"maxRenewalsNotTracked":9}]})"}},
        nullptr);
    // First start and last check are the same moment, so the first sync has the full 65 days to go
    // through. With a renewal every 30 days that makes two, at days 30 and 60; day 90 is still
    // ahead.
    auto record = std::make_shared<SubscriptionData>();
    record->FirstSubscriptionTime = kStart - 65 * Timing::DAY;
    record->LastSubscriptionCheckTime = record->FirstSubscriptionTime;
    // Must be stored before StartStore(), which runs the first sync.
    User().Progress->subData[kTicket] = record;
    StoreReportsTicket(true);
    HoldSubscriptions(true);
    StartStore();
    // The second sync begins where the first one ended and finds no new renewal. If the last check
    // time were not moved forward, the same two would be logged again and the count would be 4.
    Purchases().UpdateSubscriptionItems("purchases_initialized");
    EXPECT_EQ(Analytics("lt_subscribe"), 2u) << "days 30 and 60, once each";
}

}  // namespace
