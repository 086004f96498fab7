/*
 * Ends an asset load with a result or an error, setting the status before Complete so that a
 * finished operation never still reads None.
 */
#include "Platform/Assets/AssetOperation.h"

#include "Platform/Assets/Addressables.h"

namespace assets {

void AssetOperation::WaitForCompletion() {
    if (!isDone()) {
        Addressables::Complete(*this);
    }
}

void AssetOperation::Succeed(engine::Object* result) {
    result_ = result;
    status_ = AsyncOperationStatus::Succeeded;
    Complete();
}

void AssetOperation::Fail(std::string error) {
    error_ = std::move(error);
    status_ = AsyncOperationStatus::Failed;
    Complete();
}

}  // namespace assets
