/*
 * Keeps the list of local notifications and decides when each goes to the device. In queue mode a
 * timed notification waits in PendingNotifications while the game is in front; losing focus hands
 * the list over and saves what is scheduled, and regaining focus rebuilds the list from that file.
 * Update and OnNotificationReceived remove entries that fell due or arrived and tell the
 * listeners. Initialize must come first: most public calls throw without it, while focus changes
 * and Update are ignored.
 */
#include "GameSetup/GameNotificationsManager.h"

#include <algorithm>
#include <limits>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "GameSetup/PendingNotificationsSerializer.h"
#include "Platform/Engine/Application.h"

namespace {

using sdk::notifications::LocalNotification;
using sdk::notifications::LocalNotifications;

constexpr std::int64_t kTicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;

// Converts milliseconds to ticks and keeps the moment's kind, so that local times stay local.
engine::DateTime Later(const engine::DateTime& moment, std::int64_t milliseconds) {
    return engine::DateTime(moment.Ticks() + milliseconds * engine::DateTime::kTicksPerMillisecond, moment.kind());
}

std::int64_t TimeOfDay(const engine::DateTime& moment) { return moment.Ticks() - moment.Date().Ticks(); }

// "H:mm" as ticks since midnight; an unreadable text is midnight.
std::int64_t ParseTimeOfDay(const std::string& text) {
    // Both numbers start at 0 because from_chars leaves its target unchanged on failure. "7:00"
    // gives 420 minutes, "7" without a colon gives the same, and "25:70" is clamped to 23:59.
    int hours = 0;
    int minutes = 0;
    const char* end = text.data() + text.size();
    const auto [afterHours, hoursError] = std::from_chars(text.data(), end, hours);
    if (hoursError == std::errc() && afterHours != end && *afterHours == ':') {
        std::from_chars(afterHours + 1, end, minutes);
    }
    hours = std::clamp(hours, 0, 23);
    minutes = std::clamp(minutes, 0, 59);
    return (hours * 60 + minutes) * kTicksPerMinute;
}

// Generated ids stay clear of the configured ones (the reminders 100 and 101, the configuration's own).
constexpr std::int32_t kFirstGeneratedId = 1'000'000;

sdk::notifications::NotificationChannel Channel(const char* id, const char* name, const char* description) {
    sdk::notifications::NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.description = description;
    return channel;
}

}  // namespace

MomentDuringDay::MomentDuringDay(std::string startTime, std::string endTime)
    : startTime_(std::move(startTime)), endTime_(std::move(endTime)) {}

// Parses the two texts on first use only; Contains and EndFrom both call it before they read
// start_ or end_.
void MomentDuringDay::Init() {
    if (!initialized_) {
        start_ = ParseTimeOfDay(startTime_);
        end_ = ParseTimeOfDay(endTime_);
        initialized_ = true;
    }
}

bool MomentDuringDay::Contains(const engine::DateTime& moment) {
    Init();
    const std::int64_t t = TimeOfDay(moment);
    // Both ends belong to the window. A start later than the end means it crosses midnight: for
    // 23:00 to 7:00, 23:30 passes the first test, 6:00 the second, and 12:00 neither.
    return start_ <= end_ ? (start_ <= t && t <= end_) : (t >= start_ || t <= end_);
}

// Expects a moment inside the window and gives the window's next end. For 23:00 to 7:00, 6:00
// moves to 7:00 the same day, while 23:30 is past that day's 7:00 and so gets a day added.
engine::DateTime MomentDuringDay::EndFrom(const engine::DateTime& moment) {
    Init();
    std::int64_t ticks = moment.Date().Ticks() + end_;
    if (start_ > end_ && TimeOfDay(moment) > end_) {
        ticks += engine::DateTime::kTicksPerDay;
    }
    // The clamp keeps an added day from passing the largest tick value a DateTime allows.
    return engine::DateTime(std::min(ticks, engine::DateTime::kMaxTicks), moment.kind());
}

GameNotificationsManager::GameNotificationsManager() = default;

GameNotificationsManager::~GameNotificationsManager() = default;

