#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"

#include "Meta/EventConfig.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

// The configured events (title-data key "events").
class EventsConfig {
public:
    bool enabled = true;
    std::vector<std::shared_ptr<EventConfig>> events;
    // Challenge rewards (under a track's id) and completion rewards (under a track's id + "_complete", else
    // the event's id): lists of reward lists.
    std::map<std::string, std::vector<ResourceList>> rewards;
    // The looks of the events by theme id: sprite names ("task_banner", "task_button", "icon", "event_banner")
    // and colours.
    std::map<std::string, serial::Json> themes;
    // Hours after an end in which earned rewards can still be claimed, and in which a completion reward can
    // still be bought.
    std::int32_t hoursOfClaimGrace = 0;
    std::int32_t hoursOfRewardBuying = 0;

    // Every event needs a start date: one without is reported and left out. Each theme learns its id, each
    // event its theme (an empty one made for a theme the configuration lacks), and the tracks generate their
    // runs.
    void PostDeserialization();
    // The grace after an end, in milliseconds.
    std::int64_t GracePeriodDuration(bool canBuyAny, bool hasClaimableRewards) const;

    // The first event of the title data with that id, or nullptr.
    static std::shared_ptr<EventConfig> Get(std::string_view eventId);
    // The events of the title data in their playable period at `serverTime`, in their configured order.
    static std::vector<std::shared_ptr<EventConfig>> GetPlayableEvents(std::int64_t serverTime);

    static auto SerialMembers() {
        using T = EventsConfig;
        return serial::Members(serial::Field("enabled", &T::enabled), serial::Field("events", &T::events),
                               serial::Field("rewards", &T::rewards), serial::Field("themes", &T::themes),
                               serial::Field("hoursOfClaimGrace", &T::hoursOfClaimGrace),
                               serial::Field("hoursOfRewardBuying", &T::hoursOfRewardBuying));
    }
    SERIAL_RECORD(EventsConfig);
};
