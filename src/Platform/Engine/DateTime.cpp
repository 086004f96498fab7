/*
 * Converts between ticks and calendar fields, and writes dates by a custom format. Only the tick
 * count and the kind are stored: the constructors check the range and turn a date into ticks, and
 * the getters work the fields out again at each call. The day conversions count years from March,
 * which puts the leap day at the end of a year, and group them into eras of 400 years, or 146097
 * days.
 */
#include "Platform/Engine/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to the civil date, and back (H. Hinnant's algorithms, shifted to year 1).
constexpr std::int64_t kDaysFromYear0To1 = 366;

std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The (153 * month + 2) / 5 term gives the days before a month counted from March: 0 for
    // March, 31 for April, 61 for May.
    const unsigned doy = (153 * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts the count so that 0001-01-01 is day 0: it is day 306 of March-based year 0, and 306 +
    // 60 - 366 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) + 60 - kDaysFromYear0To1;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + kDaysFromYear0To1 - 60;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365. Day 1460 of an era is a 29
    // February: (1460 - 1) / 365 gives year 3, where a plain division would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 counted from March are January and February, which fall in the next
    // calendar year; hence the year's + 1 below.
    const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                                    "Saturday"};

// How many times the character at `i` repeats from there on, at least 1: for "yyyy-MM" at 0 it is
// 4.
std::size_t RunLength(std::string_view format, std::size_t i) {
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) {
        ++n;
    }
    return n;
}

// Pads with zeros up to the width but never cuts: 7 at width 2 gives "07", 2024 at width 3 stays
// "2024".
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    out += fmt::format("{:0{}}", value, width);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) {
        throw std::out_of_range("DateTime: ticks outside the years 1 to 9999");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : kind_(kind) {
    // The order of the tests matters: the month is checked before `DaysInMonth` uses it. 29
    // February passes for 2024 and throws for 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime: the date or time does not exist");
    }
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / kTicksPerDay).year;
}

int DateTime::Month() const {
    return CivilFromDays(ticks_ / kTicksPerDay).month;
}

int DateTime::Day() const {
    return CivilFromDays(ticks_ / kTicksPerDay).day;
}

int DateTime::DayOfWeek() const {
    // Day 0 therefore gives 1, as Sunday is 0.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - TimeOfDay(), kind_);
}

// Walks the format run by run: the repeated letter picks the field and the run's length its form.
// Quotes and backslashes move the index themselves and `continue`, past the common step at the end
// of the loop.
std::string DateTime::ToString(std::string_view format) const {
    const Civil civil = CivilFromDays(ticks_ / kTicksPerDay);
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const std::size_t n = RunLength(format, i);
        switch (c) {
            case 'd':
                // One or two letters write the number, three the short name, four or more the full
                // name.
                if (n <= 2) {
                    AppendPadded(out, civil.day, n);
                } else {
                    const std::string_view name = kDays[static_cast<std::size_t>(DayOfWeek())];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, civil.month, n);
                } else {
                    const std::string_view name = kMonths[static_cast<std::size_t>(civil.month - 1)];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                // For 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
                AppendPadded(out, n <= 2 ? civil.year % 100 : civil.year, n);
                break;
            case 'h':
                // The 12-hour clock shows both midnight and noon as 12. Longer runs of a clock
                // letter still pad to two digits only.
                AppendPadded(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min<std::size_t>(n, 2));
                break;
            case 'H':
                AppendPadded(out, Hour(), std::min<std::size_t>(n, 2));
                break;
            case 'm':
                AppendPadded(out, Minute(), std::min<std::size_t>(n, 2));
                break;
            case 's':
                AppendPadded(out, Second(), std::min<std::size_t>(n, 2));
                break;
            case 'f': {
                const std::size_t digits = std::min<std::size_t>(n, 7);
                std::int64_t fraction = ticks_ % kTicksPerSecond;
                // A second holds seven digits of ticks. Those not asked for are dropped, not
                // rounded: 1239999 ticks with "ff" gives 12.
                for (std::size_t k = digits; k < 7; ++k) {
                    fraction /= 10;
                }
                AppendPadded(out, fraction, digits);
                break;
            }
            case 't':
                out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                // A quote that isn't closed takes the rest of the format as literal text.
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out.append(format.substr(i + 1, end - i - 1));
                i = end == format.size() ? end : end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) {
                    out.push_back(format[i + 1]);
                }
                // A backslash at the very end writes nothing, and the step of 2 then ends the
                // loop.
                i += 2;
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace engine
