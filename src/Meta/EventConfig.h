#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/TaskListItem.h"
#include "Meta/EventRunInstance.h"
#include "Meta/EventTrackConfig.h"
#include "Meta/EventsType.h"
#include "Meta/Fwd.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

namespace ui {
class Sprite;
}

// One configured event: its id, how many days each occurrence lasts and when the occurrences start. The
// start dates are date-time texts in the configuration ("startDates", or a single "startDate"): a blank
// may stand between date and time, and a text without a zone is UTC. The task list shows a running event as
// one of its entries, always playable.
class EventConfig : public TaskListItem {
public:
    EventsType type = EventsType::Season;
    // The id of the event's look among the configuration's themes; empty for none.
    std::string theme;
    // Days before a start date from which the event is announced.
    std::int32_t announceDays = 0;
    // The kind of token the event collects during levels ("rainbow", "hexley"); empty for none.
    std::string tokens;
    // Days of one occurrence.
    std::int64_t duration = 0;
    std::vector<std::shared_ptr<EventTrackConfig>> tracks;
    // The start of each occurrence in epoch milliseconds, in the configured order; never written.
    std::vector<std::int64_t> StartDates;
    // The theme's object (its sprite names and colours), linked when the configuration is read; never written.
    serial::Json Theme = serial::Json::object();

    bool WidgetShouldBeActive(bool /*includeTravelState*/) override { return true; }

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
    // The announcement of the occurrence starting at `startDate`: from `announceDays` before it up to it.
    bool IsInPromoPeriod(std::int64_t serverTime, std::int64_t startDate) const;
    // The run of the track that `serverTime` falls in, counted from the occurrence's start; 0 for a track
    // without length.
    static std::int64_t GetCurrentRunIdxForTrack(std::int64_t startDate, const EventTrackConfig& track,
                                                 std::int64_t serverTime);
    // The earliest end of the runs the tracks play at `serverTime`: when the next run begins. 0 when the event
    // is not playable then or no track has a run there.
    std::int64_t GetNextNewRunDate(std::int64_t serverTime) const;

    // The translation of "Events/event_" + id, else of "Events/event_" + theme; for the editor an empty title
    // reads "(Unnamed)".
    std::string GetTitleText(bool optionalForEditor) const;
    // A sprite from the atlas of the event's id, else of its theme, else "events"; nullptr when all miss.
    ui::Sprite* TryGetSprite(const std::string& name) const;
    // The sprite the theme names under `themeKey`, else id + `imageAppend`, else theme + `imageAppend`.
    ui::Sprite* TryGetThemedSprite(const std::string& themeKey, const std::string& imageAppend) const;
    // The task list's picture of the event; an event without one has no entry there.
    ui::Sprite* GetTaskListSprite() const { return TryGetThemedSprite("task_banner", "_tasklist"); }
    ui::Sprite* GetTaskButtonSprite() const { return TryGetThemedSprite("task_button", "_task_button"); }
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
                               serial::Field("theme", &T::theme), serial::Field("announceDays", &T::announceDays),
                               serial::Field("tokens", &T::tokens), serial::Field("duration", &T::duration),
                               serial::Field("tracks", &T::tracks),
                               serial::Setter("startDates", &T::SetStartDates),
                               serial::Setter("startDate", &T::SetStartDate));
    }
    SERIAL_RECORD(EventConfig);

    void SetStartDates(std::vector<std::string> dates);
    void SetStartDate(std::string date);
};
