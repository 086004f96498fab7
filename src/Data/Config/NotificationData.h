#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Fwd.h"
#include "Platform/Json/Record.h"

// One notification text of the configuration (title-data key "notifications", lists by purpose).
class NotificationData {
public:
    std::optional<std::int32_t> id;
    std::string channelId;  // empty: the game's default channel
    std::string headerId;
    std::string bodyId;
    std::string headerText;  // shown when there is no header term
    std::string bodyText;
    std::string imageLargeId;
    std::string imageSmallId;
    std::int64_t duration = 0;  // ms; the delay of reminders that carry their own
    bool removeWhenQuiet = true;

    static auto SerialMembers() {
        using N = NotificationData;
        return serial::Members(serial::Field("id", &N::id), serial::Field("channelId", &N::channelId),
                               serial::Field("headerId", &N::headerId), serial::Field("bodyId", &N::bodyId),
                               serial::Field("headerText", &N::headerText), serial::Field("bodyText", &N::bodyText),
                               serial::Field("imageLargeId", &N::imageLargeId),
                               serial::Field("imageSmallId", &N::imageSmallId), serial::Field("duration", &N::duration),
                               serial::Field("removeWhenQuiet", &N::removeWhenQuiet));
    }
    SERIAL_RECORD(NotificationData);
};
