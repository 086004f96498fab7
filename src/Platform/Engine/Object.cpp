/*
 * Gives objects their instance ids and life record, ends their lives, and moves root objects to
 * the persistent scene. Destroy only queues a living object in the world, while DestroyImmediate
 * ends it within the call; both ignore null and objects already dead.
 */
#include "Platform/Engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

// The local Tag gives this counter its own instantiation, separate from other state of the same
// integer type.
std::int32_t& LastInstanceId() {
    struct Tag;
    return StaticState::Fresh<std::int32_t, Tag>();
}

// Returns null for a null pointer as well, because dynamic_cast passes null through.
GameObject* OwningObject(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        return gameObject;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        return component->gameObject();
    }
    return nullptr;
}

}  // namespace

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(++LastInstanceId()) {}

Object::~Object() { MarkDead(); }

void Object::DestroyNow() { MarkDead(); }

void Object::Destroy(Object* object) {
    if (object != nullptr && object->life_->alive) {
        // The object stays alive after this call, so a second Destroy before the queue is handled
        // adds another entry.
        detail::TheWorld().destroyQueue.emplace_back(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr && object->life_->alive) {
        object->DestroyNow();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = OwningObject(object);
    if (gameObject == nullptr || gameObject->destroying()) {
        return;
    }
    Transform* root = gameObject->transform();
    if (root->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    detail::SceneData& persistent = detail::PersistentScene();
    // A root that is already persistent is left where it is.
    if (detail::FindScene(root->gameObject()->scene().handle()) == &persistent) {
        return;
    }
    detail::MoveRootToScene(*root, persistent);
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it. On failure the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine
