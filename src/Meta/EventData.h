#pragma once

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
};
