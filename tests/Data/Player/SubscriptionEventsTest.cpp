/*
 * Checks how SendSubscriptionEvents turns the billing dates that passed since a subscription's
 * last check into announcements. A test marks products as running in the store, passes the
 * subscription configuration as JSON, plants a tracking record in the progress where it needs one,
 * and counts what was announced. The time kStart stands for now, so records are dated backwards
 * from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Utilities/Timing.h"

namespace {

constexpr const char* kTicket = "lt.subscription.goldenticket.monthly";

class SubscriptionEventsTest : public EconomyTest {
protected:
    // The argument is spliced into the text unescaped, so it must itself be a valid JSON array.
    void Configure(const std::string& subscriptions, bool oldRevenueForm = false) {
        Manager().TitleData().InitializeTitleData(
            nullptr,
            {{"configValues", R"({"subscriptionConfig":)" + subscriptions + R"(,"oldRevenueTrackingAndroid":)" +
                                  (oldRevenueForm ? "true" : "false") + "}"}},
            nullptr);
    }

    // A product the store sells, running or not.
    void Sell(const std::string& id, bool running) {
        if (running) {
            Manager().RunInStore(id);
        }
    }

    // A tracking record started `startDay` days before now and last checked `checkDay` days after its start.
    std::shared_ptr<SubscriptionData> Tracked(const std::string& id, std::int64_t startDay, std::int64_t checkDay,
                                              bool trial) {
        // With startDay 125 and checkDay 65 the start lies 125 days before now and the check 60
        // days before now. The progress and the caller share the record, so a test can read what
        // the call changed in it.
        auto record = std::make_shared<SubscriptionData>();
        record->FirstSubscriptionTime = kStart - startDay * Timing::DAY;
        record->LastSubscriptionCheckTime = record->FirstSubscriptionTime + checkDay * Timing::DAY;
        record->IsNewSubscription = trial;
        User().Progress->subData[id] = record;
        return record;
    }

    // The billing dates announced, each of which the store's purchases count and log.
    std::size_t Renewals() { return Announced().Of("SubscriptionBilled").size(); }
};

// Days are counted from the start of the subscription, so nowDay is also its age and is what
// Tracked takes as startDay.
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

// With 30-day renewals the dates fall on days 30, 60, 90 and 120; a check on day 65 and a now of
// day 125 leave two. A trial bills first at its end on day 7, then every 30 days. In the last case
// about 5000 daily dates are due and the cap would allow them all, yet the count stops at 1000.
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
        // Drops the user of the case before, so that its record and dirty state do not leak into
        // this one.
        UserData::RemoveInstance();
        Announced().Clear();
        // Held still, as the fixture holds it: a slow case (a sanitizer build) must not see the server time move.
        engine::RealtimeClockTesting::Set(0.0);
        SetServerTime(kStart);
        Sell(kTicket, true);
        Configure(R"([{"subscriptionId":")" + std::string(kTicket) + R"(","trialDays":)" + std::to_string(c.trialDays) +
                  R"(,"renewalDays":)" + std::to_string(c.renewalDays) + R"(,"maxRenewalsNotTracked":)" +
                  std::to_string(c.maxRenewals) + "}]");
        const auto record = Tracked(kTicket, c.nowDay, c.checkDay, c.trial);
        User().Progress->SendSubscriptionEvents();
        EXPECT_EQ(Renewals(), c.renewals) << c.name;
        EXPECT_EQ(User().Progress->IsUserDataDirty(), c.renewals > 0) << c.name;
        // The check time moves to now even when nothing was billed or the cap cut dates off. In
        // the capped case the second date is therefore not made up for by a later call.
        EXPECT_EQ(record->LastSubscriptionCheckTime, kStart) << c.name;
    }
}

// "off" is passed over because it is not running, and "second" gets no record because the visit
// ends at "first". The new record starts now, so no billing date can have passed yet.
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
    // The product runs and its record is 90 days old, so the missing configuration is all that
    // keeps it quiet: first none at all, then an empty list.
    Tracked(kTicket, 90, 0, false);
    User().Progress->SendSubscriptionEvents();
    Configure("[]");
    User().Progress->SendSubscriptionEvents();
    EXPECT_EQ(Renewals(), 0u);
}

}  // namespace
