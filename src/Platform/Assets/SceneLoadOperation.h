#pragma once

#include <memory>
#include <string>

#include "Platform/Assets/AssetOperation.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Scene.h"

namespace assets {

// The load of a scene by address. The load finishes in a later frame; the scene's objects appear only once
// it is activated (at once when the load was asked to activate on load).
class SceneLoadOperation final : public engine::AsyncOperation {
public:
    SceneLoadOperation(std::string address, engine::LoadSceneMode mode, bool activateOnLoad, int startFrame)
        : address_(std::move(address)), mode_(mode), activateOnLoad_(activateOnLoad), startFrame_(startFrame) {}

    const std::string& address() const { return address_; }
    AsyncOperationStatus Status() const { return status_; }
    const std::string& error() const { return error_; }
    // Starts building the loaded scene; the same operation on every call. nullptr while the load is not done
    // or when it failed.
    std::shared_ptr<engine::AsyncOperation> ActivateAsync();
    // The scene once the activation is done; an invalid scene before.
    engine::Scene Scene() const;

private:
    friend class Addressables;
    void Finish(bool found);

    std::string address_;
    engine::LoadSceneMode mode_;
    bool activateOnLoad_;
    int startFrame_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
    std::shared_ptr<engine::AsyncOperation> activation_;
};

}  // namespace assets
