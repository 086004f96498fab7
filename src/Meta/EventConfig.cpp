/*
 * Turns an event's configured dates and lengths into the times at which its occurrences, runs,
 * announcement and grace period begin and end. Date texts become epoch milliseconds when the
 * configuration is read; later questions pick the occurrence current at the given server time and
 * calculate from its start. Sums of a date and a length saturate, so extreme values stay at the
 * end of the range instead of wrapping. Titles and sprites are looked up by the event's id first
 * and its theme second, and the player's entry is matched by id.
 */
#include "Meta/EventConfig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Player/UserData.h"
#include "Meta/EventData.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsData.h"
#include "Meta/EventTrackConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Timing.h"

namespace {

// Reads the digits of one date-time field; false when they are not all there.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    if (at + digits > text.size()) {
        return false;
    }
    const char* begin = text.data() + at;
    // The range ends after exactly `digits` characters, so digits beyond it are not swallowed.
    // Stopping early, as on "1:" when two digits are wanted, is a failure, and `at` moves only on
    // success.
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    if (error != std::errc() || end != begin + digits) {
        return false;
    }
    at += digits;
    return true;
}

// Consumes the character only on a match. A miss leaves `at` in place, which lets callers probe
// for optional parts such as seconds or a fraction.
bool Expect(std::string_view text, std::size_t& at, char wanted) {
    if (at < text.size() && text[at] == wanted) {
        ++at;
        return true;
    }
    return false;
}

// Fields that the text leaves out stay 0, so a date alone means midnight UTC.
struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::int64_t zoneOffsetMs = 0;
};

// Hours and minutes are required, seconds and fraction optional. Ranges are not checked here but
// in ParseDateTime.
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
            // Digits after the third are consumed but dropped: ".1239" gives 123 ms.
            if (digits < 3) {
                out.millisecond = out.millisecond * 10 + (text[at] - '0');
            }
        }
        // Scales short fractions to milliseconds: ".5" is read as 5 and becomes 500.
        for (std::size_t pad = digits; pad < 3; ++pad) {
            out.millisecond *= 10;
        }
        return digits > 0;
    }
    return true;
}

bool ReadZone(std::string_view text, std::size_t& at, Parsed& out) {
    // The end of the text and "Z" both mean UTC, but nothing may follow the "Z".
    if (at == text.size() || Expect(text, at, 'Z')) {
        return at == text.size();
    }
    const char sign = text[at++];
    int hours = 0;
    int minutes = 0;
    if ((sign != '+' && sign != '-') || !ReadNumber(text, at, 2, hours)) {
        return false;
    }
    // The result is ignored because the colon is optional: "+0530" and "+05:30" mean the same.
    Expect(text, at, ':');
    if (!ReadNumber(text, at, 2, minutes) || at != text.size()) {
        return false;
    }
    // The offset is how far local time is ahead of UTC, so ParseDateTime subtracts it: 12:00+02:00
    // becomes 10:00 UTC.
    out.zoneOffsetMs = (sign == '-' ? -1 : 1) * (hours * Timing::HOUR + minutes * Timing::MINUTE);
    return true;
}

}  // namespace

std::int64_t EventConfig::DaysInMilliseconds(std::int64_t days) {
    std::int64_t milliseconds = 0;
    if (__builtin_mul_overflow(days, Timing::DAY, &milliseconds)) {
        // The sign of `days` picks the end of the range; zero cannot overflow.
        return days > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return milliseconds;
}

std::int64_t EventConfig::Days() const { return DaysInMilliseconds(duration); }

std::size_t EventConfig::CurrentStartDateIndex(std::int64_t serverTime) const {
    for (std::size_t i = 0; i + 1 < StartDates.size(); ++i) {
        // Halfway between this occurrence's end and the next start. A start at day 0 lasting 10
        // days, followed by one at day 20, gives (0 + 10 + 20) / 2 = day 15. The first match wins,
        // so the dates need to be in ascending order.
        const std::int64_t midpoint = SaturatingAdd(SaturatingAdd(StartDates[i], Days()), StartDates[i + 1]) / 2;
        if (serverTime < midpoint) {
            return i;
        }
    }
    return StartDates.empty() ? 0 : StartDates.size() - 1;
}

std::int64_t EventConfig::CurrentStartDate(std::int64_t serverTime) const {
    return StartDates.empty() ? 0 : StartDates[CurrentStartDateIndex(serverTime)];
}

std::int64_t EventConfig::EndDateWithStartDate(std::int64_t startDate) const { return SaturatingAdd(startDate, Days()); }

std::int64_t EventConfig::PurgeDateWithEndDate(std::int64_t endDate, bool hasClaimableRewards) const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& config = titleData != nullptr ? titleData->EventsConfig() : nullptr;
    // One track that can still be bought is enough to affect the grace of the whole event, whereas
    // a run's own purge date looks at its own track alone.
    const bool canBuyAny = std::any_of(tracks.begin(), tracks.end(),
                                       [](const auto& track) { return track != nullptr && track->CanStillBuy(); });
    return SaturatingAdd(endDate, config != nullptr ? config->GracePeriodDuration(canBuyAny, hasClaimableRewards) : 0);
}

