// Arbitrary bytes as "notifications.bin", the scheduled notifications kept between runs. Reading never fails:
// what a file of the form holds survives being written and read again, and the manager restores the
// notifications still ahead; anything else reads as no notifications.
#include "FuzzWorld.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/PendingNotificationsSerializer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Notifications/LocalNotifications.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fixed, so the same input gives the same count on each run whatever the real clock says.
const engine::DateTime kNow(2024, 3, 5, 12, 0, 0, 0, engine::DateTime::Kind::Local);

bool Same(const sdk::notifications::LocalNotification& a, const sdk::notifications::LocalNotification& b) {
    return a.id == b.id && a.title == b.title && a.body == b.body && a.subtitle == b.subtitle && a.group == b.group &&
           a.badgeNumber == b.badgeNumber && a.deliveryTime == b.deliveryTime;
}

bool Same(const std::vector<sdk::notifications::LocalNotification>& a,
          const std::vector<sdk::notifications::LocalNotification>& b) {
    // The four-iterator form also compares lengths, so a list that lost or gained an entry differs
    // instead of being read past its end. Order counts too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return Same(x, y); });
}

// Counts what the manager should restore. An entry without a delivery time is not counted, nor is
// one due exactly at kNow: of 11:59, 12:00 and 12:01 that day, only 12:01 adds one.
std::size_t StillAhead(const std::vector<sdk::notifications::LocalNotification>& notifications) {
    std::size_t ahead = 0;
    for (const auto& notification : notifications) {
        ahead += notification.deliveryTime && *notification.deliveryTime > kNow ? 1 : 0;
    }
    return ahead;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const std::string_view input = fuzz::AsText(data, size);
    const auto decoded = PendingNotificationsSerializer::Decode(input);
    if (decoded) {
        // Compares the decoded lists, not the bytes, so an input need not be in the exact form
        // Encode writes.
        const auto again = PendingNotificationsSerializer::Decode(PendingNotificationsSerializer::Encode(*decoded));
        if (!again || !Same(*again, *decoded)) {
            fuzz::Fail("what a readable file holds does not survive a write and a read");
        }
    }
    const auto path = fuzz::DataFolder() / GameNotificationsManager::DefaultFilename;
    fuzz::WriteFile(path, input);
    // The clock and the file must both be in place before Initialize, since the count checked
    // below is taken against kNow.
    sdk::notifications::LocalNotificationsTesting::SetLocalNow(kNow);
    auto* manager = engine::GameObject::Create("notifications")->AddComponent<GameNotificationsManager>();
    manager->SetSerializer(std::make_unique<PendingNotificationsSerializer>(path));
    manager->Initialize(nullptr, nullptr);
    // Input that does not decode must leave the manager with nothing pending, so zero is expected
    // rather than the check being skipped.
    const std::size_t expected = decoded ? StillAhead(*decoded) : 0;
    if (manager->PendingNotifications.size() != expected) {
        fuzz::Fail("the manager restored another number of notifications than the file holds ahead");
    }
    return 0;
}
