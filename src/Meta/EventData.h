#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Meta/EventConfig.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

// The player's data of one event they have met. Its tracks, runs and challenges are kept in their saved
// form (the game does not read their members), so writing the section back never drops any of it.
class EventData {
public:
    std::string id;
    // The event's configuration, linked at every load; never saved.
    std::shared_ptr<EventConfig> Event;
    // The entry as it was saved ("id", "tk", "t", ...).
    serial::Json Saved = serial::Json::object();

    // Tokens collected in the event during levels, kept in the saved entry ("tk"); a saved count that is not a
    // whole number reads as none.
    std::int32_t TokenCount() const;
    void SetTokenCount(std::int32_t count);
};
