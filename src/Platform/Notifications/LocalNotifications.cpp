/*
 * Keeps the scheduled notifications, the channels, the listener and the test settings in one State
 * that the calls reach through TheState(). Scheduling appends a copy to a list, and entries leave
 * it through cancellation or through Deliver, which passes them to the listener. LocalNow prefers
 * the clock set by a test and otherwise computes the local time from the system clock.
 */
#include "Platform/Notifications/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "Platform/Engine/StaticState.h"

namespace sdk::notifications {
namespace {

struct State {
    std::vector<LocalNotification> scheduled;
    std::vector<NotificationChannel> channels;
    std::function<void(const LocalNotification&)> received;
    std::optional<engine::DateTime> localNow;
    bool permissionGranted = true;
    std::int32_t nextId = 1;
    int dismissAllCount = 0;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

engine::DateTime DeviceLocalNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t offsetSeconds = local.tm_gmtoff;
    // A tick is 100 ns, hence microseconds times 10. One second after the Unix epoch in a zone one
    // hour east of UTC gives 10,000,000 + kUnixEpochTicks + 3600 * kTicksPerSecond.
    const std::int64_t ticks = duration_cast<microseconds>(now.time_since_epoch()).count() * 10 + kUnixEpochTicks +
                               offsetSeconds * engine::DateTime::kTicksPerSecond;
    return engine::DateTime(ticks, engine::DateTime::Kind::Local);
}

void EraseId(std::int32_t id) {
    auto& scheduled = TheState().scheduled;
    // Removes every entry with this id, as scheduling does not reject duplicates; an unknown id
    // changes nothing.
    std::erase_if(scheduled, [id](const LocalNotification& n) { return n.id == id; });
}

}  // namespace

bool LocalNotifications::HasPermission(const std::string& permission) {
    // Only the posting permission can be refused; any other name counts as granted.
    return permission != PostPermission || TheState().permissionGranted;
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    TheState().channels.push_back(std::move(channel));
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() { return TheState().channels; }

void LocalNotifications::ScheduleNotification(LocalNotification& notification) {
    State& state = TheState();
    // The new id is written into the caller's object, so the caller can cancel with it later. An
    // id the caller chose is kept and does not advance nextId.
    if (!notification.id) {
        notification.id = state.nextId++;
    }
    // Set before the push, so that the stored copy carries the flag as well.
    notification.scheduled = true;
    state.scheduled.push_back(notification);
}

void LocalNotifications::CancelNotification(std::int32_t id) { EraseId(id); }

void LocalNotifications::CancelAllScheduledNotifications() { TheState().scheduled.clear(); }

// The tray is not modelled: a dismissal has nothing to take away.
void LocalNotifications::DismissNotification(std::int32_t /*id*/) {}

void LocalNotifications::DismissAllDisplayedNotifications() { ++TheState().dismissAllCount; }

void LocalNotifications::OnForeground() {}

void LocalNotifications::OnBackground() {}

void LocalNotifications::SetNotificationReceived(std::function<void(const LocalNotification&)> listener) {
    TheState().received = std::move(listener);
}

engine::DateTime LocalNotifications::LocalNow() {
    const State& state = TheState();
    return state.localNow ? *state.localNow : DeviceLocalNow();
}

const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return TheState().scheduled; }

int LocalNotifications::DismissAllCount() { return TheState().dismissAllCount; }

void LocalNotificationsTesting::SetLocalNow(engine::DateTime now) { TheState().localNow = now; }

void LocalNotificationsTesting::SetPermissionGranted(bool granted) { TheState().permissionGranted = granted; }

bool LocalNotificationsTesting::Deliver(std::int32_t id) {
    State& state = TheState();
    const auto found = std::find_if(state.scheduled.begin(), state.scheduled.end(),
                                    [id](const LocalNotification& n) { return n.id == id; });
    if (found == state.scheduled.end()) {
        return false;
    }
    // Copied and erased before the listener runs, because a listener that schedules or cancels
    // changes the vector and would invalidate `found`.
    const LocalNotification delivered = *found;
    state.scheduled.erase(found);
    // Calling an empty std::function throws; without a listener the notification is still consumed
    // and the result is true.
    if (state.received) {
        state.received(delivered);
    }
    return true;
}

}  // namespace sdk::notifications
