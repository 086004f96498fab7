#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/DateTime.h"

// Epoch milliseconds (the unit of the backend's server time and of every saved timestamp), calendar dates in
// UTC, and the countdown texts: the clock form (5:07, 1:05:07), a short form with the two largest units and a
// full form with every unit from the largest down. The unit words are localisation terms, read once and kept
// until `OnLanguageChanged`.
class Timing {
public:
    static constexpr std::int64_t SECOND_S = 1;
    static constexpr std::int64_t MINUTE_S = 60;
    static constexpr std::int64_t HOUR_S = 3600;
    static constexpr std::int64_t DAY_S = 86400;
    static constexpr std::int64_t WEEK_S = 604800;
    static constexpr std::int64_t SECOND = 1000;
    static constexpr std::int64_t MINUTE = 60000;
    static constexpr std::int64_t HOUR = 3600000;
    static constexpr std::int64_t DAY = 86400000;
    static constexpr std::int64_t WEEK = 604800000;

    // The unit words in the language of the moment they were read; a missing term reads as empty.
    struct TimerTranslation {
        TimerTranslation();
        std::string Day;
        std::string Hour;
        std::string Minute;
        std::string Second;
    };

    static const engine::DateTime EpochDate;

    // The cached words; absent until the first short or full timer text and after `OnLanguageChanged`.
    static const std::optional<TimerTranslation>& TimerTranslations();

    // The moment as a date-time with UTC clock values (kind unspecified); throws std::out_of_range outside the
    // years 1 to 9999.
    static engine::DateTime DateFromTimestamp(std::int64_t timestamp);
    // That moment's calendar date at 00:00:00.
    static engine::DateTime GetDayFromTimestamp(std::int64_t timestamp);
    // Whole milliseconds from the epoch, cut toward zero; the kind is ignored.
    static std::int64_t ToEpochTimestamp(const engine::DateTime& dateTime);
    // Despite its name: true when `date` is set (not the default value), false for the default value. The
    // friends layer keeps a record's creation date when this gives true.
    static bool IsNullOrEmpty(const engine::DateTime& date);
    // The moment written with a custom date-time format ("m:ss", "H:mm:ss").
    static std::string ToString(std::int64_t milliseconds, std::string_view format);

    // 59 below a minute, 5:07 below an hour, 1:05:07 below a day, 2:01:05:07 from a day on.
    static std::string ToTimeString(std::int64_t milliseconds);
    // The two largest units; a started second counts as a whole one.
    static std::string ToPrettyTimerString(std::int64_t milliseconds);
    // Every unit from the largest one down, zeros included.
    static std::string ToFullTimerString(std::int64_t milliseconds);
    // The clock form below `timeStringFrom`, else the full or the short form.
    static std::string ToUITimeString(std::int64_t milliseconds, bool full = false, std::int64_t timeStringFrom = 600000);
    static void OnLanguageChanged();

private:
    static const TimerTranslation& Words();
};
