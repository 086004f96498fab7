/*
 * Forwards a component's name, tag and transform to its game object, and handles its removal and
 * its enabled switch. The forwarding calls go straight through the owner, so the component must
 * already belong to an object.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::DestroyNow() {
    if (gameObject_->destroying()) {
        return;  // goes with its object
    }
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Debug::LogError("Can't destroy Transform component of '" + name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                        "instead.");
        return;
    }
    if (auto* script = dynamic_cast<Script*>(this)) {
        // The hooks below run script code that may destroy this very script. The reference tells
        // whether it still exists, and once it is gone neither the script nor `this` may be
        // touched.
        const Ref<Script> self(script);
        detail::ScriptLifecycle::Disable(*script);
        if (self) {
            detail::ScriptLifecycle::Destroyed(*script);
        }
        if (!self) {
            return;
        }
    }
    gameObject_->RemoveComponent(this);
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again doesn't reach `EnabledChanged`.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    EnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

}  // namespace engine
