/*
 * Checks how event tracks turn into dated runs, and how PurgeOldEventsAndRuns removes runs and
 * events whose time is over. The fixture configures one seasonal and one perpetual event and
 * records the names of the analytics events sent. A test writes saved runs into the player's
 * events section, purges at a chosen time, and compares the runs left, the coins paid, the events
 * sent and the dirty flag. The configuration must be read before the saved runs, since loading
 * drops entries of events it does not know.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventData.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::int64_t kDay = Timing::DAY;
constexpr std::int64_t kHour = Timing::HOUR;
constexpr std::int64_t kSpringStart = 1'709'251'200'000;  // 2024-03-01 00:00 UTC

// "spring" lasts 14 days with a weekly track of two challenges, each paying 10 coins; the perpetual "forever"
// has a daily track of two pools. Completion rewards exist; none can be bought.
class EventsPurgeTest : public EconomyTest {
protected:
    // The configuration is read before the subscription is made, so sent_ starts with what happens
    // after the setup.
    void SetUp() override {
        EconomyTest::SetUp();
        ReadEvents(24);
        analytics_ = AnalyticsEvents::Send().Subscribe(
            [this](std::string_view name, AppsFlyerContent, const AFData&) { sent_.emplace_back(name); });
    }
    // The callback captures this fixture, so the subscription must end before the fixture is
    // destroyed.
    void TearDown() override { AnalyticsEvents::Send().Unsubscribe(analytics_); }

    // The text goes through fmt, so every literal brace is doubled and the single pair {} takes
    // the grace hours. Calling this again replaces the configuration, which lets a test change the
    // grace between cases.
    void ReadEvents(int claimGraceHours) {
        Manager().TitleData().InitializeTitleData(
            nullptr,
            {{"events", fmt::format(R"({{"hoursOfClaimGrace": {}, "rewards": {{
                "weekly": [[{{"CO": 10}}]], "weekly_complete": [[{{"CO": 100}}]], "forever": [[{{"CO": 5}}]]}},
                "events": [
                {{"id": "spring", "duration": 14, "startDate": "2024-03-01T00:00:00Z",
                  "tracks": [{{"id": "weekly", "noBuy": true, "challenges": [[{{"type": "A"}}, {{"type": "B"}}]]}}]}},
                {{"id": "forever", "type": "Perpetual", "duration": 7, "startDate": "2024-03-01T00:00:00Z",
                  "tracks": [{{"id": "daily", "challenges": [[{{"type": "A"}}], [{{"type": "B"}}]]}}]}}]}})",
                                    claimGraceHours)}},
            nullptr);
    }
    EventsData& Events() { return *User().Events; }
    // The spring event with the given runs of its weekly track.
    void SaveSpringRuns(const std::string& runs) {
        Events().FromJson(R"([{"id": "spring", "t": [{"r": )" + runs + "}]}]");
    }
    // Counts the runs in the entry's saved JSON. at(0) throws when no entry is left, so this suits
    // purges that may remove the run but not the event.
    std::size_t SpringRuns() {
        const auto& entry = Events().runningEvents.at(0);
        return entry->Saved["t"][0]["r"].size();
    }
    std::int32_t Coins() { return User().Currency->GetAmount("CO"); }
    int Sent(const std::string& name) const { return static_cast<int>(std::count(sent_.begin(), sent_.end(), name)); }

    std::vector<std::string> sent_;

private:
    engine::Event<std::string_view, const AFData&>::Token analytics_{};
};

// Fourteen days hold two weekly runs, and the single pool of two challenges serves both, hence the
// counts 2 and 2. Challenge rewards are found under the track's id.
TEST_F(EventsPurgeTest, TracksGenerateTheirRunsFromTheEventAndTheRewardTable) {
    const auto spring = EventsConfig::Get("spring");
    ASSERT_NE(spring, nullptr);
    const auto& weekly = *spring->tracks.at(0);
    EXPECT_EQ(weekly.duration, 7) << "a weekly track without its own length";
    EXPECT_EQ(weekly.RunChallengeCounts, (std::vector<std::int32_t>{2, 2}));
    ASSERT_EQ(weekly.ChallengeRewards.size(), 1u);
    EXPECT_EQ(weekly.ChallengeRewards[0]->Amount, 10);
    EXPECT_FALSE(weekly.CanStillBuy()) << "never bought";
    const auto& daily = *EventsConfig::Get("forever")->tracks.at(0);
    EXPECT_EQ(daily.RunChallengeCounts.size(), 2u) << "a perpetual track has a run per pool";
    EXPECT_EQ(daily.CompleteRewards.size(), 1u) << "the event's own entry stands in";

    // The arguments are the occurrence, the track and the run, all counted from 0. Run 1 therefore
    // starts seven days after the event does and ends with it on day 14.
    const auto run = spring->CreateRunInstance(0, 0, 1);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->StartDate, kSpringStart + 7 * kDay);
    EXPECT_EQ(run->EndDate(), kSpringStart + 14 * kDay);
    EXPECT_TRUE(run->IsInPlayablePeriod(run->EndDate())) << "the end itself still counts";
    EXPECT_FALSE(spring->CreateRunInstance(1, 0, 0)) << "no second occurrence";
    EXPECT_FALSE(spring->CreateRunInstance(0, 1, 0)) << "no second track";
    // Runs of a perpetual track take its pools in turn, also backwards: with two pools, run -1
    // uses pool 1.
    EXPECT_EQ(EventsConfig::Get("forever")->CreateRunInstance(0, 0, -1)->ConfigIdx, 1);
}

// One row of the purge table: the saved run and the time go in, and the other fields are what must
// be seen afterwards. Times are offsets in milliseconds from the spring start.
struct PurgeCase {
    const char* name;
    int claimGraceHours;
    const char* run;  // run 0 of the weekly track
    std::int64_t at;  // after the spring start
    bool stays;
    int coinsOwed;
    int runFinishedEvents;
    int challengeFinishedEvents;
};

TEST_F(EventsPurgeTest, ARunPastItsPurgeDateIsRemovedWithWhatItStillOwes) {
    const std::int64_t end = 7 * kDay;
    // The table walks across the end of run 0 on day 7. With nothing to claim the run goes just
    // after its end; with a finished challenge it is still there after 23 hours and gone at
    // exactly 24. A grace of 0 makes the purge date equal the end, which still counts as playable,
    // so the 10 coins are paid there.
    const std::vector<PurgeCase> cases = {
        {"still running", 24, R"({"si": 0, "run": 0, "c": [{"f": true}]})", end - 1, true, 0, 0, 0},
        {"nothing claimable: gone at its end", 24, R"({"si": 0, "run": 0, "c": [{"p": 3}]})", end + 1, false, 0, 1, 2},
        {"claimable: kept through the grace", 24, R"({"si": 0, "run": 0, "c": [{"f": true}]})", end + 23 * kHour, true,
         0, 0, 0},
        {"after the grace a finished challenge owes nothing", 24, R"({"si": 0, "run": 0, "c": [{"f": true}]})",
         end + 24 * kHour, false, 0, 1, 2},
        {"removed while playable, finished challenges are paid", 0,
         R"({"si": 0, "run": 0, "c": [{"f": true}, {"f": true, "c": true}]})", end, false, 10, 1, 1},
        {"a bought run pays every unclaimed challenge", 24,
         R"({"si": 0, "run": 0, "cl": true, "b": true, "c": [{}, {"f": true, "c": true}]})", end + 1, false, 10, 0, 1},
        {"a run that cannot be placed goes without a word", 24, R"({"si": 4, "run": 0, "c": [{"f": true}]})", 0, false,
         0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadEvents(c.claimGraceHours);
        // The grace of this case has to be in place before its run is loaded and purged.
        SaveSpringRuns(std::string("[") + c.run + "]");
        sent_.clear();
        // The player is shared by all rows, so coins are compared as a difference from the amount
        // before this purge.
        const auto coins = Coins();
        const ResourceList granted = Events().PurgeOldEventsAndRuns(kSpringStart + c.at, "login");
        EXPECT_EQ(SpringRuns(), c.stays ? 1u : 0u);
        EXPECT_EQ(Coins(), coins + c.coinsOwed);
        EXPECT_EQ(granted.size(), c.coinsOwed > 0 ? 1u : 0u);
        EXPECT_EQ(Sent("event_run_finished"), c.runFinishedEvents);
        // One event is expected for each challenge not yet claimed, counting configured challenges
        // the save does not list: a run saved with one challenge still reports two.
        EXPECT_EQ(Sent("challenge_finished"), c.challengeFinishedEvents);
        // Dirty is expected when a removal was also reported. The run that cannot be placed
        // disappears without marking the section.
        EXPECT_EQ(Events().IsUserDataDirty(), !c.stays && c.runFinishedEvents + c.challengeFinishedEvents > 0);
        // Gathering clears the dirty flag, so the next row does not inherit it.
        Events().GetJson(true);
    }
}

TEST_F(EventsPurgeTest, OwedRewardsOfSeveralRunsAreGrantedTogetherAsExpired) {
    std::vector<std::string> sources;
    const auto earned = ModelEvents::CurrencyEarned().Subscribe(
        [&](const std::string&, std::int32_t, const std::string& location, const std::string& source) {
            sources.push_back(location + "/" + source);
        });
    // Run 0 has two unclaimed challenges and run 1 has one, so 3 * 10 = 30 coins are owed. On day
    // 15 both runs are past their purge dates, run 1 having ended on day 14.
    SaveSpringRuns(R"([{"si": 0, "run": 0, "cl": true, "b": true, "c": [{}, {}]},
                       {"si": 0, "run": 1, "cl": true, "b": true, "c": [{"f": true}, {"c": true}]}])");
    const ResourceList granted = Events().PurgeOldEventsAndRuns(kSpringStart + 15 * kDay, "login");
    ModelEvents::CurrencyEarned().Unsubscribe(earned);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Amount, 30) << "three unclaimed challenges of bought runs, merged";
    // A single entry shows that the currency was granted in one step. The location is the text
    // handed to the purge, and the source is "expired".
    EXPECT_EQ(sources, (std::vector<std::string>{"login/expired"}));
}

// Spring ends on day 14 and its grace of 24 hours ends on day 15. One hour before that both
// entries stay; at exactly day 15 spring goes, although it had no runs in either purge.
TEST_F(EventsPurgeTest, AnEndedEventLeavesOnceItsRunsAreGoneAndItsGraceIsOverAPerpetualOneNever) {
    Events().FromJson(R"([{"id": "spring", "t": [{"r": []}]}, {"id": "forever", "t": [{"r": []}]}])");
    Events().PurgeOldEventsAndRuns(kSpringStart + 14 * kDay + 23 * kHour, "login");
    EXPECT_EQ(Events().runningEvents.size(), 2u) << "within the grace after the end";
    EXPECT_FALSE(Events().IsUserDataDirty()) << "nothing removed, nothing changed";
    Events().PurgeOldEventsAndRuns(kSpringStart + 15 * kDay, "login");
    ASSERT_EQ(Events().runningEvents.size(), 1u);
    EXPECT_EQ(Events().runningEvents[0]->id, "forever");
}

TEST_F(EventsPurgeTest, AnEventWithRunsLeftStays) {
    // Run 1 covers days 7 to 14 and holds a finished challenge, so two hours after its end it is
    // still waiting to be claimed.
    SaveSpringRuns(R"([{"si": 0, "run": 1, "c": [{"f": true}]}])");
    Events().PurgeOldEventsAndRuns(kSpringStart + 14 * kDay + 2 * kHour, "login");
    EXPECT_EQ(Events().runningEvents.size(), 1u) << "its last run is still in its claim grace";
}

// The duration is in days, and nine million million of them exceed 64 bits when turned into
// milliseconds. The number of runs has to be capped at MaxRuns, or the list of counts would grow
// with the configured length.
TEST_F(EventsPurgeTest, AConfigurationOfFarTooManyRunsIsHeldAtTheLimit) {
    Manager().TitleData().InitializeTitleData(
        nullptr,
        {{"events", R"({"events": [{"id": "huge", "duration": 9000000000000, "startDate": "2024-03-01",
                        "tracks": [{"id": "daily", "challenges": [[{}]]}]}]})"}},
        nullptr);
    EXPECT_EQ(EventsConfig::Get("huge")->tracks.at(0)->RunChallengeCounts.size(),
              static_cast<std::size_t>(EventTrackConfig::MaxRuns));
}

// A challenge whose periodic check always changes it.
class CheckedChallenge : public EventChallengeData {
public:
    // Counting the calls shows whether a challenge was asked at all, which the dirty flag alone
    // could not tell.
    int checks = 0;
    bool DoRegularCheck() override {
        ++checks;
        return true;
    }
};

// The challenges are put into CurrentChallenges directly, so no configuration or saved run takes
// part. The finished one would report a change too if it were asked, so its count must stay 0.
TEST_F(EventsPurgeTest, TheRegularCheckIsOfferedToEveryChallengeNotFinished) {
    const auto open = std::make_shared<CheckedChallenge>();
    const auto finished = std::make_shared<CheckedChallenge>();
    finished->AlreadyFinished = true;
    Events().CurrentChallenges = {open, finished};
    Events().DoRegularCheck();
    EXPECT_EQ(open->checks, 1);
    EXPECT_EQ(finished->checks, 0);
    EXPECT_TRUE(Events().IsUserDataDirty()) << "a check that changed a challenge is saved";
}

}  // namespace
