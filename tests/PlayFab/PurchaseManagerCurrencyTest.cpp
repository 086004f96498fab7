/*
 * Buys catalogue items with virtual currency through PurchaseManager and checks what the buyer is
 * told against what the backend holds afterwards. A test starts a purchase, pumps answers until
 * PurchaseInProgress() turns false, then compares the recorded callbacks with the backend's
 * balances. A positive price goes to a purchase that takes the currency and hands over the item in
 * one step; a null, zero or negative price goes to the grantItemsToUser call instead. The manager
 * is a shared instance that runs one purchase at a time, so a purchase has to end before the next
 * can start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "BuyerHeard.h"
#include "Data/Economy/Resource.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PurchaseManager.h"

namespace {

using sdk::playfab::BackendFault;

constexpr const char* kFrame = "golden_frame";
constexpr const char* kHat = "free_hat";

// A signed-in player whose backend catalogue sells the frame for 30 diamonds and the hat for nothing, in
// process and over loopback.
class PurchaseCurrencyTest : public BackendTest, public ::testing::WithParamInterface<Transport> {
protected:
    using Outcome = BuyerHeard;

    // The order matters: the catalogue file has to exist before UseContent and UseTransport are
    // pointed at its folder, and the player signs in once the transport is chosen.
    void SetUp() override {
        BackendTest::SetUp();
        const auto content = host_.DataPath() / "content";
        std::filesystem::create_directories(content);
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before anything reads the file. The hat has no price entry at all, which differs from a
        // price of 0.
        std::ofstream(content / "catalog") << R"([{"ItemId":"golden_frame","ItemClass":"Frame","VirtualCurrencyPrices":{"DI":30}},
                                                 {"ItemId":"free_hat","ItemClass":"Hat"}])";
        sdk::playfab::PlayFabClientTesting::UseContent(content);
        UseTransport(GetParam(), content);
        SignIn();
        AddToCatalog(Item(kFrame, "Frame"));
        AddToCatalog(Item(kHat, "Hat"));
    }

    // Calls the backend object directly with the player's session ticket, so this grant does not
    // appear in Sent(). GrantCalls() can therefore be 0 after GiveDiamonds(50). It needs a
    // signed-in player.
    void GiveDiamonds(std::int64_t amount) {
        sdk::playfab::ExecuteFunctionRequest grant;
        grant.FunctionName = "grantItemsToUser";
        grant.FunctionParameter = {{"rewards", {{{"DI", amount}}}}};
        grant.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
        ASSERT_TRUE(std::holds_alternative<sdk::playfab::ExecuteFunctionResult>(Backend().ExecuteFunction(grant, {})));
    }

    // Returns without waiting for an answer, so a test can look at the purchase while it still
    // runs.
    void Start(const std::string& itemId, ResourcePtr price, Outcome& outcome) {
        Purchases().BuyItemWithVirtualCurrency(itemId, std::move(price), outcome.Success(), outcome.Failure());
    }

    // Waits on the manager rather than on this outcome: if the purchase is refused because another
    // one runs, the loop still carries that other one to its end. The limit of 5000 rounds turns a
    // purchase that never ends into a failed expectation instead of an endless loop.
    void Buy(const std::string& itemId, ResourcePtr price, Outcome& outcome) {
        Start(itemId, std::move(price), outcome);
        for (int wait = 0; wait < 5000 && Purchases().PurchaseInProgress(); ++wait) {
            WaitForAnswer();
        }
        Drain();
    }

    static ResourcePtr Diamonds(std::int32_t amount) { return Resource::Make(ResType::Currency, amount, "DI"); }
    static PurchaseManager& Purchases() { return PurchaseManager::Instance(); }
    // Reads the backend's own balance, for a currency code and an item id alike, so the
    // expectations do not depend on what the client believes.
    std::int64_t Held(const std::string& id) { return Backend().Balance(PlayerId(), id); }

    static std::size_t GrantCalls() {
        std::size_t count = 0;
        for (const auto& request : Sent()) {
            count += request.FunctionName == "grantItemsToUser" ? 1 : 0;
        }
        return count;
    }
};

INSTANTIATE_TEST_SUITE_P(Transports, PurchaseCurrencyTest, ::testing::Values(Transport::InProcess, Transport::Loopback),
                         TransportName);

TEST_P(PurchaseCurrencyTest, TheBackendTakesThePriceAndGrantsTheItemTogether) {
    GiveDiamonds(50);
    Outcome outcome;
    Buy(kFrame, Diamonds(30), outcome);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_FALSE(Purchases().PurchaseInProgress());
    // 50 given less the price of 30 leaves 20; a price taken twice would not.
    EXPECT_EQ(Held("DI"), 20);
    EXPECT_EQ(Held(kFrame), 1);
    EXPECT_EQ(GrantCalls(), 0u) << "a priced item is bought, never granted";
}

TEST_P(PurchaseCurrencyTest, ARefusedPurchaseChangesNothingAndTellsTheBuyerWhy) {
    struct Case {
        const char* what;
        const char* itemId;
        ResourcePtr price;
        LVPurchaseFailureReason reason;
    };
    const Case cases[] = {
        {"more than the balance", kFrame, Diamonds(30), LVPurchaseFailureReason::InsufficientFunds},
        {"a price the catalogue no longer asks", kFrame, Diamonds(25), LVPurchaseFailureReason::UnspecifiedServerError},
        {"a currency the item is not sold for", kFrame, Resource::Make(ResType::Currency, 30, "CO"),
         LVPurchaseFailureReason::UnspecifiedServerError},
        {"a price without a currency is coins", kFrame, Resource::Make(ResType::Currency, 30, ""),
         LVPurchaseFailureReason::UnspecifiedServerError},
        {"an item the catalogue does not hold", "unknown_item", Diamonds(30),
         LVPurchaseFailureReason::UnspecifiedServerError},
    };
    // 10 diamonds are fewer than any diamond price in the table, yet just the first case reports
    // InsufficientFunds. An offer of 25 is also beyond the balance but ends as
    // UnspecifiedServerError, so a wrong price is reported ahead of missing funds.
    GiveDiamonds(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        Buy(c.itemId, c.price, outcome);
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.failures, std::vector<LVPurchaseFailureReason>{c.reason});
        EXPECT_FALSE(Purchases().PurchaseInProgress());
        EXPECT_EQ(Held("DI"), 10);
        EXPECT_EQ(Held(c.itemId), 0);
    }
}

TEST_P(PurchaseCurrencyTest, AnItemWithoutAPriceIsGrantedThroughTheGrantCall) {
    const ResourcePtr prices[] = {nullptr, Diamonds(0), Diamonds(-5)};
    std::int64_t granted = 0;
    for (const ResourcePtr& price : prices) {
        // A null price has no Amount to print, so 999 stands for it in the trace.
        SCOPED_TRACE(price ? price->Amount : 999);
        Outcome outcome;
        Buy(kHat, price, outcome);
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_TRUE(outcome.failures.empty());
        EXPECT_FALSE(Purchases().PurchaseInProgress());
        // The player keeps the hats from earlier rounds, so the expected count runs 1, 2, 3.
        EXPECT_EQ(Held(kHat), ++granted);
    }
    // Stops the test here if a call is missing, because back() on the next line needs at least one
    // sent request.
    ASSERT_EQ(GrantCalls(), 3u);
    EXPECT_EQ(Sent().back().FunctionParameter["reason"], "currency");
    EXPECT_EQ(Held("DI"), 0);
}

// The queue tries a grant again after a failure that may pass; only its last answer ends the purchase.
TEST_P(PurchaseCurrencyTest, AGrantTriedAgainSucceedsOnceAndAGrantGivenUpFailsOnce) {
    // One failure is queued, so the second attempt gets through. The buyer must hear a single
    // success and no trace of the first attempt.
    Faults().FailNext(1, BackendFault::WithError(1123, 503, "ServiceUnavailable"));
    Outcome retried;
    Buy(kHat, nullptr, retried);
    EXPECT_EQ(retried.successes, 1);
    EXPECT_TRUE(retried.failures.empty());
    EXPECT_EQ(Held(kHat), 1);

    // This error must not be tried again: with one failure queued, a second attempt would succeed
    // and raise the hats from 1 to 2.
    Faults().FailNext(1, BackendFault::WithError(1110, 500, "InternalServerError"));
    Outcome refused;
    Buy(kHat, nullptr, refused);
    EXPECT_EQ(refused.successes, 0);
    EXPECT_EQ(refused.failures, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::UnspecifiedServerError});
    EXPECT_FALSE(Purchases().PurchaseInProgress());
    EXPECT_EQ(Held(kHat), 1);
}

TEST_P(PurchaseCurrencyTest, ASecondPurchaseWhileOneRunsIsRefusedAtOnce) {
    GiveDiamonds(100);
    Outcome first;
    Outcome second;
    Start(kFrame, Diamonds(30), first);
    EXPECT_TRUE(Purchases().PurchaseInProgress());
    Start(kFrame, Diamonds(30), second);
    // Checked before any answer is waited for, so the refusal has to come from within the call
    // itself.
    EXPECT_EQ(second.failures, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::ExistingPurchasePending});
    // A third attempt, also refused, adds the second entry to the failures. The waiting inside
    // Buy() then finishes the first purchase, which takes 30 from 100 and leaves 70.
    Buy(kHat, nullptr, second);
    EXPECT_EQ(second.failures.size(), 2u) << "refused while the first still runs";
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(Held("DI"), 70);
}

// Losing the sign-in must still end the purchase: if it stayed in progress, later purchases would
// be refused as ExistingPurchasePending.
TEST_P(PurchaseCurrencyTest, WithoutASignInThePurchaseFailsAndEnds) {
    sdk::playfab::PlayFabClient::ForgetAllCredentials();
    Outcome outcome;
    Buy(kFrame, Diamonds(30), outcome);
    EXPECT_EQ(outcome.failures, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::UnspecifiedServerError});
    EXPECT_FALSE(Purchases().PurchaseInProgress());
}

}  // namespace
