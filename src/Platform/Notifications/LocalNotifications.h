#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdk::notifications {

// One notification handed to the device.
struct LocalNotification {
    std::optional<std::int32_t> id;
    std::string title;
    std::string body;
    std::string group;  // the channel
    std::optional<std::int32_t> badgeNumber;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t deliveryTime = 0;  // epoch ms on the device clock
};

// The device's local-notification service: what is scheduled stays until it is cancelled. Tests read what
// was scheduled and how often the tray was cleared.
class LocalNotifications {
public:
    static void ScheduleNotification(LocalNotification notification);
    static void CancelAllScheduledNotifications();
    static void DismissAllDisplayedNotifications();

    static const std::vector<LocalNotification>& Scheduled();
    static int DismissAllCount();
};

}  // namespace sdk::notifications