std::optional<EventRunInstance> EventConfig::CreateRunInstance(std::int64_t startDateIndex, std::int64_t trackIdx,
                                                               std::int64_t runIdx) const {
    // Negative indices are refused before the casts to unsigned, which would turn them into huge
    // values. The run index must fit the 32-bit field it is stored in.
    if (startDateIndex < 0 || static_cast<std::uint64_t>(startDateIndex) >= StartDates.size() || trackIdx < 0 ||
        static_cast<std::uint64_t>(trackIdx) >= tracks.size() || runIdx < INT32_MIN || runIdx > INT32_MAX) {
        return std::nullopt;
    }
    const auto& track = tracks[static_cast<std::size_t>(trackIdx)];
    if (track == nullptr || track->RunChallengeCounts.empty()) {
        return std::nullopt;
    }
    const auto configs = static_cast<std::int64_t>(track->RunChallengeCounts.size());
    EventRunInstance instance;
    instance.Track = track;
    // Runs beyond the configured list start over, and adding `configs` keeps negative runs in
    // range. With 3 configurations, run 4 uses index 1 and run -1 uses index 2.
    instance.ConfigIdx = static_cast<std::int32_t>(((runIdx % configs) + configs) % configs);
    instance.Run = static_cast<std::int32_t>(runIdx);
    instance.StartDateIdx = static_cast<std::int32_t>(startDateIndex);
    std::int64_t offset = 0;
    if (__builtin_mul_overflow(track->Days(), runIdx, &offset)) {
        // Equal signs mean the true product is positive, so the offset is held at the maximum,
        // otherwise at the minimum.
        offset = (track->Days() > 0) == (runIdx > 0) ? INT64_MAX : INT64_MIN;
    }
    instance.StartDate = SaturatingAdd(StartDates[static_cast<std::size_t>(startDateIndex)], offset);
    return instance;
}

std::int64_t EventConfig::ParseDateTime(std::string_view text) {
    Parsed parsed;
    std::size_t at = 0;
    // The && chain matters: each step reads from where the one before it stopped, and the first
    // failure ends the reading.
    bool readable = ReadNumber(text, at, 4, parsed.year) && Expect(text, at, '-') &&
                    ReadNumber(text, at, 2, parsed.month) && Expect(text, at, '-') &&
                    ReadNumber(text, at, 2, parsed.day);
    if (readable && at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        readable = ReadTime(text, at, parsed);
    }
    readable = readable && ReadZone(text, at, parsed) && parsed.hour < 24 && parsed.minute < 60 && parsed.second < 60;
    // The calendar types accept impossible values without complaint; ok() below is what rejects a
    // date such as 30 February.
    const std::chrono::year_month_day date{std::chrono::year(parsed.year),
                                           std::chrono::month(static_cast<unsigned>(parsed.month)),
                                           std::chrono::day(static_cast<unsigned>(parsed.day))};
    if (!readable || !date.ok()) {
        throw serial::Error(fmt::format("\"{}\" is no date-time", text), "startDates");
    }
    // Whole days since 1970-01-01, so 1970-01-02 gives 1.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * Timing::DAY + parsed.hour * Timing::HOUR + parsed.minute * Timing::MINUTE +
           parsed.second * Timing::SECOND + parsed.millisecond - parsed.zoneOffsetMs;
}

