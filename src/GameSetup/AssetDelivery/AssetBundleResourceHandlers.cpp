/*
 * Loads one asset bundle from a local file or a web address and reports the outcome through one
 * callback. A load enters at TryBeginOperation, which declines a path of the wrong sort, answers
 * from AssetBundleCache or starts the subclass's BeginOperation. Both subclasses end in
 * CompleteWithBytes or CompleteWithError, so files and downloads pass the same integrity check
 * before the cache sees them. The web handler keeps its request, retry count and alive token
 * between callbacks.
 */
#include "GameSetup/AssetDelivery/AssetBundleResourceHandlers.h"

#include <fmt/format.h>

#include <filesystem>

#include "GameSetup/AssetDelivery/AssetBundleCache.h"
#include "GameSetup/AssetDelivery/WebRequestQueue.h"
#include "GameSetup/HXCore/Md5.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Web/WebRequest.h"
#include "Platform/Engine/FileAccess.h"
#include "Utilities/LVDebug.h"

namespace {

// 268,435,456 bytes, the limit handed to the local file read.
constexpr std::size_t kMaxBundleBytes = 256u * 1024u * 1024u;

// Every bundle is checked: a catalogue entry without a hash or a CRC gives nothing to check against, and such
// a bundle is refused rather than trusted.
std::string IntegrityProblem(const std::optional<AssetBundleRequestOptions>& options, const std::string& bytes) {
    // A CRC of 0 counts as absent. Getting past this test also proves that the options exist,
    // which CompleteWithBytes relies on when it dereferences m_Options.
    if (!options || (options->hash.empty() && options->crc == 0)) {
        return "Assetbundle_failed_to_load: no hash or CRC to check the bundle against";
    }
    if (options->crc != 0 && assets::AssetBundle::Crc(bytes) != options->crc) {
        return fmt::format("Assetbundle_failed_to_load: CRC mismatch for {}", options->bundleName);
    }
    if (!options->hash.empty() && Md5Hex(bytes) != options->hash) {
        return fmt::format("Assetbundle_failed_to_load: hash mismatch for {}", options->bundleName);
    }
    return {};
}

}  // namespace

bool ResourceLocation::IsWebPath() const {
    return internalId.starts_with("http://") || internalId.starts_with("https://");
}

// True means the path was accepted, not that the load succeeded: a failure still arrives through
// the callback. A cache hit or a local file completes inside this call, before it returns.
bool AssetBundleResourceHandlerBase::TryBeginOperation(const ResourceLocation& location, BundleCompleted onCompleted) {
    if (!IsValidPath(location)) {
        return false;
    }
    m_Options = location.options;
    m_CompletedCallback = std::move(onCompleted);
    if (m_Options) {
        if (auto cached = AssetBundleCache::Find(m_Options->bundleName, m_Options->hash)) {
            m_CompletedCallback(std::move(cached), {});
            return true;
        }
    }
    BeginOperation(location.internalId);
    return true;
}

void AssetBundleResourceHandlerBase::CompleteWithBytes(const std::string& bytes) {
    if (const std::string problem = IntegrityProblem(m_Options, bytes); !problem.empty()) {
        CompleteWithError(problem);
        return;
    }
    std::string error;
    auto bundle = assets::AssetBundle::FromBytes(m_Options->bundleName, bytes, &error);
    if (!bundle) {
        CompleteWithError("Assetbundle_failed_to_load: " + error);
        return;
    }
    // The callback gets what the cache returns, which can be an already live bundle of the same
    // name and hash instead of the one just built.
    m_CompletedCallback(AssetBundleCache::TryLoadBundle(std::move(bundle), *m_Options), {});
}

void AssetBundleResourceHandlerBase::CompleteWithError(const std::string& error) { m_CompletedCallback(nullptr, error); }

bool LocalAsyncAssetBundleResourceHandler::IsValidPath(const ResourceLocation& location) const {
    // With an error code argument the check returns false for an unreadable path instead of
    // throwing.
    std::error_code ignored;
    return !location.IsWebPath() && std::filesystem::is_regular_file(location.internalId, ignored);
}

void LocalAsyncAssetBundleResourceHandler::BeginOperation(const std::string& path) {
    const auto read = engine::FileAccess::ReadRegularFile(path, kMaxBundleBytes);
    if (!read.Read()) {
        CompleteWithError("Assetbundle_failed_to_load: " + (read.problem.empty() ? path : read.problem));
        return;
    }
    CompleteWithBytes(read.bytes);
}

bool WebRequestAsyncAssetBundleResourceHandler::IsValidPath(const ResourceLocation& location) const {
    return location.IsWebPath();
}

void WebRequestAsyncAssetBundleResourceHandler::BeginOperation(const std::string& path) {
    m_Url = path;
    m_retries = 0;
    Download();
}

void WebRequestAsyncAssetBundleResourceHandler::Download() {
    m_Request = std::make_shared<sdk::web::WebRequest>(m_Url);
    if (m_Options && m_Options->timeout > 0) {
        m_Request->timeout = m_Options->timeout;
    }
    if (m_Options && m_Options->redirectLimit > 0) {
        m_Request->redirectLimit = m_Options->redirectLimit;
    }
    // The queue can outlive this handler, so the callback tests the token before it touches
    // `this`. The token expires when the handler is destroyed or Unload replaces it.
    m_Request->OnFinished([this, alive = std::weak_ptr<bool>(m_Alive)] {
        if (alive.lock()) {
            OnFinished();
        }
    });
    WebRequestQueue::QueueRequest(m_Request);
}

void WebRequestAsyncAssetBundleResourceHandler::OnFinished() {
    // A local reference keeps the finished request alive while the completion callback runs, even
    // if that callback unloads this handler and resets m_Request.
    const std::shared_ptr<sdk::web::WebRequest> request = m_Request;
    if (request->error().empty() && request->responseCode() < 400) {
        CompleteWithBytes(request->bytes());
        return;
    }
    const int retryCount = m_Options ? m_Options->retryCount : 0;
    // With a retryCount of 2, failures at m_retries 0 and 1 download again and the third failure
    // reports the error, so there are at most three downloads.
    if (m_retries < retryCount) {
        ++m_retries;
        LVDebug::LogWarning(LogTag::System, fmt::format("Web request {0} failed with error '{1}', retrying ({2}/{3})...",
                                                        m_Url, request->error(), m_retries, retryCount));
        Download();
        return;
    }
    CompleteWithError("RemoteAssetBundleProvider unable to load from url " + m_Url + ", result='" + request->error() +
                      "'.");
}

// There is no partial progress: the value is 0 until the current request is done, and a retry
// brings it back to 0.
float WebRequestAsyncAssetBundleResourceHandler::PercentComplete() const {
    return m_Request && m_Request->isDone() ? 1.0f : 0.0f;
}

void WebRequestAsyncAssetBundleResourceHandler::Unload() {
    m_Request.reset();
    // Dropping the old token silences callbacks already registered. The queue still holds a
    // request it was given, but its result is ignored.
    m_Alive = std::make_shared<bool>(true);
}
