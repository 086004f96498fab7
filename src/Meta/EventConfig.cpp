#include "Meta/EventConfig.h"

#include <charconv>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "Data/Economy/EconomyMath.h"
#include "Data/Player/UserData.h"
#include "Meta/EventData.h"
#include "Meta/EventsData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Timing.h"

namespace {

// Reads the digits of one date-time field; false when they are not all there.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    if (at + digits > text.size()) {
        return false;
    }
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    if (error != std::errc() || end != begin + digits) {
        return false;
    }
    at += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char wanted) {
    if (at < text.size() && text[at] == wanted) {
        ++at;
        return true;
    }
    return false;
}

struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::int64_t zoneOffsetMs = 0;
};

bool ReadTime(std::string_view text, std::size_t& at, Parsed& out) {
    if (!ReadNumber(text, at, 2, out.hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, out.minute)) {
        return false;
    }
    if (Expect(text, at, ':') && !ReadNumber(text, at, 2, out.second)) {
        return false;
    }
    if (Expect(text, at, '.')) {
        std::size_t digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            if (digits < 3) {
                out.millisecond = out.millisecond * 10 + (text[at] - '0');
            }
        }
        for (std::size_t pad = digits; pad < 3; ++pad) {
            out.millisecond *= 10;
        }
        return digits > 0;
    }
    return true;
}

bool ReadZone(std::string_view text, std::size_t& at, Parsed& out) {
    if (at == text.size() || Expect(text, at, 'Z')) {
        return at == text.size();
    }
    const char sign = text[at++];
    int hours = 0;
    int minutes = 0;
    if ((sign != '+' && sign != '-') || !ReadNumber(text, at, 2, hours)) {
        return false;
    }
    Expect(text, at, ':');
    if (!ReadNumber(text, at, 2, minutes) || at != text.size()) {
        return false;
    }
    out.zoneOffsetMs = (sign == '-' ? -1 : 1) * (hours * Timing::HOUR + minutes * Timing::MINUTE);
    return true;
}

}  // namespace

std::int64_t EventConfig::Days() const {
    std::int64_t milliseconds = 0;
    if (__builtin_mul_overflow(duration, Timing::DAY, &milliseconds)) {
        return duration > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return milliseconds;
}

std::int64_t EventConfig::CurrentStartDate(std::int64_t serverTime) const {
    if (StartDates.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < StartDates.size(); ++i) {
        const std::int64_t midpoint = SaturatingAdd(SaturatingAdd(StartDates[i], Days()), StartDates[i + 1]) / 2;
        if (serverTime < midpoint) {
            return StartDates[i];
        }
    }
    return StartDates.back();
}

std::int64_t EventConfig::ParseDateTime(std::string_view text) {
    Parsed parsed;
    std::size_t at = 0;
    bool readable = ReadNumber(text, at, 4, parsed.year) && Expect(text, at, '-') &&
                    ReadNumber(text, at, 2, parsed.month) && Expect(text, at, '-') &&
                    ReadNumber(text, at, 2, parsed.day);
    if (readable && at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        readable = ReadTime(text, at, parsed);
    }
    readable = readable && ReadZone(text, at, parsed) && parsed.hour < 24 && parsed.minute < 60 && parsed.second < 60;
    const std::chrono::year_month_day date{std::chrono::year(parsed.year),
                                           std::chrono::month(static_cast<unsigned>(parsed.month)),
                                           std::chrono::day(static_cast<unsigned>(parsed.day))};
    if (!readable || !date.ok()) {
        throw serial::Error(fmt::format("\"{}\" is no date-time", text), "startDates");
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * Timing::DAY + parsed.hour * Timing::HOUR + parsed.minute * Timing::MINUTE +
           parsed.second * Timing::SECOND + parsed.millisecond - parsed.zoneOffsetMs;
}

void EventConfig::SetStartDates(std::vector<std::string> dates) {
    StartDates.clear();
    for (const std::string& date : dates) {
        StartDates.push_back(ParseDateTime(date));
    }
}

void EventConfig::SetStartDate(std::string date) { StartDates = {ParseDateTime(date)}; }

std::shared_ptr<EventData> EventConfig::FindEventData() const {
    const auto& events = UserData::Instance().Events;
    if (events == nullptr) {
        return nullptr;
    }
    for (const auto& entry : events->runningEvents) {
        if (entry != nullptr && entry->id == id) {
            return entry;
        }
    }
    return nullptr;
}

SERIAL_DEFINE(EventConfig)
