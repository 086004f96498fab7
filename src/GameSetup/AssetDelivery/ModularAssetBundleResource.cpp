/*
 * Runs one bundle load by offering the location to its handlers in order and recording the
 * outcome. The handlers report to one completion lambda, which stores the bundle or error, marks
 * the load done and then tells the caller. Unload releases the bundle first and then the handler
 * that took the load.
 */
#include "GameSetup/AssetDelivery/ModularAssetBundleResource.h"

#include <fmt/format.h>

#include "GameSetup/AssetDelivery/AssetBundleResourceHandlers.h"
#include "Platform/Assets/AssetBundle.h"
#include "Utilities/LVDebug.h"

ModularAssetBundleResource::ModularAssetBundleResource() {
    m_Modules.push_back(std::make_unique<LocalAsyncAssetBundleResourceHandler>());
    m_Modules.push_back(std::make_unique<WebRequestAsyncAssetBundleResourceHandler>());
}

// Defined here because destroying the owned handlers needs their complete type, which the header
// only forward-declares.
ModularAssetBundleResource::~ModularAssetBundleResource() = default;

void ModularAssetBundleResource::Start(const ResourceLocation& location, BundleCompleted onCompleted) {
    m_Options = location.options;
    // The results are stored before onCompleted runs, so the caller can already read them from
    // this resource.
    auto completed = [this, onCompleted](std::shared_ptr<assets::AssetBundle> bundle, const std::string& error) {
        m_AssetBundle = std::move(bundle);
        m_OperationException = error;
        m_Done = true;
        if (!error.empty()) {
            LVDebug::LogError(LogTag::System, error);
        }
        if (onCompleted) {
            onCompleted(m_AssetBundle, error);
        }
    };
    for (const auto& module : m_Modules) {
        if (module->TryBeginOperation(location, completed)) {
            m_ActiveHandler = module.get();
            return;
        }
    }
    // No handler took the path, so the failure goes through the same lambda as the others.
    completed(nullptr, fmt::format("Invalid path in AssetBundleProvider: '{0}'.", location.ToString()));
}

void ModularAssetBundleResource::Unload() {
    if (m_AssetBundle) {
        m_AssetBundle->Unload(true);
        m_AssetBundle.reset();
    }
    if (m_ActiveHandler != nullptr) {
        m_ActiveHandler->Unload();
    }
}
