/*
 * Walks the loaded scenes and the objects inside one scene. The walks are coroutines, so each step
 * runs when the consumer asks for it, and a walk given up early never reaches the rest. The
 * transform walks start from the scene's root objects and hand each root to Transforms.
 */
#include "Utilities/Scenes.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Utilities/Transforms.h"

engine::Scene Scenes::PersistentScene() {
    engine::GameObject* probe = engine::GameObject::Create("TEMP");
    engine::Object::DontDestroyOnLoad(probe);
    // The scene is read while the probe still lives; the handle is a value and outlasts the probe.
    const engine::Scene scene = probe->scene();
    engine::Object::DestroyImmediate(probe);
    return scene;
}

engine::Generator<engine::Scene> Scenes::Enumerate(bool includeDontDestroyOnLoad) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        co_yield scene;
    }
    if (includeDontDestroyOnLoad) {
        engine::Scene scene = PersistentScene();
        co_yield scene;
    }
}

engine::Generator<engine::Scene> Scenes::EnumerateReverse(bool includeDontDestroyOnLoad) {
    if (includeDontDestroyOnLoad) {
        engine::Scene scene = PersistentScene();
        co_yield scene;
    }
    // Counting from the size down to 1 and reading i - 1 keeps the index in range: three scenes
    // give 2, 1, 0, none gives no step.
    for (int i = engine::SceneManager::sceneCount(); i > 0; --i) {
        engine::Scene scene = engine::SceneManager::GetSceneAt(i - 1);
        co_yield scene;
    }
}

engine::GameObject* Scenes::FindRootObject(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == name) {
            return root;
        }
    }
    return nullptr;
}

// The scene is taken by value because the coroutine's frame must own it between steps.
engine::Generator<engine::GameObject*> Scenes::EnumerateRootObjects(engine::Scene scene) {
    const std::vector<engine::GameObject*> roots = scene.GetRootGameObjects();
    for (engine::GameObject* root : roots) {
        co_yield root;
    }
}

engine::Generator<engine::Transform*> Scenes::EnumerateAllChildren(engine::Scene scene) {
    for (engine::GameObject* root : EnumerateRootObjects(scene)) {
        for (engine::Transform* t : Transforms::EnumerateAllChildren(root->transform(), true)) {
            co_yield t;
        }
    }
}

engine::Generator<engine::Transform*> Scenes::EnumerateAllChildrenReverse(engine::Scene scene) {
    const std::vector<engine::GameObject*> roots = scene.GetRootGameObjects();
    for (std::size_t i = roots.size(); i > 0; --i) {
        // The consumer may destroy the root while its children are walked, so a Ref is held and
        // asked again before the root is yielded.
        const engine::Ref<engine::Transform> root(roots[i - 1]->transform());
        for (engine::Transform* t : Transforms::EnumerateAllChildrenReverse(root.Get())) {
            co_yield t;
        }
        if (engine::Transform* alive = root.Get()) {
            co_yield alive;
        }
    }
}
