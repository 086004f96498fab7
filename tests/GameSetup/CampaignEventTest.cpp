/*
 * Checks when a campaign event is sent and how it is remembered. Triggers loads the trigger list
 * as title data, InstalledDaysAgo sets the player's age in days, and the tests write counters
 * straight into the player's statistics before ServicesHandler::SendCampaignEvent compares the
 * two. A sent event is added to campaignEventsSend and marks the statistics dirty, which keeps it
 * from being sent again and gets it saved. The last test reaches the same path through
 * CountPurchaseMade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StatisticsData.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "Utilities/Timing.h"

namespace {

class CampaignEventTest : public BackendEconomyTest {
protected:
    // The table below starts a fresh world per case, with a new backend manager.
    void Triggers(const std::string& json) {
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, {{"eventCampainTriggersConfig", json}},
                                                                   nullptr);
    }
    // Counts back from kStart, the login time the table test sets, so 2 gives an install date
    // exactly two whole days earlier.
    void InstalledDaysAgo(std::int64_t days) { PlayFabManager::Instance().SetInstallDate(kStart - days * Timing::DAY); }
};

struct TriggerCase {
    const char* name;
    // The inner fields of a JSON object without braces, spliced in after "active":true, so it must
    // not start or end with a comma.
    const char* trigger;
    std::int32_t adsWatched;
    std::int32_t purchases;
    std::int32_t xp;
    std::int64_t daysSinceInstall;
    bool fires;
};

// Day limits and thresholds are inclusive: with maxAdDays 2, day 2 fires and day 3 does not, even
// with 9 ads watched; 50 xp fires and 49 does not. A condition without its doOn flag stays off
// however high the counters are. In the last row the purchase condition fails but 60 xp is enough,
// and the day limit left out still admits the install day.
const TriggerCase kTriggerCases[] = {
    {"ads reached in time", R"("doOnAdsWatched":true,"numAdsWatched":3,"maxAdDays":2)", 3, 0, 0, 2, true},
    {"ads too few", R"("doOnAdsWatched":true,"numAdsWatched":3,"maxAdDays":2)", 2, 0, 0, 0, false},
    {"ads too late", R"("doOnAdsWatched":true,"numAdsWatched":3,"maxAdDays":2)", 9, 0, 0, 3, false},
    {"ads switched off", R"("numAdsWatched":0,"maxAdDays":9)", 9, 9, 9, 0, false},
    {"a purchase in time", R"("doOnPurchase":true,"maxPurchaseDays":7)", 0, 1, 0, 7, true},
    {"no purchase", R"("doOnPurchase":true,"maxPurchaseDays":7)", 0, 0, 0, 0, false},
    {"xp reached in time", R"("doOnVizurXp":true,"minVizurXp":50,"maxVizurXpdays":1)", 0, 0, 50, 1, true},
    {"xp short", R"("doOnVizurXp":true,"minVizurXp":50,"maxVizurXpdays":1)", 0, 0, 49, 0, false},
    {"any enabled condition", R"("doOnPurchase":true,"doOnVizurXp":true,"minVizurXp":50)", 0, 0, 60, 0, true},
};

TEST_F(CampaignEventTest, ATriggerFiresWhenAnyEnabledConditionHoldsWithinItsDays) {
    for (const auto& c : kTriggerCases) {
        engine::StaticState::ResetAll();
        // The reset discards the earlier manager, so a new one must exist before Triggers and
        // InstalledDaysAgo reach for the instance.
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(kStart);
        Triggers(std::string(R"([{"eventId":"camp","active":true,)") + c.trigger + "}]");
        InstalledDaysAgo(c.daysSinceInstall);
        User().Stats->numAdsWatched = c.adsWatched;
        User().Stats->numPurchasesMade = c.purchases;
        User().SoftCurrency->Get("xp")->Balance = c.xp;
        ServicesHandler::SendCampaignEvent();
        EXPECT_EQ(EventNames(), c.fires ? std::vector<std::string>{"camp"} : std::vector<std::string>{}) << c.name;
        // Writing the counters directly does not mark the statistics dirty, so the flag here
        // reflects the sent event alone.
        EXPECT_EQ(StatisticsData::IsDirty(), c.fires) << c.name;
    }
}

TEST_F(CampaignEventTest, EachEventIsSentOncePerPlayerAndInactiveTriggersNever) {
    Triggers(R"([{"eventId":"off","active":false,"doOnPurchase":true,"maxPurchaseDays":9},
                 {"eventId":"buyer","active":true,"doOnPurchase":true,"maxPurchaseDays":9},
                 {"eventId":"early","active":true,"doOnPurchase":true,"maxPurchaseDays":9}])");
    InstalledDaysAgo(0);
    // Stands for an event sent in an earlier session: its condition holds, yet the stored name
    // keeps it back.
    User().Stats->campaignEventsSend = {"early"};
    User().Stats->numPurchasesMade = 1;
    ServicesHandler::SendCampaignEvent();
    ServicesHandler::SendCampaignEvent();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"buyer"}));
    EXPECT_EQ(User().Stats->campaignEventsSend, (std::vector<std::string>{"early", "buyer"}));
}

TEST_F(CampaignEventTest, DaysSinceInstallAreWholeDays) {
    // One millisecond short of a full day still counts as day 0; the next millisecond completes
    // it.
    Manager().SetInstallDate(kStart - Timing::DAY + 1);
    EXPECT_EQ(Manager().GetDaysSinceInstall(), 0);
    AdvanceMs(1);
    EXPECT_EQ(Manager().GetDaysSinceInstall(), 1);
}

TEST_F(CampaignEventTest, ACountedPurchaseFiresItsCampaignEventAndIsSaved) {
    Triggers(R"([{"eventId":"first_buy","active":true,"doOnPurchase":true}])");
    InstalledDaysAgo(0);
    // Calls recorded so far are left out of the count, so the check below means that the purchase
    // and its event share a single call.
    const std::size_t before = CloudCallRecorder::Calls().size();
    User().CountPurchaseMade();
    EXPECT_EQ(User().Stats->numPurchasesMade, 1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"first_buy"}));
    ASSERT_EQ(CloudCallRecorder::Calls().size(), before + 1);
    EXPECT_EQ(CloudCallRecorder::Calls().back().functionName, "softCurrencyChanged");
    // An exact text match: only the two changed statistics are sent, and the event name is already
    // among them because the event fires before the save.
    EXPECT_EQ(CloudCallRecorder::Calls().back().parameters["stats"],
              R"({"campaignEventsSend":["first_buy"],"numPurchasesMade":1})");
    EXPECT_NE(StatisticsData::TitleDataFlag(), 0) << "dirty until the backend has accepted the call";
}

}  // namespace