void EventConfig::SetStartDates(std::vector<std::string> dates) {
    // Both setters replace the whole list, so if a configuration holds both keys, the one read
    // last counts.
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

bool EventConfig::IsInPlayablePeriod(std::int64_t serverTime) const {
    const std::int64_t start = CurrentStartDate(serverTime);
    // The end is exclusive: at the very millisecond of the end the event is no longer playable.
    return serverTime >= start && (IsPerpetual() || serverTime < EndDateWithStartDate(start));
}

bool EventConfig::IsInPromoPeriod(std::int64_t serverTime, std::int64_t startDate) const {
    const std::int64_t promoStart = SaturatingAdd(startDate, -DaysInMilliseconds(announceDays));
    // The start itself already belongs to the playable period, so the two never overlap. With
    // `announceDays` 0 the promo period is empty.
    return promoStart <= serverTime && serverTime < startDate;
}

std::int64_t EventConfig::GetCurrentRunIdxForTrack(std::int64_t startDate, const EventTrackConfig& track,
                                                   std::int64_t serverTime) {
    const std::int64_t runLength = track.Days();
    std::int64_t since = 0;
    // A track without length would make the division below divide by zero.
    if (runLength <= 0 || __builtin_sub_overflow(serverTime, startDate, &since)) {
        return 0;
    }
    // Day 15 of a 7-day track falls in run 2. Division truncates towards zero, so a time less than
    // one run before the start also gives 0, and earlier times give negative runs.
    return since / runLength;
}

// Read from the configuration alone: when a run ends does not depend on what the player did in it.
std::int64_t EventConfig::GetNextNewRunDate(std::int64_t serverTime) const {
    if (StartDates.empty() || !IsInPlayablePeriod(serverTime)) {
        return 0;
    }
    const std::size_t occurrence = CurrentStartDateIndex(serverTime);
    std::int64_t next = 0;
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const std::int64_t run = GetCurrentRunIdxForTrack(StartDates[occurrence], *tracks[k], serverTime);
        // A perpetual event repeats its runs through the wrap in CreateRunInstance; any other
        // event plays each once, so with 3 configured runs index 3 yields nothing.
        const bool played = IsPerpetual() || (run >= 0 && static_cast<std::uint64_t>(run) < tracks[k]->RunChallengeCounts.size());
        const auto instance = played ? CreateRunInstance(static_cast<std::int64_t>(occurrence),
                                                         static_cast<std::int64_t>(k), run)
                                     : std::nullopt;
        // 0 stands for "none found yet", so the first end is taken as it is and later ones only
        // when earlier.
        if (instance.has_value() && (next == 0 || instance->EndDate() < next)) {
            next = instance->EndDate();
        }
    }
    return next;
}

std::string EventConfig::GetTitleText(bool optionalForEditor) const {
    std::string title = loc::Localization::GetTranslation("Events/event_" + id).value_or("");
    // An empty translation counts as a missing one.
    if (title.empty()) {
        title = loc::Localization::GetTranslation("Events/event_" + theme).value_or("");
    }
    return optionalForEditor && title.empty() ? "(Unnamed)" : title;
}

ui::Sprite* EventConfig::TryGetSprite(const std::string& name) const {
    for (const std::string& atlas : {id, theme, std::string(SpriteProvider::events)}) {
        if (atlas.empty()) {
            continue;
        }
        if (ui::Sprite* sprite = SpriteProvider::FindInAtlas(name, atlas, false)) {
            return sprite;
        }
    }
    return nullptr;
}

ui::Sprite* EventConfig::TryGetThemedSprite(const std::string& themeKey, const std::string& imageAppend) const {
    if (const auto named = Theme.find(themeKey); named != Theme.end() && named->is_string()) {
        const auto& name = named->get_ref<const std::string&>();
        // A name that is empty or has no sprite falls through to the names built from the id and
        // the theme.
        if (ui::Sprite* sprite = name.empty() ? nullptr : TryGetSprite(name)) {
            return sprite;
        }
    }
    if (ui::Sprite* sprite = TryGetSprite(id + imageAppend)) {
        return sprite;
    }
    // With an empty theme the name would be the bare suffix, so it is not looked up.
    return theme.empty() ? nullptr : TryGetSprite(theme + imageAppend);
}

// The runs' challenges are kept in their saved form, unread: no kind of challenge is built, the token
// challenge among them, so no run holds one to finish.
bool EventConfig::HasUnfinishedTokenChallenges(std::int64_t /*serverTime*/) const { return false; }

// The runs are kept in their saved form, so a new entry holds none to load for the time.
std::shared_ptr<EventData> EventConfig::FindOrCreateEventData(std::int64_t /*serverTime*/) const {
    // Returning the existing entry first keeps the list from gaining a second one with the same
    // id.
    if (auto found = FindEventData()) {
        return found;
    }
    const auto& events = UserData::Instance().Events;
    if (events == nullptr) {
        return nullptr;
    }
    auto made = std::make_shared<EventData>();
    made->id = id;
    made->Event = EventsConfig::Get(id);
    // The id is written into the saved form as well, because setting the `id` member does not
    // change `Saved`.
    made->Saved["id"] = id;
    events->runningEvents.push_back(made);
    return made;
}

SERIAL_DEFINE(EventConfig)
