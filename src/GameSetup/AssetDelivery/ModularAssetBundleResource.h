#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSetup/AssetDelivery/BundleLocation.h"

class AssetBundleResourceHandlerBase;

// A bundle loaded by the first of its handlers that accepts the location's path: the local file, then the
// web download.
class ModularAssetBundleResource {
public:
    ModularAssetBundleResource();
    ~ModularAssetBundleResource();

    // Starts the load; `onCompleted` hears the bundle or the error.
    void Start(const ResourceLocation& location, BundleCompleted onCompleted);
    void Unload();

    const std::shared_ptr<assets::AssetBundle>& Bundle() const { return m_AssetBundle; }
    const std::string& Error() const { return m_OperationException; }
    const std::optional<AssetBundleRequestOptions>& Options() const { return m_Options; }
    bool IsDone() const { return m_Done; }

private:
    std::vector<std::unique_ptr<AssetBundleResourceHandlerBase>> m_Modules;
    AssetBundleResourceHandlerBase* m_ActiveHandler = nullptr;
    std::optional<AssetBundleRequestOptions> m_Options;
    std::shared_ptr<assets::AssetBundle> m_AssetBundle;
    std::string m_OperationException;
    bool m_Done = false;
};
