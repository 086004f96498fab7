#include "PlayFab/ServerSettings.h"

#include <array>
#include <utility>

#include "PlayFab/PlayFabManager.h"

namespace {

using Switch = std::optional<bool> ServerSettings::*;

// The switches by the names the backend sends them under.
constexpr auto kSwitches = std::to_array<std::pair<std::string_view, Switch>>({
    {"hideBannerAds", &ServerSettings::hideBannerAds},
});

}  // namespace

void ServerSettings::Set(bool value, std::string_view key) {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (manager == nullptr) {
        return;
    }
    for (const auto& [name, member] : kSwitches) {
        if (name == key) {
            manager->CurrentServerSettings().*member = value;
            return;
        }
    }
}
