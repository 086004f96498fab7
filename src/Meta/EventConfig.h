#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Meta/EventRunInstance.h"
#include "Meta/EventTrackConfig.h"
#include "Meta/EventsType.h"
#include "Meta/Fwd.h"
#include "Platform/Json/Record.h"

// One configured event: its id, how many days each occurrence lasts and when the occurrences start. The
// start dates are date-time texts in the configuration ("startDates", or a single "startDate"): a blank
// may stand between date and time, and a text without a zone is UTC.
class EventConfig {
public:
    std::string id;
    EventsType type = EventsType::Season;
    // The kind of token the event collects during levels ("rainbow", "hexley"); empty for none.
    std::string tokens;
    // Days of one occurrence.
    std::int64_t duration = 0;
    std::vector<std::shared_ptr<EventTrackConfig>> tracks;
    // The start of each occurrence in epoch milliseconds, in the configured order; never written.
    std::vector<std::int64_t> StartDates;

    bool IsPerpetual() const { return type == EventsType::Perpetual; }
    // The length of one occurrence in milliseconds.
    std::int64_t Days() const;
    // Whole days in milliseconds, held at the 64-bit range.
    static std::int64_t DaysInMilliseconds(std::int64_t days);
    // The index of the occurrence that is current at `serverTime`: one stays current until halfway between
    // its end and the next start, the last one for ever. 0 for an event without start dates.
    std::size_t CurrentStartDateIndex(std::int64_t serverTime) const;
    // The start of that occurrence; 0 for an event without start dates.
    std::int64_t CurrentStartDate(std::int64_t serverTime) const;
    std::int64_t EndDateWithStartDate(std::int64_t startDate) const;
    // The end plus the grace in which rewards can still be claimed (or a track's completion still bought).
    std::int64_t PurgeDateWithEndDate(std::int64_t endDate, bool hasClaimableRewards) const;
    // Run `runIdx` of the track at `trackIdx` in the occurrence at `startDateIndex`; nothing when the
    // occurrence or the track does not exist or the track has no runs.
    std::optional<EventRunInstance> CreateRunInstance(std::int64_t startDateIndex, std::int64_t trackIdx,
                                                      std::int64_t runIdx) const;

    // From the start of the occurrence current at `serverTime` up to its end (for ever for a perpetual event).
    bool IsInPlayablePeriod(std::int64_t serverTime) const;
    // Whether a current run of the event still holds a token challenge the player has not finished.
    bool HasUnfinishedTokenChallenges(std::int64_t serverTime) const;

    // The player's data of this event, or nullptr when the player has none.
    std::shared_ptr<EventData> FindEventData() const;
    // The same, made and added to the player's events when missing (the events data is not marked changed:
    // nothing of it is new to the backend yet). nullptr without the player's events data.
    std::shared_ptr<EventData> FindOrCreateEventData(std::int64_t serverTime) const;

    // Epoch milliseconds of a date-time text; throws serial::Error for a text that is no date-time.
    static std::int64_t ParseDateTime(std::string_view text);

    static auto SerialMembers() {
        using T = EventConfig;
        return serial::Members(serial::Field("id", &T::id), serial::Field("type", &T::type),
                               serial::Field("tokens", &T::tokens), serial::Field("duration", &T::duration),
                               serial::Field("tracks", &T::tracks),
                               serial::Setter("startDates", &T::SetStartDates),
                               serial::Setter("startDate", &T::SetStartDate));
    }
    SERIAL_RECORD(EventConfig);

    void SetStartDates(std::vector<std::string> dates);
    void SetStartDate(std::string date);
};
