#pragma once

#include <cstdint>
#include <string>

#include "Platform/Assets/AssetOperation.h"
#include "Platform/Engine/AsyncOperation.h"

namespace assets {

// The download of the content packs a key needs. It moves on in every frame after the one it started in, and
// finishes once every byte of its packs is in; its progress is the fraction of its bytes downloaded so far.
class DownloadOperation final : public engine::AsyncOperation {
public:
    DownloadOperation(std::string key, std::int64_t totalBytes) : key_(std::move(key)), totalBytes_(totalBytes) {}

    const std::string& key() const { return key_; }
    AsyncOperationStatus Status() const {
        return isDone() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::None;
    }
    // What was left to download when the operation started, and how much of it is in.
    std::int64_t TotalBytes() const { return totalBytes_; }
    std::int64_t DownloadedBytes() const { return downloadedBytes_; }
    float PercentComplete() const { return progress(); }
    // Finishes the download now.
    void WaitForCompletion();

private:
    friend class Addressables;
    void Report(std::int64_t downloadedBytes);

    std::string key_;
    std::int64_t totalBytes_;
    std::int64_t downloadedBytes_ = 0;
};

}  // namespace assets
