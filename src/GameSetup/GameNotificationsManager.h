#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Script.h"
#include "Platform/Notifications/LocalNotifications.h"

class PendingNotificationsSerializer;

// A notification waiting in the queue; the device gets it only when the game goes to the background.
struct PendingNotification {
    bool Reschedule = false;
    sdk::notifications::LocalNotification Notification;
};

// A stretch of the day given as "H:mm" texts, read on first use; a window whose end comes before its start
// runs across midnight. Both ends belong to the window.
class MomentDuringDay {
public:
    MomentDuringDay(std::string startTime, std::string endTime);

    bool Contains(const engine::DateTime& moment);
    // The window's end on the day of `moment`, or on the next day when the window crosses midnight and the
    // moment lies after its end.
    engine::DateTime EndFrom(const engine::DateTime& moment);

private:
    void Init();

    std::string startTime_;
    std::string endTime_;
    std::int64_t start_ = 0;  // ticks since midnight
    std::int64_t end_ = 0;
    bool initialized_ = false;
};

// The scheduling service on the services hub's object: notifications are queued while the game is in front,
// handed to the device when it goes to the background and kept in "notifications.bin" until the next time
// it comes to the front. Deliveries in quiet hours are moved to their end or dropped. Every operation but
// the hooks throws std::logic_error("Must call Initialize() first.") before Initialize.
class GameNotificationsManager : public engine::Script {
public:
    enum class OperatingMode { NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3,
                               RescheduleAfterClearing = 4, QueueClearAndReschedule = 7 };
    using Listener = std::function<void(const PendingNotification&)>;

    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr const char* GameChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* DefaultSmallIcon = "train_icon_open_small";
    // Queued notifications due sooner than this when the game leaves the front are dropped: they would
    // arrive as the player leaves. It equals the shortest delay the services hub gives a reminder, so that a
    // reminder made as the game pauses still reaches the device.
    static constexpr std::int64_t MinimumNotificationTime = 15LL * 60 * 1000;
    // Added to every delay, so that a notification never arrives as the game goes to the background.
    static constexpr std::int64_t DeliveryMargin = 20'000;

    GameNotificationsManager();
    ~GameNotificationsManager() override;

    OperatingMode Mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    std::vector<MomentDuringDay> QuietTime;
    std::vector<PendingNotification> PendingNotifications;

    // Once, at start-up: queue mode, the quiet hours 23:00 to 7:00, the two channels, the saved notifications
    // read back. A second call throws std::logic_error("NotificationsManager already initialized.").
    void Initialize(Listener onDelivered, Listener onExpired);
    bool Initialized() const { return initialized_; }
    // Where the scheduled notifications are kept; "notifications.bin" in the data folder unless set first.
    void SetSerializer(std::unique_ptr<PendingNotificationsSerializer> serializer);

    // Queues a notification due `duration` ms (plus the margin) from now on the local clock. The pending
    // record (valid until the queue changes), or nullptr when it is not queued: no permission, or dropped
    // for quiet hours.
    PendingNotification* ScheduleNotification(std::string title, std::string body, std::int64_t duration,
                                              bool removeWhenQuiet, std::optional<std::int32_t> id,
                                              std::optional<std::int32_t> badgeNumber, bool reschedule,
                                              const std::string& channelId, const std::string& smallIcon,
                                              std::string largeIcon);
    PendingNotification* ScheduleNotification(sdk::notifications::LocalNotification notification);
    void CancelNotification(std::int32_t id);
    // Cancels what the device holds and empties the queue.
    void CancelAllNotifications();
    void DismissNotification(std::int32_t id);
    void DismissAllNotifications();

    void OnApplicationFocus(bool focused) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RequireInitialized() const;
    bool InQueueMode() const;
    // False when the delivery falls into quiet hours and the notification is to be dropped there.
    bool FitToQuietTime(sdk::notifications::LocalNotification& notification);
    void OnBackground();
    // Hands the queue to the device: what is due too soon is dropped, the rest numbered and scheduled.
    void HandOverQueue();
    std::int32_t UnusedId() const;
    void OnForeground();
    void NumberByDeliveryTime();
    void SaveScheduled() const;
    void OnNotificationReceived(const sdk::notifications::LocalNotification& notification);

    std::unique_ptr<PendingNotificationsSerializer> serializer_;
    Listener onDelivered_;
    Listener onExpired_;
    bool initialized_ = false;
    bool inForeground_ = true;
};
