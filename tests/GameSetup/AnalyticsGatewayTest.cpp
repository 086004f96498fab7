/*
 * Checks how game events are filled with the player's context, cut to size and sent on to the
 * attribution SDK and, when asked, to the backend. An event's data is an ordered list of named
 * values that ServicesHandler extends, filters by the event's configuration and turns into text.
 * The tests read the results from the analytics log and from the backend's request queue. The
 * fixture signs nobody in by itself, so a test about the backend copy has to do that and turn the
 * copies on. The last part covers the one-line summaries shown to testers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/ProgressData.h"
#include "GameSetup/AnalyticsTesterLine.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/BackendFixture.h"
#include "Utilities/Timing.h"

namespace {

using sdk::analytics::LoggedEvent;

// The events that reached the attribution SDK, as text pairs.
std::vector<LoggedEvent> AttributionEvents() {
    std::vector<LoggedEvent> events;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.service == sdk::analytics::Service::Attribution) {
            events.push_back(event);
        }
    }
    return events;
}

// A missing key gives a marker of its own, so it cannot be confused with an empty value. A value
// that is not text makes std::get throw, so reading through this helper also checks that the SDK
// was given text.
std::string Text(const LoggedEvent& event, const std::string& key) {
    const auto found = event.parameters.find(key);
    return found == event.parameters.end() ? "<absent>" : std::get<std::string>(found->second);
}

class AnalyticsGatewayTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        User().PlayFabId = "PF1";
        User().IsInitialized = true;
        User().Progress->SetLevelCounter(12);
        User().Progress->SetTaskCounter(4);
        User().Progress->SetTotalDistance(345);
        // The install date lies three days before the test's start time, which is where the
        // expected time since install comes from.
        Manager().SetInstallDate(kStart - 3 * Timing::DAY);
    }

    static void Configure(const char* eventName, BIEventConfig config) {
        auto& titleData = PlayFabManager::Instance().TitleData();
        // The title data is created only when there is none, so a second call adds its event
        // beside the earlier ones and does not wipe them.
        if (titleData.ServerTitleData == nullptr) {
            titleData.ServerTitleData = std::make_shared<ServerTitleData>();
        }
        titleData.ServerTitleData->bi[eventName] = std::move(config);
    }

    static AFData Numbered(int count, const char* prefix = "field") {
        AFData data;
        for (int i = 0; i < count; ++i) {
            data[prefix + std::to_string(i)] = std::int64_t{i};
        }
        return data;
    }

    static bool Queued(const std::string& name) {
        for (const auto& request : Queue().Requests()) {
            if (request->Name == name) {
                return true;
            }
        }
        return false;
    }

    // The keys come out in the order in which the data holds them, so the tests that compare whole
    // lists also check the order in which fields were added.
    static std::vector<std::string> Keys(const AFData& data) {
        std::vector<std::string> keys;
        for (const auto& entry : data) {
            keys.push_back(entry.first);
        }
        return keys;
    }
};

struct TextCase {
    sdk::analytics::ParameterValue value;
    const char* text;
};

TEST_F(AnalyticsGatewayTest, ValuesReachTheAttributionSdkInTheirTextForms) {
    // Fractions are written with two decimals, so 2 / 3 becomes "0.67". Whole numbers keep all
    // their digits, and a value that is not set becomes the word "null".
    const TextCase cases[] = {
        {1.5, "1.50"},       {2.0 / 3.0, "0.67"},    {-0.25, "-0.25"},
        {true, "true"},      {false, "false"},       {std::int64_t{42}, "42"},
        {std::int64_t{-3'000'000'000}, "-3000000000"}, {std::string("crossword"), "crossword"},
        {std::monostate{}, "null"},
    };
    for (const auto& c : cases) {
        AFData data;
        data["value"] = c.value;
        EXPECT_EQ(ServicesHandler::ToTextPairs(data).at("value"), c.text) << c.text;
    }
    AFData data;
    data["ratio"] = 1.5;
    ServicesHandler::SendAppsFlyerEvent("texts", data, true);
    ASSERT_EQ(AttributionEvents().size(), 1u);
    EXPECT_EQ(Text(AttributionEvents()[0], "ratio"), "1.50");
}

TEST_F(AnalyticsGatewayTest, EveryEventCarriesThePlayerContextItAsksFor) {
    ServicesHandler::SendAppsFlyerEvent("level_won", AppsFlyerContent::All, AFData{});
    ServicesHandler::SendAppsFlyerEvent("app_launched", AppsFlyerContent::None, AFData{});
    const auto events = AttributionEvents();
    ASSERT_EQ(events.size(), 2u);
    const LoggedEvent& full = events[0];
    EXPECT_EQ(Text(full, "level"), "12");
    EXPECT_EQ(Text(full, "task_number"), "4");
    EXPECT_EQ(Text(full, "total_distance"), "345");
    EXPECT_EQ(Text(full, "gem_balance"), "345");
    EXPECT_EQ(Text(full, "playfab_id"), "PF1");
    EXPECT_EQ(Text(full, "time_since_install"), std::to_string(3 * Timing::DAY));
    EXPECT_EQ(Text(full, "hint5_balance"), "0");
    EXPECT_EQ(Text(full, "internal"), "<absent>");
    const LoggedEvent& bare = events[1];
    // Even an event that asks for no context carries the level and the player's id. The counters
    // and balances are what the request decides.
    EXPECT_EQ(Text(bare, "level"), "12");
    EXPECT_EQ(Text(bare, "task_number"), "<absent>");
    EXPECT_EQ(Text(bare, "gem_balance"), "<absent>");
    EXPECT_EQ(Text(bare, "playfab_id"), "PF1");
}

TEST_F(AnalyticsGatewayTest, AnInstallDateCenturiesBackGivesNoTimeSinceInstall) {
    // The limit is a hundred years of 365 days: 100 * 365 * 86,400,000 = 3,153,600,000,000 ms. One
    // millisecond less is still reported, and the limit itself is not.
    const struct {
        std::int64_t millisecondsBack;
        bool present;
    } cases[] = {{3'153'599'999'999, true}, {3'153'600'000'000, false}};
    for (const auto& c : cases) {
        Manager().SetInstallDate(kStart - c.millisecondsBack);
        const AFData data = ServicesHandler::CreateEventData(AppsFlyerContent::PlayFab, AFData{});
        EXPECT_EQ(data.count("time_since_install") == 1, c.present) << c.millisecondsBack;
    }
}

TEST_F(AnalyticsGatewayTest, WithoutABackendManagerOnlyThePlayersIdIsAdded) {
    // With the manager gone, its level, balances and install date cannot be had, and the event
    // must still be built without them.
    PlayFabManager::RemoveInstance();
    AFData data;
    data["own"] = std::string("value");
    const AFData sent = ServicesHandler::CreateEventData(AppsFlyerContent::NoBalance, data);
    EXPECT_EQ(Keys(sent), (std::vector<std::string>{"own", "playfab_id"}));
}

TEST_F(AnalyticsGatewayTest, ADisabledEventGetsNoContextAndGoesNowhere) {
    // The player is signed in and the backend copies are on, so if nothing is queued the reason is
    // the disabled event and not a missing condition.
    SignIn();
    ServicesHandler::SetShouldSendPlaystreamEvents(true);
    Configure("noisy", BIEventConfig{true, {}});
    AFData data;
    data["own"] = std::int64_t{1};
    EXPECT_EQ(Keys(ServicesHandler::CreateEventData("noisy", AppsFlyerContent::NoBalance, data)),
              (std::vector<std::string>{"own"}));
    // Both ways of sending are tried, the one that adds context and the one that takes the data as
    // it is, because each has to respect the switch.
    ServicesHandler::SendAppsFlyerEvent("noisy", AppsFlyerContent::NoBalance, data);
    ServicesHandler::SendAppsFlyerEvent("noisy", data, true);
    EXPECT_TRUE(AttributionEvents().empty());
    EXPECT_FALSE(Queued("noisy"));
}

TEST_F(AnalyticsGatewayTest, AConfiguredFieldListGetsTheWholeContextThenKeepsItsFieldsAndTheIds) {
    // The event asks for no context, yet the gem balance arrives: a field list makes the whole
    // context be gathered first and then filtered. "dropped" goes because it is not listed, while
    // "global_id" and "playfab_id" stay without being listed.
    Configure("picked", BIEventConfig{false, {"gem_balance", "own"}});
    AFData data;
    data["own"] = std::int64_t{1};
    data["dropped"] = std::int64_t{2};
    data["global_id"] = std::string("G1");
    ServicesHandler::SendAppsFlyerEvent("picked", AppsFlyerContent::None, data);
    host_.Advance(1.0f);
    ASSERT_EQ(AttributionEvents().size(), 1u);
    EXPECT_EQ(Keys(AttributionEvents()[0].parameters),
              (std::vector<std::string>{"own", "global_id", "playfab_id", "gem_balance"}));
}

TEST_F(AnalyticsGatewayTest, TheBackendCopyLosesTheLeastUsefulContextFirst) {
    // 47 numbered fields and six named ones make 53, three over the limit of 50. The three that go
    // are context fields, chosen by their usefulness and not by their place in the data, so
    // "level" stays although it was added before them.
    AFData data = Numbered(47);
    data["level"] = std::int64_t{1};
    data["old_landmark"] = std::string("lm1");
    data["is_travel_task"] = true;
    data["playfab_id"] = std::string("PF1");
    data["flow_type"] = std::string("regular");
    data["global_id"] = std::string("G1");
    ASSERT_EQ(data.size(), 53u);
    const AFData reduced = ServicesHandler::DataForPlayFab("cut", data);
    ASSERT_EQ(reduced.size(), 50u);
    for (const char* lost : {"flow_type", "is_travel_task", "old_landmark"}) {
        EXPECT_EQ(reduced.count(lost), 0u) << lost;
    }
    EXPECT_EQ(reduced.count("level"), 1u);

    // With no context fields left to give up, the earliest others go, never the player's ids.
    AFData plain;
    // The id and 51 numbered fields make 52, so two must go. The id stands first and is passed
    // over, and field0 and field1 are taken.
    plain["playfab_id"] = std::string("PF1");
    for (const auto& entry : Numbered(51)) {
        plain.insert(entry);
    }
    const AFData cut = ServicesHandler::ReduceData("cut", plain, 50);
    EXPECT_EQ(Keys(cut).front(), "playfab_id");
    EXPECT_EQ(cut.count("field0"), 0u);
    EXPECT_EQ(cut.count("field1"), 0u);
    EXPECT_EQ(cut.count("field2"), 1u);

    AFData ids;
    ids["playfab_id"] = std::string("PF1");
    ids["global_id"] = std::string("G1");
    ids["other"] = std::int64_t{1};
    // The ids win over the limit: with room for one field, "other" is dropped and both ids remain,
    // so the result can be longer than was asked. Data that is exactly at the limit comes back
    // unchanged.
    EXPECT_EQ(Keys(ServicesHandler::ReduceData("cut", ids, 1)), (std::vector<std::string>{"playfab_id", "global_id"}));
    EXPECT_EQ(ServicesHandler::ReduceData("cut", Numbered(50), 50), Numbered(50));
}

TEST_F(AnalyticsGatewayTest, AddedParametersStopAtFiftyButKnownKeysStillChange) {
    // The data is full at 50, so a new name is refused. Changing field3 does not make the data
    // longer and still works.
    AFData data = Numbered(50);
    ServicesHandler::AddEventParameter(data, "late", std::int64_t{1});
    ServicesHandler::AddEventParameter(data, "field3", std::int64_t{99});
    EXPECT_EQ(data.count("late"), 0u);
    EXPECT_EQ(std::get<std::int64_t>(data.at("field3")), 99);
}

TEST_F(AnalyticsGatewayTest, EventsOfOneFrameAreSpacedATenthOfASecondApart) {
    ServicesHandler::CreateInstance();
    host_.Advance(1.0f);  // what the hub's own start reports has left
    // Creating the hub may report events of its own, so the counts below are measured from here
    // and not from zero.
    const std::size_t atStart = AttributionEvents().size();
    for (const char* name : {"first", "second", "third"}) {
        ServicesHandler::SendAppsFlyerEvent(name, AFData{}, false);
    }
    EXPECT_EQ(ServicesHandler::EventCounter(), 3);
    std::vector<std::size_t> delivered;
    // The count is taken before each step of 0.1 s, so the list starts with nothing delivered and
    // grows by one event a step. After the third event the counter of waiting events is back at
    // zero.
    for (int step = 0; step < 4; ++step) {
        delivered.push_back(AttributionEvents().size());
        host_.Advance(0.1f);
    }
    EXPECT_EQ(delivered, (std::vector<std::size_t>{atStart, atStart + 1, atStart + 2, atStart + 3}));
    EXPECT_EQ(ServicesHandler::EventCounter(), 0);

    // Only an event that asks for it and finds none waiting goes out at once.
    ServicesHandler::SendAppsFlyerEvent("at_once", AFData{}, true);
    EXPECT_EQ(AttributionEvents().back().name, "at_once");
    ServicesHandler::SendAppsFlyerEvent("queued", AFData{}, false);
    // This event asks to go at once but finds "queued" still waiting, so it lines up behind it and
    // the order is kept. The 0.25 s below cover both waits of a tenth of a second.
    ServicesHandler::SendAppsFlyerEvent("waits_too", AFData{}, true);
    EXPECT_EQ(AttributionEvents().back().name, "at_once");
    host_.Advance(0.25f);
    EXPECT_EQ(AttributionEvents().back().name, "waits_too");
}

TEST_F(AnalyticsGatewayTest, TheBackendGetsACopyCutToFiftyFieldsOnlyWhenAsked) {
    SignIn();
    // The player is signed in here too, so the missing copy is down to the switch alone, which is
    // turned on in the next step.
    ServicesHandler::SendAppsFlyerEvent("not_copied", Numbered(3), true);
    EXPECT_FALSE(Queued("not_copied"));
    ServicesHandler::SetShouldSendPlaystreamEvents(true);
    // 52 numbered fields and "flow_type" make 53. The backend's copy loses three of them,
    // "flow_type" among them, while the attribution event is not cut and still carries it.
    AFData data = Numbered(52);
    data["flow_type"] = std::string("regular");
    ServicesHandler::SendAppsFlyerEvent("copied", data, true);
    ASSERT_TRUE(Queued("copied"));
    const auto& request = *Queue().Requests().back();
    EXPECT_EQ(request.Name, "copied");
    EXPECT_EQ(request.Params.size(), 50u);
    EXPECT_FALSE(request.Params.contains("flow_type"));
    EXPECT_EQ(Text(AttributionEvents().back(), "flow_type"), "regular");
}

TEST_F(AnalyticsGatewayTest, SegmentsAndTheConfiguredVariantAreListedJoinedThenOneByOne) {
    AFData data;
    // With no segments and no configured variant, both calls give back nothing.
    EXPECT_TRUE(ServicesHandler::SetSegmentsToData(data).empty());
    EXPECT_TRUE(ServicesHandler::SetVariantsToData(data).empty());
    PlayFabSegments::UserSegments() = {"payers", "week1"};
    auto values = std::make_shared<ConfigValues>();
    values->variant = std::string("blue");
    Manager().TitleData().SetConfigValues(values);
    ServicesHandler::SetSegmentsToData(data);
    ServicesHandler::SetVariantsToData(data);
    // The joined list comes first and then one field for each segment, numbered from one, so
    // "segment2" is "week1". The variant follows because its call was made second.
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"segments", "segment1", "segment2", "config_variant"}));
    EXPECT_EQ(std::get<std::string>(data.at("segments")), "payers,week1");
    EXPECT_EQ(std::get<std::string>(data.at("segment2")), "week1");
    EXPECT_EQ(std::get<std::string>(data.at("config_variant")), "blue");
}

struct LineCase {
    const char* event;
    AFData data;
    const char* line;
};

// Builds the data in the order written, which lets a test case state its event in a single
// expression.
AFData Values(std::initializer_list<std::pair<const char*, sdk::analytics::ParameterValue>> values) {
    AFData data;
    for (const auto& [key, value] : values) {
        data[key] = value;
    }
    return data;
}

TEST(AnalyticsTesterLineTest, EventsWithASummaryShowTheirValuesTheRestOnlyTheirName) {
    // A price of zero reads "FREE" and needs no currency, while 5 DI is shown as "-5 DI". The ad
    // row leaves out a value, and its line ends after "@ " without failing. The last row has data
    // but no summary of its own, so only its name is shown.
    const LineCase cases[] = {
        {"letter_upgrade", Values({{"letter", std::string("A")}, {"value_new", std::string("B")},
                                   {"coins_spend", std::int64_t{30}}}),
         "letter_upgrade: A => B (for 30 coins)"},
        {"shop_item_bought", Values({{"pay_amount", std::int64_t{5}}, {"pay_currency", std::string("DI")},
                                     {"item_id", std::string("hat")}}),
         "shop_item_bought: -5 DI for hat"},
        {"shop_item_bought", Values({{"pay_amount", std::int64_t{0}}, {"item_id", std::string("hat")}}),
         "shop_item_bought: FREE hat"},
        {"video_ad_closed", Values({{"placement", std::string("hint")}, {"revenue", 0.25}}),
         "video_ad_closed: hint +$0.25 @ "},
        {"task_finished", Values({{"task_id", std::string("lm1_2")}, {"method", std::string("played_level")}}),
         "task_finished: lm1_2 (played_level)"},
        {"item_granted", Values({{"item", std::string("hat")}}), "item_granted: + hat"},
        {"breadcrumb", Values({{"breadcrumb_name", std::string("app_launch_2")}}), "breadcrumb: app_launch_2"},
        {"word_made", Values({{"word", std::string("ring")}}), "word_made"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(AnalyticsTesterLine(c.event, c.data), c.line);
    }
}

TEST_F(AnalyticsGatewayTest, TestersSeeEveryEventsLineWhileTheServerSwitchIsOnDisabledOnesToo) {
    std::vector<std::string> shown;
    // The callback is shared static state and holds a reference to the local list. It is set back
    // to null before the test ends, or a later event would write to a list that no longer exists.
    ServicesHandler::ShowTesterLine() = [&shown](const std::string& line) { shown.push_back(line); };
    Configure("noisy", BIEventConfig{true, {}});
    // This one is sent while the server's switch is still off and must leave no line, so "noisy"
    // appears once in the list and not twice.
    ServicesHandler::SendAppsFlyerEvent("noisy", AFData{}, true);
    Manager().CurrentServerSettings().visualBIEvents = true;
    ServicesHandler::SendAppsFlyerEvent("noisy", AFData{}, true);
    ServicesHandler::SendAppsFlyerEvent("level_started", Values({{"level_name", std::string("lvl_3")}}), true);
    ServicesHandler::ShowTesterLine() = nullptr;
    EXPECT_EQ(shown, (std::vector<std::string>{"noisy", "level_started: lvl_3"}));
    // Testers see the line of a disabled event, but the event itself still goes nowhere: of the
    // three sent, only "level_started" reached the SDK.
    EXPECT_EQ(AttributionEvents().size(), 1u);
}

}  // namespace
