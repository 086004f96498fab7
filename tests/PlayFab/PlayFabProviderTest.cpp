#include "PlayFab/PlayFabProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Data/Config/GameVersionHandler.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

namespace fs = std::filesystem;

// The device's side of sign-in, with the built-in content's versions (configValues cv-3, server sv-2, the
// rest sample-1) standing for the backend's unless a test says otherwise.
class PlayFabProviderTest : public ::testing::Test, public engine::TestHost {
protected:
    PlayFabProvider provider_;

    void SetUp() override { provider_.SetCurrentVersions(Map(GameVersionHandler::ReadLocalDataFromBuild("versions"))); }

    static std::shared_ptr<TitleDataVersionMap> Map(const std::string& json) {
        return serial::FromText<std::shared_ptr<TitleDataVersionMap>>(json);
    }
    static fs::path Cached(const std::string& path) { return GameVersionHandler::GetCachePathFor("LocalData/" + path); }
};

// Left from an earlier run: a key whose tag the built-in copy has since caught up with, and a text that is
// framed as a cache file but is not JSON. Neither may shadow the built-in content once the start has run.
TEST_F(PlayFabProviderTest, EveryStartDropsAStaleOrBrokenCacheSoTheBuiltInContentServes) {
    GameVersionHandler::CacheLocalData(
        "versions", R"({"version":"1.3.0.0","keys":{"server":{"key":"server","tagVersion":"sv-1"},)"
                    R"("regionsConfig":{"key":"regionsConfig","tagVersion":"sample-1"}}})");
    GameVersionHandler::CacheLocalData("TitleData/server", R"({"languages":[]})");
    GameVersionHandler::CacheLocalData("TitleData/regionsConfig", "{\"regions\":[");
    GameVersionHandler::CacheLocalData("catalogVersion", "\"catalog-11\"");

    provider_.ReconcileDeviceCache("catalog-12");
    const auto local = provider_.LoadTitleDataFromVersionsMap();

    EXPECT_TRUE(local.backendKeysToRequest.empty());
    for (const char* key : {"server", "regionsConfig"}) {
        EXPECT_EQ(local.titleData.at(key), GameVersionHandler::ReadLocalDataFromBuild(std::string("TitleData/") + key))
            << key;
    }
    for (const char* path : {"versions", "TitleData/server", "TitleData/regionsConfig", "catalogVersion"}) {
        EXPECT_FALSE(fs::exists(Cached(path))) << path;
    }
}

TEST_F(PlayFabProviderTest, ReceivedValuesAreCachedAndThenNamedByTheVersions) {
    provider_.SetCurrentVersions(Map(R"({"version":"2.0.0.0","keys":{"shop":{"key":"shop_v9","tagVersion":"s9"},)"
                                     R"("server":{"key":"server","tagVersion":"sv-2"}}})"));
    provider_.CacheReceivedTitleData({{"shop_v9", R"({"widgets":[]})"}});
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/shop_v9"), R"({"widgets":[]})");
    const auto cached = Map(GameVersionHandler::ReadLocalDataFromCachedFile("versions"));
    EXPECT_EQ(cached->keys.at("shop").tagVersion, "s9");
    EXPECT_EQ(cached->keys.at("server").tagVersion, "sv-2") << "the built-in entries stay";
    EXPECT_EQ(provider_.LoadTitleDataFromVersionsMap().titleData.at("shop_v9"), R"({"widgets":[]})");
}

// The versions are written last: a text that could not be written is never named by them.
TEST_F(PlayFabProviderTest, AValueThatCannotBeCachedLeavesTheVersionsAsTheyWere) {
    provider_.SetCurrentVersions(Map(R"({"version":"2.0.0.0","keys":{"shop":{"key":"shop_v9","tagVersion":"s9"}}})"));
    GameVersionHandler::CacheLocalData("versions", R"({"version":"1.0.0.0","keys":{}})");
    fs::create_directories(Cached("TitleData/shop_v9/blocked"));
    provider_.CacheReceivedTitleData({{"shop_v9", "{}"}});
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("versions"), R"({"version":"1.0.0.0","keys":{}})");
    EXPECT_TRUE(Logged(engine::LogType::Error, "Caching stopped at \"shop_v9\""));
}

}  // namespace
