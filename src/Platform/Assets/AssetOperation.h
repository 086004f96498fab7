#pragma once

#include <memory>
#include <string>

#include "Platform/Assets/AssetType.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Object.h"

namespace assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// The handle of one asset load. It finishes in a later frame (or at once through `WaitForCompletion`); its
// result stays held by the loader until released.
class AssetOperation final : public engine::AsyncOperation {
public:
    AssetOperation(std::string address, AssetType type, int startFrame)
        : address_(std::move(address)), type_(std::move(type)), startFrame_(startFrame) {}

    const std::string& address() const { return address_; }
    AsyncOperationStatus Status() const { return status_; }
    const std::string& error() const { return error_; }
    // The loaded asset while it is alive; nullptr before completion and after a failure.
    engine::Object* Result() const { return result_.Get(); }
    template <class T>
    T* ResultAs() const {
        return dynamic_cast<T*>(Result());
    }
    // Finishes the load now.
    void WaitForCompletion();

private:
    friend class Addressables;
    void Succeed(engine::Object* result);
    void Fail(std::string error);

    std::string address_;
    AssetType type_;
    int startFrame_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
    engine::Ref<engine::Object> result_;
};

}  // namespace assets
