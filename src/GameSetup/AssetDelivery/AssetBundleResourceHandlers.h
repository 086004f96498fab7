#pragma once

#include <memory>
#include <string>

#include "GameSetup/AssetDelivery/BundleLocation.h"

namespace sdk::web {
class WebRequest;
}

// One way of getting a bundle: the bundle resource offers the load to each handler in order, and the first
// that accepts the path loads it.
class AssetBundleResourceHandlerBase {
public:
    virtual ~AssetBundleResourceHandlerBase() = default;

    // Declines (false) a path it cannot load; otherwise answers from the bundle cache or begins the load.
    bool TryBeginOperation(const ResourceLocation& location, BundleCompleted onCompleted);
    virtual float PercentComplete() const { return 0.0f; }
    virtual void Unload() {}

protected:
    virtual bool IsValidPath(const ResourceLocation& location) const = 0;
    virtual void BeginOperation(const std::string& path) = 0;
    // Checks the bytes against the options' hash and CRC, caches the bundle and completes.
    void CompleteWithBytes(const std::string& bytes);
    void CompleteWithError(const std::string& error);

    std::optional<AssetBundleRequestOptions> m_Options;

private:
    BundleCompleted m_CompletedCallback;
};

// A bundle already on the device.
class LocalAsyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
protected:
    bool IsValidPath(const ResourceLocation& location) const override;
    void BeginOperation(const std::string& path) override;
};

// A bundle downloaded through the web request queue, retried as the options allow.
class WebRequestAsyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
public:
    float PercentComplete() const override;
    void Unload() override;

protected:
    bool IsValidPath(const ResourceLocation& location) const override;
    void BeginOperation(const std::string& path) override;

private:
    void Download();
    void OnFinished();

    std::string m_Url;
    int m_retries = 0;
    std::shared_ptr<sdk::web::WebRequest> m_Request;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
