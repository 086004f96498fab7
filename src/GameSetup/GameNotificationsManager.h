#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Script.h"
#include "Platform/Notifications/LocalNotifications.h"

// A notification waiting in the queue; the device gets it only when the game goes to the background.
struct PendingNotification {
    bool Reschedule = false;
    bool Scheduled = false;
    bool removeWhenQuiet = true;
    sdk::notifications::LocalNotification Notification;
};

// The scheduling service on the services hub's object: notifications are queued while the game is in front
// and handed to the device when it goes to the background.
class GameNotificationsManager : public engine::Script {
public:
    static constexpr const char* GameChannelId = "game_channel0";
    static constexpr const char* DefaultSmallIcon = "train_icon_open_small";
    // Queued notifications due sooner than this when the game leaves the front are dropped.
    static constexpr std::int64_t MinimumNotificationTime = 3LL * 60 * 60 * 1000;
    // Added to every delay, so that a notification never arrives as the game goes to the background.
    static constexpr std::int64_t DeliveryMargin = 20'000;

    std::vector<PendingNotification> PendingNotifications;

    // Queues a notification due `duration` ms from now on the device clock.
    void ScheduleNotification(std::string title, std::string body, std::int64_t duration, bool removeWhenQuiet,
                              std::optional<std::int32_t> id, std::optional<std::int32_t> badgeNumber,
                              bool reschedule, const std::string& channelId, const std::string& smallIcon,
                              std::string largeIcon);
    // Cancels what the device holds and empties the queue.
    void CancelAllNotifications();
    void DismissAllNotifications();

    void OnApplicationFocus(bool focused) override;
};