void GameNotificationsManager::RequireInitialized() const {
    if (!initialized_) {
        throw std::logic_error("Must call Initialize() first.");
    }
}

// Tests the Queue bit, so a mode that combines it with other flags counts as queue mode too.
bool GameNotificationsManager::InQueueMode() const {
    return (static_cast<int>(Mode) & static_cast<int>(OperatingMode::Queue)) != 0;
}

// Set a serializer before Initialize to have the saved list read through it; otherwise Initialize
// makes the default one.
void GameNotificationsManager::SetSerializer(std::unique_ptr<PendingNotificationsSerializer> serializer) {
    serializer_ = std::move(serializer);
}

void GameNotificationsManager::Initialize(Listener onDelivered, Listener onExpired) {
    Mode = OperatingMode::Queue;
    QuietTime = {MomentDuringDay("23:00", "7:00")};
    if (initialized_) {
        throw std::logic_error("NotificationsManager already initialized.");
    }
    initialized_ = true;
    LocalNotifications::RegisterChannel(Channel(GameChannelId, "Default Game Channel", "Generic notifications"));
    LocalNotifications::RegisterChannel(Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications"));
    LocalNotifications::SetNotificationReceived(
        [this](const LocalNotification& notification) { OnNotificationReceived(notification); });
    if (!serializer_) {
        serializer_ = std::make_unique<PendingNotificationsSerializer>(
            std::filesystem::path(engine::Application::persistentDataPath()) / DefaultFilename);
    }
    // Comes after the serializer is in place, because OnForeground reads the saved list through it
    // at once.
    OnForeground();
    onDelivered_ = std::move(onDelivered);
    onExpired_ = std::move(onExpired);
}

PendingNotification* GameNotificationsManager::ScheduleNotification(
    std::string title, std::string body, std::int64_t duration, bool removeWhenQuiet, std::optional<std::int32_t> id,
    std::optional<std::int32_t> badgeNumber, bool reschedule, const std::string& channelId,
    const std::string& smallIcon, std::string largeIcon) {
    RequireInitialized();
    LocalNotification notification;
    // Both the duration and DeliveryMargin are in milliseconds and count from the device's local
    // time.
    notification.deliveryTime = Later(LocalNotifications::LocalNow(), duration + DeliveryMargin);
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.group = channelId.empty() ? GameChannelId : channelId;
    notification.smallIcon = smallIcon.empty() ? DefaultSmallIcon : smallIcon;
    notification.largeIcon = std::move(largeIcon);
    notification.removeWhenQuiet = removeWhenQuiet;
    notification.id = id;
    notification.badgeNumber = badgeNumber;
    // The pointer leads into PendingNotifications, so callers should not keep it past the next
    // change to that list. It is null when nothing was kept.
    PendingNotification* pending = ScheduleNotification(std::move(notification));
    if (pending != nullptr) {
        pending->Reschedule = reschedule;
    }
    return pending;
}

// False means the notification must be dropped. The first window that contains the delivery time
// decides: with quiet hours from 23:00 to 7:00, one due at 23:30 moves to 7:00 the next day, or is
// refused if removeWhenQuiet is set.
bool GameNotificationsManager::FitToQuietTime(LocalNotification& notification) {
    if (!notification.deliveryTime) {
        return true;
    }
    for (MomentDuringDay& window : QuietTime) {
        if (window.Contains(*notification.deliveryTime)) {
            if (notification.removeWhenQuiet) {
                return false;
            }
            notification.deliveryTime = window.EndFrom(*notification.deliveryTime);
            return true;
        }
    }
    return true;
}

PendingNotification* GameNotificationsManager::ScheduleNotification(LocalNotification notification) {
    RequireInitialized();
    if (!LocalNotifications::HasPermission(LocalNotifications::PostPermission) || !FitToQuietTime(notification)) {
        return nullptr;
    }
    // A queued entry needs its id now, because cancelling, matching a delivery and the search
    // below all go by id. Without a delivery time there is nothing to wait for, so the device gets
    // the notification at once even in queue mode.
    if (InQueueMode() && notification.deliveryTime) {
        if (!notification.id) {
            notification.id = UnusedId();
        }
    } else {
        LocalNotifications::ScheduleNotification(notification);
    }
    PendingNotifications.push_back({false, std::move(notification)});
    // Queued while the game is away (a level caching its progress as focus goes), it would wait for a
    // hand-over that only comes with the next focus loss, and the return to the front forgets the queue.
    if (inForeground_ || !InQueueMode()) {
        return &PendingNotifications.back();
    }
    // Copied because HandOverQueue may erase and sort entries, after which back() can be another
    // notification.
    const std::optional<std::int32_t> id = PendingNotifications.back().Notification.id;
    HandOverQueue();
    SaveScheduled();
    const auto handedOver = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                                         [&id](const PendingNotification& pending) { return pending.Notification.id == id; });
    // Null here means the hand-over dropped the notification as due too soon.
    return handedOver != PendingNotifications.end() ? &*handedOver : nullptr;
}

