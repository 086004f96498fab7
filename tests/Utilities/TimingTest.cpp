/*
 * Checks how Timing turns millisecond counts into clock, short, full and custom date texts, and
 * how it converts between timestamps and engine::DateTime. Most tests run a table of inputs and
 * expected texts, streaming the input so that a failing row can be told apart. The unit words of
 * the short and full forms come from localization terms and stay in a static cache, so the fixture
 * resets static state around each test and loads its own terms.
 */
#include "Utilities/Timing.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/StaticState.h"
#include "Platform/Localization/Localization.h"

namespace {

class TimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache test expects no unit words at its start, while an earlier test in the same
        // process has usually filled them.
        engine::StaticState::ResetAll();
        loc::Localization::AddTerms("en-US", {{"UI/pretty_timer_day", "d"},
                                              {"UI/pretty_timer_hour", "h"},
                                              {"UI/pretty_timer_minute", "m"},
                                              {"UI/pretty_timer_second", "s"}});
        // Only the day and minute words differ from English, so a language switch shows in "1j"
        // and "10min" but not in the hours or seconds.
        loc::Localization::AddTerms("fr-FR", {{"UI/pretty_timer_day", "j"},
                                              {"UI/pretty_timer_hour", "h"},
                                              {"UI/pretty_timer_minute", "min"},
                                              {"UI/pretty_timer_second", "s"}});
        loc::Localization::SetCurrentLanguage("en-US");
    }
    void TearDown() override { engine::StaticState::ResetAll(); }
};

using Texts = std::vector<std::pair<std::int64_t, std::string>>;

