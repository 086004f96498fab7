#pragma once

#include <string_view>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/Scene.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The loaded scenes, the persistent scene that keeps objects across scene loads among them, and walks over
// the objects of one scene, forward and in reverse.
class Scenes {
public:
    // The loaded scenes by index (the count read again before each step), then the persistent scene.
    static engine::Generator<engine::Scene> Enumerate(bool includeDontDestroyOnLoad = true);
    // The persistent scene first, then the loaded scenes from the last to the first.
    static engine::Generator<engine::Scene> EnumerateReverse(bool includeDontDestroyOnLoad = true);
    static engine::GameObject* FindRootObject(const engine::Scene& scene, std::string_view name);
    static engine::Generator<engine::GameObject*> EnumerateRootObjects(engine::Scene scene);
    // Every transform of the scene in depth-first pre-order, root by root.
    static engine::Generator<engine::Transform*> EnumerateAllChildren(engine::Scene scene);
    // Root by root from the last: the leaves below the root, last first, then the root itself.
    static engine::Generator<engine::Transform*> EnumerateAllChildrenReverse(engine::Scene scene);

private:
    // The scene the engine moves kept objects into, found by moving a probe object there.
    static engine::Scene PersistentScene();
};
