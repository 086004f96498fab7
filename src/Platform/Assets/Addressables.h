#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Assets/AssetOperation.h"
#include "Platform/Assets/DownloadOperation.h"
#include "Platform/Assets/SceneLoadOperation.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"

namespace engine {
class Transform;
}

namespace assets {

// What a locator knows of an address: the address and which locator answered.
struct ResourceLocation {
    std::string address;
    std::string provider;

    friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

class ResourceLocator {
public:
    virtual ~ResourceLocator() = default;
    virtual const std::string& Id() const = 0;
    // Appends the locations of `address` for assets of `type`; true when it found any.
    virtual bool Locate(const std::string& address, const AssetType& type, std::vector<ResourceLocation>& out) = 0;
};

// The addressable asset loader. Three locators answer in this order:
//  - "Templates": object templates, each a builder that fills a new root object with the named children and
//    wired components that the screen's code expects;
//  - "Assets": data assets handed over by code (audio clips, materials, sprites made at start-up);
//  - "Content": files under the content folder (content/Assets by default): `<address>.txt` or
//    `<address>.json` as text assets, and `sprites.json` with {"sprites": {address: {"width", "height",
//    "pivot": [x, y]}}, "textures": {address: {"width", "height"}}, "atlases": {address: {sprite name:
//    {"width", "height", "pivot"}}}} (pivot as a fraction, centred by default).
// Loads finish in a later frame unless waited for; loaded assets stay held until released. A missing asset
// fails its load and is reported on the engine log.
class Addressables {
public:
    using Builder = std::function<void(engine::GameObject& root)>;

    static void RegisterTemplate(const std::string& address, Builder builder);
    static void RegisterAsset(const std::string& address, std::shared_ptr<engine::Object> asset);
    static void SetContentFolder(std::filesystem::path folder);
    static std::filesystem::path DefaultContentFolder();

    // False until `InitializeAsync` ran; the first load initialises too.
    static bool Initialized();
    static std::shared_ptr<engine::AsyncOperation> InitializeAsync();
    static std::vector<ResourceLocator*> ResourceLocators();

    static std::shared_ptr<AssetOperation> LoadAssetAsync(const std::string& address, const AssetType& type);
    template <class T>
    static std::shared_ptr<AssetOperation> LoadAssetAsync(const std::string& address) {
        return LoadAssetAsync(address, AssetType::Of<T>());
    }

    // A new copy of a loaded template under `parent` (nullptr: at the root of the active scene), named after
    // the template with "(Clone)". Its scripts wake once it is complete and placed. nullptr for an object that
    // is no loaded template.
    static engine::GameObject* Instantiate(engine::GameObject* templateObject, engine::Transform* parent,
                                           bool worldPositionStays = false);
    // Lets go of one load of the asset; the last release of a template destroys the template object.
    static bool Release(engine::Object* asset);
    // Destroys an instance made by `Instantiate`; false for any other object.
    static bool ReleaseInstance(engine::GameObject* instance);
    // How many loads of the address are held.
    static int HeldCount(const std::string& address);

    // Scenes are the engine's registered scene builders, found by "Scenes/" + name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& address, engine::LoadSceneMode mode,
                                                              bool activateOnLoad = true);

    // A downloadable content pack: its key, the addresses it holds and its size in bytes. Its assets load only
    // once it is downloaded: a load of one of them starts the download and finishes after it.
    static void RegisterContentPack(const std::string& key, std::vector<std::string> addresses, std::int64_t bytes);
    // How fast downloads move, in bytes per second of unscaled time (4 MiB unless set; below 0 counts as 0).
    static void SetDownloadSpeed(std::int64_t bytesPerSecond);
    // The bytes still to download for a key (a pack's key or an address in packs); 0 for any other key.
    static std::int64_t GetDownloadSize(const std::string& key);
    // Downloads the packs of a key; done at once when nothing of them is left to download.
    static std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(const std::string& key);

    // Moves the downloads on and finishes the loads started in earlier frames; the frame loop calls it once
    // per frame.
    static void FinishDueLoads();

private:
    friend class AssetOperation;
    friend class DownloadOperation;
    static void Complete(AssetOperation& operation);
    static void FinishDownload(DownloadOperation& operation);
    static void ReportDownloads();
};

}  // namespace assets
