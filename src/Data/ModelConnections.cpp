#include "Data/ModelConnections.h"

#include <mutex>

#include "Data/Economy/UnlockedFeatures.h"
#include "Utilities/AudioManager.h"

void ConnectModel() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        AudioManager::CombosUnlocked() = [] { return UnlockedFeatures::IsUnlocked("default_combos"); };
    });
}
