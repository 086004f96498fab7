#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Meta/EventConfig.h"
#include "Platform/Json/Record.h"

// The configured events (title-data key "events").
class EventsConfig {
public:
    bool enabled = true;
    std::vector<std::shared_ptr<EventConfig>> events;

    // Every event needs a start date: one without is reported and left out.
    void PostDeserialization();

    // The first event of the title data with that id, or nullptr.
    static std::shared_ptr<EventConfig> Get(std::string_view eventId);

    static auto SerialMembers() {
        return serial::Members(serial::Field("enabled", &EventsConfig::enabled),
                               serial::Field("events", &EventsConfig::events));
    }
    SERIAL_RECORD(EventsConfig);
};
