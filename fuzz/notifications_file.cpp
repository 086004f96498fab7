// Arbitrary bytes as "notifications.bin", the scheduled notifications kept between runs. Reading never fails:
// a file of the form reads back exactly (it writes again as the same bytes, its version byte aside) and the
// manager restores the notifications still ahead; anything else reads as no notifications.
#include "FuzzWorld.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/PendingNotificationsSerializer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Notifications/LocalNotifications.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

const engine::DateTime kNow(2024, 3, 5, 12, 0, 0, 0, engine::DateTime::Kind::Local);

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
        std::string canonical(input);
        canonical[0] = '\0';
        if (PendingNotificationsSerializer::Encode(*decoded) != canonical) {
            fuzz::Fail("a readable file does not write back as the same bytes");
        }
    }
    const auto path = fuzz::DataFolder() / GameNotificationsManager::DefaultFilename;
    fuzz::WriteFile(path, input);
    sdk::notifications::LocalNotificationsTesting::SetLocalNow(kNow);
    auto* manager = engine::GameObject::Create("notifications")->AddComponent<GameNotificationsManager>();
    manager->SetSerializer(std::make_unique<PendingNotificationsSerializer>(path));
    manager->Initialize(nullptr, nullptr);
    const std::size_t expected = decoded ? StillAhead(*decoded) : 0;
    if (manager->PendingNotifications.size() != expected) {
        fuzz::Fail("the manager restored another number of notifications than the file holds ahead");
    }
    return 0;
}