// One above every id in the queue: two notifications queued in one pass never share one.
std::int32_t GameNotificationsManager::UnusedId() const {
    // Starting one below the first generated id makes an empty queue yield 1,000,000 and keeps
    // smaller configured ids out of the count. With 1,000,004 in the queue the next id is
    // 1,000,005.
    std::int32_t highest = kFirstGeneratedId - 1;
    for (const PendingNotification& pending : PendingNotifications) {
        if (pending.Notification.id) {
            highest = std::max(highest, *pending.Notification.id);
        }
    }
    // Checked first because adding 1 to the largest int32 would overflow.
    return highest < std::numeric_limits<std::int32_t>::max() ? highest + 1 : kFirstGeneratedId;
}

void GameNotificationsManager::CancelNotification(std::int32_t id) {
    RequireInitialized();
    // The device is told even if the list has no such id, since the two can differ.
    LocalNotifications::CancelNotification(id);
    const auto found = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                                    [id](const PendingNotification& pending) { return pending.Notification.id == id; });
    if (found != PendingNotifications.end()) {
        PendingNotifications.erase(found);
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    LocalNotifications::CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

// Concerns notifications already on display; the pending list stays as it is.
void GameNotificationsManager::DismissNotification(std::int32_t id) {
    RequireInitialized();
    LocalNotifications::DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    LocalNotifications::DismissAllDisplayedNotifications();
}

void GameNotificationsManager::OnApplicationFocus(bool focused) {
    // Before Initialize there may be no serializer, which both branches need.
    if (!initialized_) {
        return;
    }
    if (focused) {
        OnForeground();
    } else {
        OnBackground();
    }
}

// Badge numbers 1, 2, 3... in delivery order for what goes to the device now.
void GameNotificationsManager::NumberByDeliveryTime() {
    // The stable sort keeps the queue order for equal times, and an entry without a time sorts
    // before those with one.
    std::stable_sort(PendingNotifications.begin(), PendingNotifications.end(),
                     [](const PendingNotification& a, const PendingNotification& b) {
                         return a.Notification.deliveryTime < b.Notification.deliveryTime;
                     });
    std::int32_t badge = 1;
    for (PendingNotification& pending : PendingNotifications) {
        // Entries already on the device are passed over and use up no number. New ones due at
        // 18:00, 9:00 and 12:00 get 3, 1 and 2.
        if (!pending.Notification.scheduled && pending.Notification.deliveryTime) {
            pending.Notification.badgeNumber = badge++;
        }
    }
}

// The hand-over must come before the save, because SaveScheduled writes only entries marked as
// scheduled.
void GameNotificationsManager::OnBackground() {
    inForeground_ = false;
    LocalNotifications::OnBackground();
    if (InQueueMode()) {
        HandOverQueue();
    }
    SaveScheduled();
}

void GameNotificationsManager::HandOverQueue() {
    const engine::DateTime soonest = Later(LocalNotifications::LocalNow(), MinimumNotificationTime);
    std::erase_if(PendingNotifications, [&soonest](const PendingNotification& pending) {
        // Entries due sooner than MinimumNotificationTime from now are dropped unsent. An empty
        // delivery time compares as less than any moment, so an unscheduled entry without one goes
        // too.
        return !pending.Notification.scheduled && pending.Notification.deliveryTime < soonest;
    });
    // A single badge number set by a caller turns automatic numbering off for the whole pass, so
    // that chosen and generated numbers never mix.
    const bool numbered = autoBadging && std::none_of(PendingNotifications.begin(), PendingNotifications.end(),
                                                      [](const PendingNotification& pending) {
                                                          return pending.Notification.badgeNumber.has_value();
                                                      });
    if (numbered) {
        NumberByDeliveryTime();
    }
    for (auto it = PendingNotifications.rbegin(); it != PendingNotifications.rend(); ++it) {
        // Skips what the device already holds, including entries reloaded by OnForeground.
        if (!it->Notification.scheduled) {
            LocalNotifications::ScheduleNotification(it->Notification);
        }
    }
    // The numbers were meant for this pass only. Left in place they would be saved with the
    // entries, and the next hand-over would take them for a caller's own and skip numbering.
    if (numbered) {
        for (PendingNotification& pending : PendingNotifications) {
            if (pending.Notification.deliveryTime) {
                pending.Notification.badgeNumber.reset();
            }
        }
    }
}

void GameNotificationsManager::SaveScheduled() const {
    std::vector<LocalNotification> scheduled;
    for (const PendingNotification& pending : PendingNotifications) {
        if (pending.Notification.scheduled) {
            scheduled.push_back(pending.Notification);
        }
    }
    serializer_->Serialize(scheduled);
}

// What the device already holds comes back from the file, so that the next background does not hand it
// over twice.
void GameNotificationsManager::OnForeground() {
    inForeground_ = true;
    // Entries that were never handed over are forgotten here; only what the file holds comes back.
    PendingNotifications.clear();
    LocalNotifications::OnForeground();
    const engine::DateTime now = LocalNotifications::LocalNow();
    for (LocalNotification& notification : serializer_->Deserialize()) {
        // Entries already due, or without a delivery time, are not taken back into the list.
        if (notification.deliveryTime && *notification.deliveryTime > now) {
            // The mark makes HandOverQueue pass the entry over and SaveScheduled write it again.
            notification.scheduled = true;
            PendingNotifications.push_back({false, std::move(notification)});
        }
    }
}

void GameNotificationsManager::Update() {
    if (!initialized_ || !InQueueMode()) {
        return;
    }
    const engine::DateTime now = LocalNotifications::LocalNow();
    // Walking from the back means an erase shifts only entries that were already visited.
    for (auto index = PendingNotifications.size(); index-- > 0;) {
        const auto& delivery = PendingNotifications[index].Notification.deliveryTime;
        if (delivery && *delivery <= now) {
            // Taken out of the list before the listener runs, so the listener can schedule or
            // cancel without meeting the expired entry.
            const PendingNotification expired = std::move(PendingNotifications[index]);
            PendingNotifications.erase(PendingNotifications.begin() + static_cast<std::ptrdiff_t>(index));
            if (onExpired_) {
                onExpired_(expired);
            }
            // The listener may have shortened the list. If index 4 expires and the listener
            // cancels everything, the size is 0, so index becomes 0 and the loop ends instead of
            // reading past the end.
            index = std::min(index, PendingNotifications.size());
        }
    }
}

// Only a delivery that arrives in the foreground and matches a pending id reaches the listener;
// others are ignored.
void GameNotificationsManager::OnNotificationReceived(const LocalNotification& notification) {
    if (!inForeground_) {
        return;
    }
    const auto found =
        std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                     [&notification](const PendingNotification& pending) { return pending.Notification.id == notification.id; });
    if (found == PendingNotifications.end()) {
        return;
    }
    // Moved out and erased first, so that the listener sees a list without the delivered entry and
    // may change it.
    const PendingNotification delivered = std::move(*found);
    PendingNotifications.erase(found);
    if (onDelivered_) {
        onDelivered_(delivered);
    }
}

void GameNotificationsManager::OnDestroy() {
    if (initialized_) {
        // The registered callback captures `this` and must not outlive the manager. One that was
        // never initialized registered nothing and leaves the current callback alone.
        LocalNotifications::SetNotificationReceived(nullptr);
    }
    inForeground_ = false;
}
