/*
 * Checks how the events section of the title data becomes event configurations and what those
 * answer about time. The first tests call the date parser and the schedule directly, with no host
 * or world. The others load JSON into a ModelWorld's title data and look events up by id through
 * static calls, so each Load decides what the later lookups see. Times are UTC milliseconds since
 * 1970 throughout.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Economy/UserInventory.h"
#include "Data/ModelWorld.h"
#include "Data/Player/UserData.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsManager.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::int64_t kMarch5At7 = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

// An offset is taken off to reach UTC: 08:30 at +01:30 is 07:00, and 05:00 at -0200 is 07:00 as
// well. A text without an offset counts as UTC, and one without a time means midnight. Fractions
// are cut to milliseconds, not rounded, so .1239 adds 123. Dates before 1970 come out negative.
TEST(EventDateTimeTest, DateTimeTextsAsTheConfigurationWritesThem) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"2024-03-05T07:00:00Z", kMarch5At7},
        {"2024-03-05 07:00:00", kMarch5At7},
        {"2024-03-05T07:00", kMarch5At7},
        {"2024-03-05T07:00:00.25", kMarch5At7 + 250},
        {"2024-03-05T07:00:00.1239", kMarch5At7 + 123},
        {"2024-03-05T08:30:00+01:30", kMarch5At7},
        {"2024-03-05T05:00:00-0200", kMarch5At7},
        {"2024-03-05", kMarch5At7 - 7 * Timing::HOUR},
        {"1969-12-31T23:59:59Z", -1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventConfig::ParseDateTime(c.text), c.expected) << c.text;
    }
}

// The parser has to take the whole text and check the calendar: February 30, month 13, hour 24, a
// dot with no digits after it, trailing letters and one-digit months all throw.
TEST(EventDateTimeTest, TextsThatAreNoDateTimeAreRefused) {
    for (const char* text : {"", "soon", "2024-02-30", "2024-13-01", "2024-03-05T24:00", "2024-03-05T07:00:00.",
                             "2024-03-05T07:00:00Zulu", "2024-3-5", "2024-03-05X07:00"}) {
        EXPECT_THROW(EventConfig::ParseDateTime(text), serial::Error) << text;
    }
}

// Halfway is measured from the end of one occurrence to the start of the next. The first runs from
// day 0 to day 2 and the next starts on day 10, so the switch comes at (2 + 10) / 2 = day 6; the
// following one comes at (12 + 20) / 2 = day 16. Before the first start the first date is current,
// and after the last start the last one stays current.
TEST(EventScheduleTest, AnOccurrenceStaysCurrentUntilHalfwayToTheNextStart) {
    EventConfig event;
    event.duration = 2;
    event.StartDates = {0, 10 * Timing::DAY, 20 * Timing::DAY};
    struct Case {
        std::int64_t now;
        std::int64_t current;
    };
    const Case cases[] = {
        {-Timing::DAY, 0},
        {6 * Timing::DAY - 1, 0},
        {6 * Timing::DAY, 10 * Timing::DAY},
        {16 * Timing::DAY, 20 * Timing::DAY},
        {400 * Timing::DAY, 20 * Timing::DAY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(event.CurrentStartDate(c.now), c.current) << c.now;
    }
    EXPECT_EQ(event.Days(), 2 * Timing::DAY);
    // This many days in milliseconds would overflow 64 bits. Days() has to stop at the maximum,
    // and the halfway calculation must still give the first start with such a length.
    event.duration = std::numeric_limits<std::int64_t>::max() / 1000;
    EXPECT_EQ(event.Days(), std::numeric_limits<std::int64_t>::max()) << "a huge duration saturates";
    EXPECT_EQ(event.CurrentStartDate(0), 0);
    EXPECT_EQ(EventConfig().CurrentStartDate(5), 0) << "no start date";
}

class EventsConfigTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    ModelWorld manager_;

    // Replaces the events section. The text may be one the reader refuses, and Load returns
    // normally even then, so a test looks at the configuration afterwards to see what happened.
    void Load(const std::string& events) {
        manager_.TitleData().InitializeTitleData(nullptr, {{"events", events}}, nullptr);
    }
};

// Start dates may come as a list under startDates or as a single startDate, and both end up in
// StartDates. The third entry repeats the id "spring" with other values, to show that a duplicate
// does not replace the earlier event. An unknown id gives null.
TEST_F(EventsConfigTest, EventsAreReadWithTheirStartDatesAndLookedUpById) {
    Load(R"({"events": [
        {"id": "spring", "duration": 7, "startDates": ["2024-03-05T07:00:00Z", "2025-03-05 07:00:00"]},
        {"id": "once", "startDate": "2024-03-05T07:00:00Z"},
        {"id": "spring", "duration": 1, "startDate": "2030-01-01"}]})");
    const auto spring = EventsConfig::Get("spring");
    ASSERT_TRUE(spring);
    EXPECT_EQ(spring->duration, 7) << "the first event of an id";
    EXPECT_EQ(spring->StartDates.size(), 2u);
    EXPECT_EQ(spring->StartDates[0], kMarch5At7);
    ASSERT_TRUE(EventsConfig::Get("once"));
    EXPECT_EQ(EventsConfig::Get("once")->StartDates, (std::vector<std::int64_t>{kMarch5At7}));
    EXPECT_EQ(EventsConfig::Get("autumn"), nullptr);
}

// The two faults differ in reach. A missing date costs just that one event, while an unreadable
// date refuses the whole new section.
TEST_F(EventsConfigTest, AnEventWithoutStartDateIsLeftOutAndABadDateKeepsThePreviousEvents) {
    Load(R"({"events": [{"id": "never"}, {"id": "ok", "startDate": "2024-03-05"}]})");
    EXPECT_EQ(EventsConfig::Get("never"), nullptr);
    EXPECT_NE(EventsConfig::Get("ok"), nullptr);
    const auto before = manager_.TitleData().EventsConfig();
    Load(R"({"events": [{"id": "other", "startDate": "next tuesday"}]})");
    // Comparing the pointers proves that the earlier configuration object itself is still in
    // place, not a copy read again.
    EXPECT_EQ(manager_.TitleData().EventsConfig(), before);
    EXPECT_NE(EventsConfig::Get("ok"), nullptr);
}

// The three conditions are taken away one at a time: first the unlocking item is missing, then the
// switch is off while the item is owned, then the title data is gone.
TEST_F(EventsConfigTest, TheFeatureNeedsTheSwitchAndTheUnlock) {
    EXPECT_FALSE(EventsManager::IsFeatureUnlocked());
    auto feature = std::make_shared<sdk::playfab::ItemInstance>();
    feature->ItemId = "default_seasonEvents";
    UserData::Instance().Inventory->AddItem(feature);
    EXPECT_TRUE(EventsManager::IsFeatureUnlocked()) << "events are on unless switched off";
    Load(R"({"enabled": false})");
    EXPECT_FALSE(EventsManager::IsFeatureUnlocked());
    manager_.DropTitleData();
    EXPECT_FALSE(EventsManager::IsFeatureUnlocked()) << "no title data";
    EXPECT_EQ(EventsConfig::Get("any"), nullptr);
}

}  // namespace

namespace {

// A theme found in the looks is copied with its id added. A theme the looks do not have yields an
// object holding just the id, and both a look that is the number 3 and an event naming no theme
// yield an empty object.
TEST_F(EventsConfigTest, EachEventLearnsItsThemeAndAThemeMissingFromTheLooksIsAnEmptyOne) {
    Load(R"({"themes": {"spring": {"task_banner": "fair_banner"}, "odd": 3},
             "events": [{"id": "fair", "theme": "spring", "startDate": "2024-03-05"},
                        {"id": "gala", "theme": "autumn", "startDate": "2024-03-05"},
                        {"id": "odd", "theme": "odd", "startDate": "2024-03-05"},
                        {"id": "plain", "startDate": "2024-03-05"}]})");
    EXPECT_EQ(EventsConfig::Get("fair")->Theme, serial::Json::parse(R"({"id": "spring", "task_banner": "fair_banner"})"));
    EXPECT_EQ(EventsConfig::Get("gala")->Theme, serial::Json::parse(R"({"id": "autumn"})"));
    EXPECT_EQ(EventsConfig::Get("odd")->Theme, serial::Json::object()) << "a look that is no object gives none";
    EXPECT_EQ(EventsConfig::Get("plain")->Theme, serial::Json::object());
    EXPECT_TRUE(EventsConfig::Get("fair")->WidgetShouldBeActive(false)) << "an event's entry is always playable";
}

// A ten-day season announced two days ahead, its track's runs three days long: three whole runs fit.
TEST_F(EventsConfigTest, TheAnnouncementEndsAtTheStartAndTheNextRunBeginsWhereTheCurrentOneEnds) {
    Load(R"({"events": [{"id": "fair", "duration": 10, "announceDays": 2, "startDate": "2024-03-05T07:00:00Z",
                         "tracks": [{"id": "week", "duration": 3, "challenges": [[{"id": "a"}]]}]},
                        {"id": "ever", "type": "Perpetual", "startDate": "2024-03-05T07:00:00Z",
                         "tracks": [{"id": "day", "duration": 3, "challenges": [[{"id": "a"}]]}]}]})");
    const auto fair = EventsConfig::Get("fair");
    const auto ever = EventsConfig::Get("ever");
    ASSERT_TRUE(fair && ever);
    struct Case {
        std::int64_t at;
        bool promo;
        std::int64_t nextRun;
    };
    // The announcement covers the two days before the start, including its first instant but not
    // the start itself. Runs begin on days 0, 3 and 6, so day 4 answers day 6. A fourth run would
    // last from day 9 to day 12, beyond the ten days, so day 9.5 answers 0. Before the season
    // starts the answer is 0 too.
    const Case cases[] = {
        {kMarch5At7 - 3 * Timing::DAY, false, 0},
        {kMarch5At7 - 2 * Timing::DAY, true, 0},
        {kMarch5At7 - 1, true, 0},
        {kMarch5At7, false, kMarch5At7 + 3 * Timing::DAY},
        {kMarch5At7 + 4 * Timing::DAY, false, kMarch5At7 + 6 * Timing::DAY},
        {kMarch5At7 + 9 * Timing::DAY + 12 * Timing::HOUR, false, 0},
        {kMarch5At7 + 11 * Timing::DAY, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fair->IsInPromoPeriod(c.at, kMarch5At7), c.promo) << c.at;
        EXPECT_EQ(fair->GetNextNewRunDate(c.at), c.nextRun) << c.at;
    }
    // 400 days hold 133 whole runs of three days, so run 134 is the next to begin, at 134 * 3 =
    // day 402.
    EXPECT_EQ(ever->GetNextNewRunDate(kMarch5At7 + 400 * Timing::DAY), kMarch5At7 + 402 * Timing::DAY)
        << "a perpetual event's runs follow one another for ever";
}

}  // namespace
