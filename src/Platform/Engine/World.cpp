/*
 * Keeps the list of loaded scenes with the root transforms of each, and releases queued script
 * refreshes when a batch of wake-ups closes. Other code refers to a scene by its integer handle
 * and looks it up again on each use, so a handle of an unloaded scene finds null. New roots go to
 * the scene that SceneForNewRoots picks, and the root lists drive both UnloadScene and
 * LoadedObjects. All of this state sits in the one World that TheWorld returns.
 */
#include "Platform/Engine/World.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"

namespace engine::detail {
namespace {

// Objects hidden and never saved (the asset loader's held templates) stand for assets, not scene content,
// so the scene lookups pass them by.
bool IsHeldAsset(const GameObject& object) {
    // Every bit of the mask must be set; an object with only some of them still counts as scene
    // content.
    return (object.hideFlags() & HideFlags::HideAndDontSave) == HideFlags::HideAndDontSave;
}

void CollectLoaded(GameObject& object, bool includeInactive, std::vector<GameObject*>& out) {
    // Returning before the loop leaves out the whole subtree, not just this object.
    if ((!includeInactive && !object.activeInHierarchy()) || IsHeldAsset(object)) {
        return;
    }
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildObjectCount(); ++i) {
        CollectLoaded(*object.ChildObject(i), includeInactive, out);
    }
}

}  // namespace

World::World() {
    auto startScene = std::make_unique<SceneData>();
    // Handles start at 1, so 0 never matches a scene and can stand for "none".
    startScene->handle = nextSceneHandle++;
    activeScene = startScene->handle;
    scenes.push_back(std::move(startScene));
}

World& TheWorld() {
    // Never freed: objects still alive at exit must find it while static destructors run.
    static World* world = new World();
    // A static initializer runs once, so the teardown is registered on the first call only.
    static const bool registered = StaticState::Register([] { Runtime::TearDown(); });
    (void)registered;
    return *world;
}

SceneData* FindScene(int handle) {
    for (const auto& scene : TheWorld().scenes) {
        if (scene->handle == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

// The list holds scenes by pointer, so the returned reference survives later growth of the list,
// until UnloadScene erases the scene.
SceneData& CreateScene(std::string name, std::string path, bool persistent) {
    World& world = TheWorld();
    auto scene = std::make_unique<SceneData>();
    scene->handle = world.nextSceneHandle++;
    scene->name = std::move(name);
    scene->path = std::move(path);
    scene->persistent = persistent;
    world.scenes.push_back(std::move(scene));
    return *world.scenes.back();
}

SceneData& SceneForNewRoots() {
    World& world = TheWorld();
    if (SceneData* building = FindScene(world.buildingScene)) {
        return *building;
    }
    if (SceneData* active = FindScene(world.activeScene)) {
        return *active;
    }
    // Between the unload and the load of a single scene load: a fresh unnamed scene takes the objects.
    SceneData& fallback = CreateScene("", "", false);
    // Once the fallback is active, the next roots join it instead of each getting a scene of their
    // own.
    world.activeScene = fallback.handle;
    return fallback;
}

SceneData& PersistentScene() {
    World& world = TheWorld();
    if (SceneData* persistent = FindScene(world.persistentScene)) {
        return *persistent;
    }
    SceneData& created = CreateScene("DontDestroyOnLoad", "", true);
    world.persistentScene = created.handle;
    return created;
}

void MoveRootToScene(Transform& root, SceneData& scene) {
    if (root.parent() == nullptr) {
        // The old scene is found through the object's current handle, so this must come before
        // SetSceneHandle. Removing first also avoids a second entry when the root is already in
        // the target scene.
        if (SceneData* previous = FindScene(root.gameObject()->scene().handle())) {
            auto& roots = previous->roots;
            roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
        }
    }
    WorldAccess::SetSceneHandle(*root.gameObject(), scene.handle);
    scene.roots.push_back(&root);
}

void UnloadScene(int handle) {
    SceneData* scene = FindScene(handle);
    if (scene == nullptr) {
        return;
    }
    // Hooks that run during the unload may add roots; those go too, unless nothing more can be destroyed.
    std::size_t before = scene->roots.size() + 1;
    // Each pass must shrink the list or the loop ends. With 3 roots, `before` starts at 4, so the
    // first pass runs; if 1 root remains, a second pass runs (1 < 3); if 1 still remains, it
    // stops.
    while (!scene->roots.empty() && scene->roots.size() < before) {
        before = scene->roots.size();
        const std::vector<Transform*> roots = scene->roots;
        for (Transform* root : roots) {
            Object::DestroyImmediate(root->gameObject());
        }
    }
    World& world = TheWorld();
    std::erase_if(world.scenes, [handle](const std::unique_ptr<SceneData>& s) { return s->handle == handle; });
    // The scene is already erased, so the search can't choose it again. The first non-persistent
    // scene in load order takes over; with none left, 0 makes SceneForNewRoots create a fallback.
    if (world.activeScene == handle) {
        auto next = std::find_if(world.scenes.begin(), world.scenes.end(),
                                 [](const std::unique_ptr<SceneData>& s) { return !s->persistent; });
        world.activeScene = next != world.scenes.end() ? (*next)->handle : 0;
    }
}

void OpenAwakeBatch() { ++TheWorld().awakeBatchDepth; }

void CloseAwakeBatch() {
    World& world = TheWorld();
    // Batches nest: only the outermost close works through the queue.
    if (--world.awakeBatchDepth > 0) {
        return;
    }
    // The queue is moved out first, so hooks run by Refresh can queue more scripts without
    // disturbing this loop.
    std::vector<Ref<Script>> queued = std::move(world.awakeQueue);
    world.awakeQueue.clear();
    for (const Ref<Script>& script : queued) {
        if (Script* live = script.Get()) {
            ScriptLifecycle::Refresh(*live);
        }
    }
}

std::vector<GameObject*> LoadedObjects(bool includeInactive) {
    std::vector<GameObject*> objects;
    for (const auto& scene : TheWorld().scenes) {
        for (Transform* root : scene->roots) {
            CollectLoaded(*root->gameObject(), includeInactive, objects);
        }
    }
    return objects;
}

}  // namespace engine::detail
