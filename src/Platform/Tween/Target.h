#pragma once

#include <memory>

#include "Platform/Engine/Object.h"

namespace tween {

// What a tween or a callback belongs to: an identity used to find, complete and kill tweens and, for engine
// objects, their life, so that safe mode can stop what belongs to a destroyed object. A plain pointer has no
// life to watch and never dies.
class Target {
public:
    Target() = default;
    Target(std::nullptr_t) {}                      // implicit: no target
    Target(const void* key) : key_(key) {}         // implicit: any pointer is a target
    Target(engine::Object* object)                 // implicit: so is any engine object
        : key_(object), object_(object), life_(object != nullptr ? object->LifeToken() : nullptr) {}
    template <class T>
    Target(const engine::Ref<T>& object)  // implicit: a reference stands for its object
        : key_(static_cast<const engine::Object*>(object.Unchecked())),
          object_(object.Unchecked()),
          life_(object.Life()) {}

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // True until the engine object behind it is destroyed; always true for plain pointers and no target.
    bool IsAlive() const { return !life_ || life_->alive; }
    // The engine object while it lives; nullptr for plain pointers.
    engine::Object* Object() const { return life_ && life_->alive ? object_ : nullptr; }

    bool operator==(const void* key) const { return key_ != nullptr && key_ == key; }

private:
    const void* key_ = nullptr;
    engine::Object* object_ = nullptr;
    std::shared_ptr<const engine::detail::Life> life_;
};

}  // namespace tween
