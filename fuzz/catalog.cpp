// Arbitrary text as the device's cached catalogue of the current version, read the way sign-in reads it
// (PlayFabProvider::GetCatalogCall) and filled into the game's catalogue. An unreadable copy is refused and
// fetched again, never half used; a readable one reads back the same after the game writes it.
#include "Data/Config/GameVersionHandler.h"
#include "FuzzWorld.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "SampleContent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const std::string& version = fuzz::BuiltInCatalogVersion();
    GameVersionHandler::CacheLocalData("catalogVersion", serial::ToText(version, serial::Mode::All));
    GameVersionHandler::CacheLocalData("catalog", fuzz::AsText(data, size));
    const auto catalogue = PlayFabProvider::GetCatalogCall(version);
    if (!catalogue) {
        return 0;
    }
    PlayFabManager::CreateInstance().FillCatalog(*catalogue);
    const std::string written = serial::ToText(*catalogue, serial::Mode::All);
    if (serial::ToText(serial::FromText<std::vector<sdk::playfab::CatalogItem>>(written), serial::Mode::All) != written) {
        fuzz::Fail("the catalogue reads back otherwise than it was written");
    }
    return 0;
}
