/*
 * Ends a scene load and starts its activation at most once, either from Finish or from a later
 * ActivateAsync call, keeping the activation for both to share.
 */
#include "Platform/Assets/SceneLoadOperation.h"

namespace assets {

std::shared_ptr<engine::AsyncOperation> SceneLoadOperation::ActivateAsync() {
    if (!activation_ && status_ == AsyncOperationStatus::Succeeded) {
        activation_ = engine::SceneManager::LoadSceneAsync(address_, mode_);
    }
    return activation_;
}

engine::Scene SceneLoadOperation::Scene() const {
    if (!activation_ || !activation_->isDone()) {
        return {};
    }
    // "Scenes/Main" is looked up as "Main"; without a slash, npos + 1 wraps to 0 and the whole
    // address is used.
    return engine::SceneManager::GetSceneByName(address_.substr(address_.rfind('/') + 1));
}

void SceneLoadOperation::Finish(bool found) {
    if (found) {
        status_ = AsyncOperationStatus::Succeeded;
    } else {
        status_ = AsyncOperationStatus::Failed;
        error_ = "No scene can be loaded from the address '" + address_ + "'";
    }
    // Started before Complete, so the activation already exists when the load reads as done.
    if (found && activateOnLoad_) {
        ActivateAsync();
    }
    Complete();
}

}  // namespace assets