// Started seconds are dropped here: 59999 gives "59", and -5999 gives "-5", cut toward zero. The
// leading unit is unpadded and the lower ones take two digits, so 3907000 (1 h, 5 min, 7 s) reads
// "1:05:07". Days are the largest unit and keep counting past a week.
TEST_F(TimingTest, ClockFormAtItsBoundaries) {
    const Texts cases = {
        {0, "0"},          {999, "0"},          {59999, "59"},           {60000, "1:00"},
        {307000, "5:07"},  {3599999, "59:59"},  {3600000, "1:00:00"},    {3907000, "1:05:07"},
        {86399999, "23:59:59"}, {86400000, "1:00:00:00"}, {176707000, "2:01:05:07"},
        {-5999, "-5"},     {Timing::WEEK * 2, "14:00:00:00"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(Timing::ToTimeString(ms), text) << ms;
    }
}

// Unlike the clock form, a started second counts as a whole one before the split: 59001 becomes 60
// s and so "1m 0s". Units below the second are cut, so 3725000 loses its 5 s. From seven days on
// only days remain: 604799001 rounds up to exactly 7 days, while 604799000 is still "6d 23h".
TEST_F(TimingTest, ShortFormShowsTheTwoLargestUnits) {
    const Texts cases = {
        {0, "0s"},
        {1, "1s"},
        {59000, "59s"},
        {59001, "1m 0s"},
        {60000, "1m 0s"},
        {3599001, "1h 0m"},  // the started second completes the hour
        {3725000, "1h 2m"},
        {86399001, "1d 0h"},
        {604799000, "6d 23h"},
        {604799001, "7d"},
        {Timing::WEEK * 3 + Timing::HOUR, "21d"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(Timing::ToPrettyTimerString(ms), text) << ms;
    }
}

// Seconds round up as in the short form, but zero units are kept down to the seconds, and a week
// or more does not shorten the text.
TEST_F(TimingTest, FullFormShowsEveryUnitBelowTheFirst) {
    const Texts cases = {
        {0, "0s"},
        {1, "1s"},
        {59999, "1m 0s"},
        {3725000, "1h 2m 5s"},
        {3600000, "1h 0m 0s"},
        {86399001, "1d 0h 0m 0s"},
        {Timing::DAY + 61000, "1d 0h 1m 1s"},
        {Timing::WEEK * 2, "14d 0h 0m 0s"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(Timing::ToFullTimerString(ms), text) << ms;
    }
}

TEST_F(TimingTest, UiFormSwitchesAtTenMinutes) {
    EXPECT_EQ(Timing::ToUITimeString(599999), "9:59");
    EXPECT_EQ(Timing::ToUITimeString(600000), "10m 0s");
    // The flag picks the full form over the short one above the limit; the third argument moves
    // the limit itself, so with a day as limit an hour still reads as a clock.
    EXPECT_EQ(Timing::ToUITimeString(Timing::HOUR + 1000, true), "1h 0m 1s");
    EXPECT_EQ(Timing::ToUITimeString(Timing::HOUR + 1000, false, Timing::DAY), "1:00:01");
}

TEST_F(TimingTest, UnitWordsAreCachedUntilTheLanguageChanges) {
    EXPECT_FALSE(Timing::TimerTranslations().has_value());
    EXPECT_EQ(Timing::ToPrettyTimerString(600000), "10m 0s");
    ASSERT_TRUE(Timing::TimerTranslations().has_value());
    // Switching the language does not empty the cache by itself; OnLanguageChanged does, and the
    // next formatted text fills it again.
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(Timing::ToPrettyTimerString(600000), "10m 0s");  // still the cached words
    Timing::OnLanguageChanged();
    EXPECT_FALSE(Timing::TimerTranslations().has_value());
    EXPECT_EQ(Timing::ToPrettyTimerString(600000), "10min 0s");
    EXPECT_EQ(Timing::ToFullTimerString(Timing::DAY), "1j 0h 0min 0s");
}

// No terms exist for this language, so the words are empty while the numbers and the space between
// them remain.
TEST_F(TimingTest, MissingUnitTermsShowAsNothing) {
    loc::Localization::SetCurrentLanguage("xx-XX");
    EXPECT_EQ(Timing::ToPrettyTimerString(3725000), "1 2");
    EXPECT_EQ(Timing::ToFullTimerString(65000), "1 5");
}

TEST_F(TimingTest, TimestampsAndDatesRoundTripInUtc) {
    const engine::DateTime date = Timing::DateFromTimestamp(1700000000123);  // 2023-11-14 22:13:20.123 UTC
    EXPECT_EQ(date.Year(), 2023);
    EXPECT_EQ(date.Month(), 11);
    EXPECT_EQ(date.Day(), 14);
    EXPECT_EQ(date.Hour(), 22);
    EXPECT_EQ(date.Minute(), 13);
    EXPECT_EQ(date.Second(), 20);
    EXPECT_EQ(date.Millisecond(), 123);
    EXPECT_EQ(Timing::GetDayFromTimestamp(1700000000123), engine::DateTime(2023, 11, 14));
    // The last two values are the first and last milliseconds that DateFromTimestamp accepts, as
    // the throwing calls below show by going one further.
    for (const std::int64_t t : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{951782400000},
                                 std::int64_t{-62135596800000}, std::int64_t{253402300799999}}) {
        EXPECT_EQ(Timing::ToEpochTimestamp(Timing::DateFromTimestamp(t)), t) << t;
    }
    // Both dates lie less than a millisecond from the epoch; rounding down would give -1 for the
    // earlier one.
    EXPECT_EQ(Timing::ToEpochTimestamp(engine::DateTime(Timing::EpochDate.Ticks() + 9999)), 0);
    EXPECT_EQ(Timing::ToEpochTimestamp(engine::DateTime(Timing::EpochDate.Ticks() - 9999)), 0);  // toward zero
    EXPECT_THROW(Timing::DateFromTimestamp(-62135596800001), std::out_of_range);
    EXPECT_THROW(Timing::DateFromTimestamp(253402300800000), std::out_of_range);
}

// True means the date differs from a default-constructed one; a single tick is enough, and the
// epoch counts as set too.
TEST_F(TimingTest, IsNullOrEmptyTellsWhetherADateIsSet) {
    EXPECT_FALSE(Timing::IsNullOrEmpty(engine::DateTime()));
    EXPECT_TRUE(Timing::IsNullOrEmpty(Timing::EpochDate));
    EXPECT_TRUE(Timing::IsNullOrEmpty(engine::DateTime(1)));
}

// Single letters print without padding, quoted text and a character after a backslash are copied
// as they are, and tt adds AM or PM without changing the hour.
TEST_F(TimingTest, CustomDateFormatsUseEnUsForms) {
    const std::int64_t t = 951827696007;  // 2000-02-29 12:34:56.007 UTC, a Tuesday
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2000-02-29 12:34:56.007"},
        {"d/M/yy h:m:s tt", "29/2/00 12:34:56 PM"},
        {"ddd dddd MMM MMMM", "Tue Tuesday Feb February"},
        {"'at' HH\\h", "at 12h"},
        {"m:ss", "34:56"},
    };
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(Timing::ToString(t, format), text) << format;
    }
    EXPECT_EQ(Timing::ToString(0, "dddd yyyy"), "Thursday 1970");
    // The first day of year 1 is a Monday, which counts as 1.
    EXPECT_EQ(engine::DateTime(1, 1, 1).DayOfWeek(), 1);
    EXPECT_THROW(engine::DateTime(2001, 2, 29), std::out_of_range);
    EXPECT_EQ(engine::DateTime(9999, 12, 31, 23, 59, 59, 999).Year(), 9999);
}

}  // namespace
