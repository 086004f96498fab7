/*
 * Turns a downloaded byte count into progress or completion, and hands waiting over to
 * Addressables.
 */
#include "Platform/Assets/DownloadOperation.h"

#include "Platform/Assets/Addressables.h"

namespace assets {

void DownloadOperation::WaitForCompletion() {
    if (!isDone()) {
        Addressables::FinishDownload(*this);
    }
}

void DownloadOperation::Report(std::int64_t downloadedBytes) {
    downloadedBytes_ = downloadedBytes;
    // With a total of 0, a count of 0 completes here and never reaches the division; 1 of 4 bytes
    // reports 0.25.
    if (downloadedBytes_ >= totalBytes_) {
        Complete();
    } else {
        SetProgress(static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(totalBytes_)));
    }
}

}  // namespace assets
