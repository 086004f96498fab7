/*
 * Loads asset bundles from files on disk and from canned web responses, then checks what the
 * providers hand to their callbacks. WriteBundle stores the bytes, Options derives the hash and
 * crc a location must carry, and Load runs the bundle provider and records its answer in an
 * Outcome. Loaded bundles are shared through AssetBundleCache, which the tests observe by
 * comparing bundle pointers, and a loaded resource can serve as the dependency from which an asset
 * is read. Outcomes are read straight after the call, so the tests count on the callback having
 * run by then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameSetup/AssetDelivery/AssetBundleCache.h"
#include "GameSetup/AssetDelivery/ModularAssetBundleResource.h"
#include "GameSetup/AssetDelivery/ResourceProviders.h"
#include "GameSetup/AssetDelivery/WebRequestQueue.h"
#include "GameSetup/HXCore/Md5.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Web/WebRequest.h"

namespace {

// The platform's bundle format as used here is JSON whose assets object maps an asset path to its
// text, so prefabs/NewsPopup yields "news popup".
const std::string kBundleBytes = R"({"assets":{"prefabs/NewsPopup":"news popup"}})";

class AssetBundleProvidersTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the path is returned. Binary mode keeps the bytes on disk equal to those the hash and crc
    // were computed from. A file of the same name is overwritten.
    std::string WriteBundle(const std::string& file, const std::string& bytes) {
        const auto path = DataPath() / file;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Hash and crc both come from the given bytes, so a test gets a mismatch by altering a field
    // afterwards or by writing other bytes to the file.
    static AssetBundleRequestOptions Options(const std::string& name, const std::string& bytes) {
        AssetBundleRequestOptions options;
        options.bundleName = name;
        options.hash = Md5Hex(bytes);
        options.crc = assets::AssetBundle::Crc(bytes);
        return options;
    }

    struct Outcome {
        std::shared_ptr<assets::AssetBundle> bundle;
        std::string error;
        // Set on failure too, which tells a load that answered with a null bundle from one that
        // never answered.
        bool heard = false;
    };

    // The callback holds a reference to outcome, so outcome must live until the provider has
    // answered. The returned resource is what Release takes and what an asset location lists as
    // its dependency.
    std::shared_ptr<ModularAssetBundleResource> Load(const ResourceLocation& location, Outcome& outcome) {
        return AssetPackBundleAsyncProvider::Provide(
            location, [&outcome](std::shared_ptr<assets::AssetBundle> bundle, const std::string& error) {
                outcome = {std::move(bundle), error, true};
            });
    }
};

TEST_F(AssetBundleProvidersTest, ALocalFileLoadsOnceAndTheSameNameAndHashShareIt) {
    const ResourceLocation location{WriteBundle("pack1.bundle", kBundleBytes), "", Options("pack1", kBundleBytes), {}};
    Outcome first;
    auto resource = Load(location, first);
    ASSERT_TRUE(first.heard);
    ASSERT_NE(first.bundle, nullptr) << first.error;
    std::filesystem::remove(location.internalId);
    Outcome second;
    // Were the file read again, its new text would not match the hash in the options and
    // second.bundle would be null instead of equal to the first.
    const ResourceLocation again{WriteBundle("pack1.bundle", "changed on disk"), "", location.options, {}};
    Load(again, second);
    EXPECT_EQ(second.bundle, first.bundle) << "the cached bundle is reused, the file not read again";
}

TEST_F(AssetBundleProvidersTest, ANewerHashReplacesAndUnloadsTheCachedBundle) {
    const std::string newer = R"({"assets":{"prefabs/NewsPopup":"news popup 2"}})";
    Outcome old;
    Load({WriteBundle("a.bundle", kBundleBytes), "", Options("pack1", kBundleBytes), {}}, old);
    Outcome fresh;
    // Same bundle name, other hash: the name picks the cache entry and the hash decides whether it
    // is still current, so the count stays at one.
    Load({WriteBundle("b.bundle", newer), "", Options("pack1", newer), {}}, fresh);
    ASSERT_NE(fresh.bundle, nullptr) << fresh.error;
    EXPECT_NE(fresh.bundle, old.bundle);
    EXPECT_FALSE(old.bundle->IsLoaded());
    EXPECT_EQ(AssetBundleCache::Count(), 1u);
}

TEST_F(AssetBundleProvidersTest, EveryBundleIsCheckedAgainstItsHashOrCrc) {
    struct Case {
        const char* name;
        bool withOptions;
        bool goodHash;
        bool goodCrc;
        bool loads;
    };
    // One wrong value is enough to reject the bundle, even when the other is right. In the last
    // row the hash and crc flags go unused, and the load fails although the bytes are good.
    const Case cases[] = {
        {"both right", true, true, true, true},
        {"hash wrong", true, false, true, false},
        {"crc wrong", true, true, false, false},
        {"no options", false, true, true, false},
    };
    for (const Case& c : cases) {
        Relaunch();
        std::optional<AssetBundleRequestOptions> options;
        if (c.withOptions) {
            // The case name serves as the bundle name, so no row can be answered by a bundle
            // cached for another.
            options = Options(c.name, kBundleBytes);
            options->hash = c.goodHash ? options->hash : Md5Hex("other");
            options->crc = c.goodCrc ? options->crc : options->crc + 1;
        }
        Outcome outcome;
        Load({WriteBundle("checked.bundle", kBundleBytes), "", options, {}}, outcome);
        ASSERT_TRUE(outcome.heard) << c.name;
        EXPECT_EQ(outcome.bundle != nullptr, c.loads) << c.name << ": " << outcome.error;
        if (!c.loads) {
            EXPECT_TRUE(outcome.error.starts_with("Assetbundle_failed_to_load")) << c.name << ": " << outcome.error;
        }
    }
}

TEST_F(AssetBundleProvidersTest, APathThatIsNeitherAFileNorAWebAddressFails) {
    Outcome outcome;
    Load({"/no/such/pack1.bundle", "", Options("pack1", kBundleBytes), {}}, outcome);
    EXPECT_EQ(outcome.error, "Invalid path in AssetBundleProvider: '/no/such/pack1.bundle'.");
}

TEST_F(AssetBundleProvidersTest, ADownloadIsRetriedAsOftenAsItsOptionsSayThenFails) {
    const std::string url = "https://cdn.example.invalid/pack1.bundle";
    sdk::web::WebRequestTesting::SetResponse(url, kBundleBytes);
    auto options = Options("pack1", kBundleBytes);
    // Retries come on top of the first try: 1 + 2 = 3 requests, so three failures in a row use up
    // every attempt.
    options.retryCount = 2;
    sdk::web::WebRequestTesting::Failures().FailNext(3, "Cannot resolve destination host");
    Outcome outcome;
    Load({url, "", options, {}}, outcome);
    EXPECT_EQ(outcome.error, "RemoteAssetBundleProvider unable to load from url " + url +
                                 ", result='Cannot resolve destination host'.");
    EXPECT_EQ(sdk::web::WebRequestTesting::RequestsSent(), 3);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "retrying (2/2)"));
    // Two failures leave the third attempt to receive the response set above. It also shows that
    // the earlier failure does not block a later load of the same bundle.
    sdk::web::WebRequestTesting::Failures().FailNext(2, "timeout");
    Outcome later;
    Load({url, "", options, {}}, later);
    EXPECT_NE(later.bundle, nullptr) << "the third try succeeds: " << later.error;
}

TEST_F(AssetBundleProvidersTest, The501stDownloadWaitsForARunningOne) {
    sdk::web::WebRequestTesting::Hold(true);
    // The inclusive bound queues one request more than the limit. The 501 sends expected below put
    // s_MaxRequest at 500, which leaves exactly one waiting.
    for (std::size_t n = 0; n <= WebRequestQueue::s_MaxRequest; ++n) {
        WebRequestQueue::QueueRequest(std::make_shared<sdk::web::WebRequest>("https://cdn.example.invalid/" +
                                                                            std::to_string(n)));
    }
    EXPECT_EQ(WebRequestQueue::ActiveCount(), WebRequestQueue::s_MaxRequest);
    EXPECT_EQ(WebRequestQueue::QueuedCount(), 1u);
    // Finishing one request frees a slot that the waiting one takes at once, so the active count
    // is back at the limit.
    EXPECT_EQ(sdk::web::WebRequestTesting::FinishHeld(1), 1);
    EXPECT_EQ(WebRequestQueue::QueuedCount(), 0u);
    EXPECT_EQ(WebRequestQueue::ActiveCount(), WebRequestQueue::s_MaxRequest);
    EXPECT_EQ(sdk::web::WebRequestTesting::RequestsSent(), 501);
    // More than the 500 still held, so none of them stays unfinished when the test ends.
    sdk::web::WebRequestTesting::FinishHeld(1000);
}

TEST_F(AssetBundleProvidersTest, AnAssetComesFromTheBundleItsLocationDependsOn) {
    Outcome loaded;
    auto bundle = Load({WriteBundle("pack1.bundle", kBundleBytes), "", Options("pack1", kBundleBytes), {}}, loaded);
    // The internal id of an asset location is the path inside the bundle, not a file, and the
    // bundle itself is found through the dependency list.
    const ResourceLocation asset{"prefabs/NewsPopup", "", std::nullopt, {bundle}};
    std::string text;
    ASyncBundledAssetProvider::Provide(&asset, [&](const std::string* found, const std::string&) {
        text = found ? *found : "";
    });
    EXPECT_EQ(text, "news popup");
    const ResourceLocation orphan{"prefabs/NewsPopup", "", std::nullopt, {}};
    std::string error;
    ASyncBundledAssetProvider::Provide(&orphan, [&](const std::string*, const std::string& e) { error = e; });
    EXPECT_EQ(error, "Unable to load dependent bundle from location prefabs/NewsPopup");
}

TEST_F(AssetBundleProvidersTest, ReleasingUnloadsTheBundleAndNamesWhatIsMissing) {
    Outcome loaded;
    const ResourceLocation location{WriteBundle("pack1.bundle", kBundleBytes), "", Options("pack1", kBundleBytes), {}};
    auto resource = Load(location, loaded);
    ASSERT_NE(loaded.bundle, nullptr);
    EXPECT_TRUE(AssetPackBundleAsyncProvider::Release(&location, resource));
    EXPECT_FALSE(loaded.bundle->IsLoaded());
    EXPECT_FALSE(AssetPackBundleAsyncProvider::Release(nullptr, resource)) << "a missing location is an argument error";
    // A null resource counts as released, with only a warning, because a bundle that failed to
    // load leaves nothing to unload.
    EXPECT_TRUE(AssetPackBundleAsyncProvider::Release(&location, nullptr));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Releasing null asset bundle from location " + location.internalId +
                                                     ".  This is an indication that the bundle failed to load."));
}

// Lookup goes by the full provider name, and an unknown or empty name gives nullopt rather than a
// default provider.
TEST(ResourceProviderRegistryTest, OnlyTheTwoKnownProvidersAreChosen) {
    EXPECT_EQ(ResourceProviderRegistry::Find("LVAssetDelivery.ResourceProviders.AssetPackBundleAsyncProvider"),
              ResourceProviderKind::AssetPackBundle);
    EXPECT_EQ(ResourceProviderRegistry::Find("LVAssetDelivery.ResourceProviders.ASyncBundledAssetProvider"),
              ResourceProviderKind::BundledAsset);
    EXPECT_EQ(ResourceProviderRegistry::Find("System.Diagnostics.Process"), std::nullopt);
    EXPECT_EQ(ResourceProviderRegistry::Find(""), std::nullopt);
}

}  // namespace
