#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/DateTime.h"

namespace sdk::notifications {

// One notification as the device's notification service keeps it. The delivery time is the device's local
// time; `scheduled` is set once the service holds the notification.
struct LocalNotification {
    std::optional<std::int32_t> id;
    std::string title;
    std::string body;
    std::string subtitle;
    std::string group;  // the channel
    std::optional<std::int32_t> badgeNumber;
    bool shouldAutoCancel = true;
    std::optional<engine::DateTime> deliveryTime;
    bool scheduled = false;
    // Dropped, rather than moved, when the delivery falls into quiet hours.
    bool removeWhenQuiet = true;
    std::string smallIcon;
    std::string largeIcon;
};

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    NotificationStyle style = NotificationStyle::Popup;
    PrivacyMode privacy = PrivacyMode::Public;
};

// The device's local-notification service: what is scheduled stays until it is cancelled, and a notification
// that arrives while the game is in front is handed to the game. Tests set the local clock, refuse the
// permission and deliver notifications through LocalNotificationsTesting.
class LocalNotifications {
public:
    static constexpr const char* PostPermission = "android.permission.POST_NOTIFICATIONS";

    static bool HasPermission(const std::string& permission);
    // The first channel registered is the default one.
    static void RegisterChannel(NotificationChannel channel);
    static const std::vector<NotificationChannel>& Channels();

    // A notification without an id gets one from the service; either way it is marked scheduled.
    static void ScheduleNotification(LocalNotification& notification);
    static void CancelNotification(std::int32_t id);
    static void CancelAllScheduledNotifications();
    static void DismissNotification(std::int32_t id);
    static void DismissAllDisplayedNotifications();
    static void OnForeground();
    static void OnBackground();
    // Who hears a notification delivered while the game runs; one listener, none to stop listening.
    static void SetNotificationReceived(std::function<void(const LocalNotification&)> listener);

    // The device's local date and time.
    static engine::DateTime LocalNow();

    static const std::vector<LocalNotification>& Scheduled();
    static int DismissAllCount();
};

class LocalNotificationsTesting {
public:
    // The local clock reads `now` until set again or the static state is reset, when it runs again.
    static void SetLocalNow(engine::DateTime now);
    static void SetPermissionGranted(bool granted);
    // The scheduled notification with this id arrives now: the listener hears it and the service lets it go.
    static bool Deliver(std::int32_t id);
};

}  // namespace sdk::notifications
