/*
 * Converts between epoch milliseconds and date-times and writes durations as countdown texts. The
 * conversions work on tick differences from EpochDate. The clock form treats a duration as a
 * moment after the epoch and lets the date-time formatting split it, while the short and full
 * forms divide by the unit lengths themselves. Those two forms share one cache of unit words,
 * which Words fills on demand and OnLanguageChanged clears.
 */
#include "Utilities/Timing.h"

#include <stdexcept>

#include "Platform/Engine/StaticState.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Strings.h"

namespace {

// Both bounds are inclusive epoch milliseconds: the first instant of year 1 and the last
// millisecond of year 9999.
constexpr std::int64_t kMinTimestamp = -62135596800000;
constexpr std::int64_t kMaxTimestamp = 253402300799999;

std::optional<Timing::TimerTranslation>& Cache() {
    struct Tag;
    return engine::StaticState::Fresh<std::optional<Timing::TimerTranslation>, Tag>();
}

std::string Term(std::string_view term) {
    // A missing term becomes the empty string, so a timer then shows the bare number.
    return loc::Localization::GetTranslation(term).value_or(std::string());
}

}  // namespace

const engine::DateTime Timing::EpochDate(1970, 1, 1, 0, 0, 0, 0, engine::DateTime::Kind::Utc);

Timing::TimerTranslation::TimerTranslation()
    : Day(Term("UI/pretty_timer_day")),
      Hour(Term("UI/pretty_timer_hour")),
      Minute(Term("UI/pretty_timer_minute")),
      Second(Term("UI/pretty_timer_second")) {}

const std::optional<Timing::TimerTranslation>& Timing::TimerTranslations() {
    return Cache();
}

// The reference points into the cache and is valid only until OnLanguageChanged resets it; use it
// within one call and do not store it.
const Timing::TimerTranslation& Timing::Words() {
    auto& cache = Cache();
    if (!cache) {
        cache.emplace();
    }
    return *cache;
}

void Timing::OnLanguageChanged() {
    Cache().reset();
}

engine::DateTime Timing::DateFromTimestamp(std::int64_t timestamp) {
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) {
        throw std::out_of_range("Timing::DateFromTimestamp: the timestamp lies outside the years 1 to 9999");
    }
    return engine::DateTime(EpochDate.Ticks() + timestamp * engine::DateTime::kTicksPerMillisecond);
}

engine::DateTime Timing::GetDayFromTimestamp(std::int64_t timestamp) {
    return DateFromTimestamp(timestamp).Date();
}

std::int64_t Timing::ToEpochTimestamp(const engine::DateTime& dateTime) {
    return (dateTime.Ticks() - EpochDate.Ticks()) / engine::DateTime::kTicksPerMillisecond;
}

bool Timing::IsNullOrEmpty(const engine::DateTime& date) {
    return date.Ticks() != 0;
}

std::string Timing::ToString(std::int64_t milliseconds, std::string_view format) {
    return DateFromTimestamp(milliseconds).ToString(format);
}

// Started seconds are cut off here, unlike in the other two forms: 1999 ms gives "1", where those
// show 2.
std::string Timing::ToTimeString(std::int64_t milliseconds) {
    if (milliseconds < MINUTE) {
        return std::to_string(milliseconds / SECOND);
    }
    if (milliseconds < HOUR) {
        return ToString(milliseconds, "m:ss");
    }
    if (milliseconds < DAY) {
        return ToString(milliseconds, "H:mm:ss");
    }
    // The clock hours start again at 0 after 24 hours, so whole days are split off first:
    // 176707000 ms is 2 days and 3907000 ms, written 2:01:05:07.
    return Strings::Format("{0}:{1}", milliseconds / DAY, ToString(milliseconds % DAY, "HH:mm:ss"));
}

std::string Timing::ToPrettyTimerString(std::int64_t milliseconds) {
    const TimerTranslation& w = Words();
    // Adding 999 before dividing rounds up to whole seconds, and the limits below are tested on
    // this raised value. Thus 59000 ms stays at 59 seconds, while 59001 ms becomes 60000 and shows
    // as 1 minute 0 seconds.
    const std::int64_t x = milliseconds + 999;
    const std::int64_t s = x / 1000;
    if (x <= 59999) {
        return Strings::Format("{0}{1}", s, w.Second);
    }
    if (x <= 3599999) {
        const std::int64_t m = x / MINUTE;
        return Strings::Format("{0}{1} {2}{3}", m, w.Minute, s - 60 * m, w.Second);
    }
    if (x <= 86399999) {
        const std::int64_t h = x / HOUR;
        return Strings::Format("{0}{1} {2}{3}", h, w.Hour, (s - 3600 * h) / 60, w.Minute);
    }
    // Below seven days the hours are shown too; from there on only the days are. For 90061000 ms,
    // d is 1 and (90061 - 86400) / 3600 gives 1 hour.
    if (x <= 604799999) {
        const std::int64_t d = x / DAY;
        return Strings::Format("{0}{1} {2}{3}", d, w.Day, (s - 86400 * d) / 3600, w.Hour);
    }
    return Strings::Format("{0}{1}", x / DAY, w.Day);
}

std::string Timing::ToFullTimerString(std::int64_t milliseconds) {
    const TimerTranslation& w = Words();
    std::string t;
    std::int64_t s = (milliseconds + 999) / 1000;
    if (s >= DAY_S) {
        const std::int64_t d = (milliseconds + 999) / DAY;
        t += Strings::Format("{0}{1} ", d, w.Day);
        s -= DAY_S * d;
    }
    // Once a larger unit has been written, the smaller ones follow even at zero. Exactly one day
    // therefore gives 1 day, 0 hours, 0 minutes and 0 seconds.
    if (!t.empty() || s >= HOUR_S) {
        t += Strings::Format("{0}{1} ", s / HOUR_S, w.Hour);
        s %= HOUR_S;
    }
    if (!t.empty() || s >= MINUTE_S) {
        t += Strings::Format("{0}{1} ", s / MINUTE_S, w.Minute);
        s %= MINUTE_S;
    }
    return t + Strings::Format("{0}{1}", s, w.Second);
}

std::string Timing::ToUITimeString(std::int64_t milliseconds, bool full, std::int64_t timeStringFrom) {
    // The limit itself already uses the unit words: with the default of 600000, 599999 ms gives
    // 9:59 and 600000 ms gives 10 minutes 0 seconds in the short form.
    if (milliseconds < timeStringFrom) {
        return ToTimeString(milliseconds);
    }
    return full ? ToFullTimerString(milliseconds) : ToPrettyTimerString(milliseconds);
}
