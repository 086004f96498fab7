#include "Platform/Notifications/LocalNotifications.h"

#include <utility>

#include "Platform/Engine/StaticState.h"

namespace sdk::notifications {
namespace {

struct State {
    std::vector<LocalNotification> scheduled;
    int dismissAllCount = 0;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

void LocalNotifications::ScheduleNotification(LocalNotification notification) {
    TheState().scheduled.push_back(std::move(notification));
}

void LocalNotifications::CancelAllScheduledNotifications() { TheState().scheduled.clear(); }

void LocalNotifications::DismissAllDisplayedNotifications() { ++TheState().dismissAllCount; }

const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return TheState().scheduled; }

int LocalNotifications::DismissAllCount() { return TheState().dismissAllCount; }

}  // namespace sdk::notifications
