/*
 * Reads the built-in title data and catalog version on first use and keeps them for the whole run;
 * the results are const and shared by all inputs, so a target copies the texts before it changes
 * one.
 */
#include "SampleContent.h"

#include "Data/Config/GameVersionHandler.h"
#include "FuzzWorld.h"
#include "Platform/Json/Serial.h"

namespace fuzz {

const SampleTitleData& BuiltInTitleData() {
    static const SampleTitleData sample = [] {
        SampleTitleData read;
        read.versions =
            serial::FromText<std::shared_ptr<TitleDataVersionMap>>(GameVersionHandler::ReadLocalDataFromBuild("versions"));
        if (!read.versions) {
            Fail("the built-in content has no version map");
        }
        for (const auto& [key, where] : read.versions->keys) {
            // Stored under the backend key, not the map's own key, so that an input's
            // "=backendKey" replaces the right text and lookups by where.key succeed.
            read.texts[where.key] = GameVersionHandler::ReadLocalDataFromBuild("TitleData/" + where.key);
        }
        return read;
    }();
    return sample;
}

const std::string& BuiltInCatalogVersion() {
    static const std::string version =
        serial::FromText<std::string>(GameVersionHandler::ReadLocalDataFromBuild("catalogVersion"));
    return version;
}

}  // namespace fuzz
