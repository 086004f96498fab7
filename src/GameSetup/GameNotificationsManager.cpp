#include "GameSetup/GameNotificationsManager.h"

#include <utility>

#include "PlayFab/PlayFabManager.h"

void GameNotificationsManager::ScheduleNotification(std::string title, std::string body, std::int64_t duration,
                                                    bool removeWhenQuiet, std::optional<std::int32_t> id,
                                                    std::optional<std::int32_t> badgeNumber, bool reschedule,
                                                    const std::string& channelId, const std::string& smallIcon,
                                                    std::string largeIcon) {
    PendingNotification pending;
    pending.Reschedule = reschedule;
    pending.removeWhenQuiet = removeWhenQuiet;
    auto& notification = pending.Notification;
    notification.id = id;
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.group = channelId.empty() ? GameChannelId : channelId;
    notification.badgeNumber = badgeNumber;
    notification.smallIcon = smallIcon.empty() ? DefaultSmallIcon : smallIcon;
    notification.largeIcon = std::move(largeIcon);
    notification.deliveryTime = PlayFabManager::DeviceClockMilliseconds() + duration + DeliveryMargin;
    PendingNotifications.push_back(std::move(pending));
}

void GameNotificationsManager::CancelAllNotifications() {
    sdk::notifications::LocalNotifications::CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void GameNotificationsManager::DismissAllNotifications() {
    sdk::notifications::LocalNotifications::DismissAllDisplayedNotifications();
}

// Leaving the front: what would arrive too soon is dropped, the rest goes to the device, last first.
void GameNotificationsManager::OnApplicationFocus(bool focused) {
    if (focused) {
        return;
    }
    const std::int64_t soonest = PlayFabManager::DeviceClockMilliseconds() + MinimumNotificationTime;
    std::erase_if(PendingNotifications, [soonest](const PendingNotification& pending) {
        return !pending.Scheduled && pending.Notification.deliveryTime < soonest;
    });
    for (auto it = PendingNotifications.rbegin(); it != PendingNotifications.rend(); ++it) {
        if (!it->Scheduled) {
            sdk::notifications::LocalNotifications::ScheduleNotification(it->Notification);
            it->Scheduled = true;
        }
    }
}
