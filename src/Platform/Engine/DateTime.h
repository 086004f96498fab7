#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of the proleptic Gregorian calendar from 0001-01-01 to 9999-12-31, counted in
// ticks of 100 ns from 0001-01-01 00:00:00, with a kind flag that says how the clock values are meant. The
// default value (zero ticks) is 0001-01-01 00:00:00, kind unspecified.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, kMaxTicks].
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Unspecified);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    // 0 for Sunday.
    int DayOfWeek() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TimeOfDay() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDay() / kTicksPerMillisecond % 1000); }
    // The same day at 00:00:00, same kind.
    DateTime Date() const;

    // Written with a custom format in the "en-US" culture: d, dd, ddd, dddd, M, MM, MMM, MMMM, y, yy, yyy,
    // yyyy, h, hh, H, HH, m, mm, s, ss, f to fffffff, t, tt, ':' and '/', quoted literals and backslash
    // escapes; any other character is copied.
    std::string ToString(std::string_view format) const;

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t TimeOfDay() const { return ticks_ % kTicksPerDay; }

    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
