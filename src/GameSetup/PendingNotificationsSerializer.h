#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Notifications/LocalNotifications.h"

// The scheduled notifications kept between runs in "notifications.bin": a version byte (0), an int32
// count, then per notification an optional int32 id, title, body, subtitle and group as length-prefixed
// UTF-8 texts (7-bit-encoded lengths), an optional int32 badge number and the local delivery time as int64
// ticks. Integers are little-endian; an optional value is a boolean byte, then the value when it is there.
class PendingNotificationsSerializer {
public:
    // More than a device keeps scheduled for one app: a count above it marks a damaged file.
    static constexpr std::int32_t MaxNotifications = 500;

    explicit PendingNotificationsSerializer(std::filesystem::path path);

    static std::string Encode(const std::vector<sdk::notifications::LocalNotification>& notifications);
    // None for bytes that are not a whole file of this form: truncated, an impossible count, length, flag or
    // time, or bytes left over.
    static std::optional<std::vector<sdk::notifications::LocalNotification>> Decode(std::string_view bytes);

    // A failure to write is reported to crash reporting and otherwise ignored.
    void Serialize(const std::vector<sdk::notifications::LocalNotification>& notifications) const;
    // Nothing for a missing file; a damaged one is reported and reads as empty.
    std::vector<sdk::notifications::LocalNotification> Deserialize() const;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
