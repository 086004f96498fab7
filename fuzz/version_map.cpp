// Arbitrary bytes as the device's cached version map ("versions", framed or not), against the built-in map as
// the backend's current one: the start-up repair (GameVersionHandler::UpateLocalVersions) and the title-data
// load (PlayFabProvider::LoadTitleDataFromVersionsMap) never fail, and the repair leaves no cached map or a
// readable one with its keys, so the next start does not meet the same bad file.
#include "Data/Config/GameVersionHandler.h"
#include "FuzzWorld.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabProvider.h"
#include "SampleContent.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void CheckCachedMapIsUsable() {
    const std::string text = GameVersionHandler::ReadLocalDataFromCachedFile("versions");
    if (text.empty()) {
        return;
    }
    std::shared_ptr<TitleDataVersionMap> map;
    try {
        map = serial::FromText<std::shared_ptr<TitleDataVersionMap>>(text);
    } catch (const serial::Error& error) {
        fuzz::Fail(std::string("the repair kept an unreadable version map: ") + error.what());
    }
    if (!map || !map->hasKeys) {
        fuzz::Fail("the repair kept a version map without keys");
    }
    const std::string written = serial::ToText(*map, serial::Mode::Lean);
    if (serial::ToText(serial::FromText<TitleDataVersionMap>(written), serial::Mode::Lean) != written) {
        fuzz::Fail("the version map reads back otherwise than it was written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    const auto& builtIn = fuzz::BuiltInTitleData();
    // Odd first bytes write the input as it is, so that frames themselves are fuzzed too.
    const bool framed = input.empty() || (static_cast<unsigned char>(input[0]) & 1) == 0;
    const std::string_view body = input.empty() ? input : input.substr(1);
    if (framed) {
        GameVersionHandler::CacheLocalData("versions", body);
    } else {
        fuzz::WriteFile(GameVersionHandler::GetCachePathFor("LocalData/versions"), body);
    }
    for (const auto& [key, where] : builtIn.versions->keys) {
        GameVersionHandler::CacheLocalData("TitleData/" + where.key, builtIn.texts.at(where.key));
    }
    GameVersionHandler::FixIfBroken();
    GameVersionHandler::UpateLocalVersions(builtIn.versions, fuzz::BuiltInCatalogVersion());
    CheckCachedMapIsUsable();
    PlayFabProvider provider;
    provider.SetCurrentVersions(builtIn.versions);
    (void)provider.LoadTitleDataFromVersionsMap();
    return 0;
}
