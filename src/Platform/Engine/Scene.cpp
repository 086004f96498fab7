/*
 * Keeps the registered scene builders and turns load and unload calls into requests queued in the
 * world. `LoadSceneAsync` and `UnloadSceneAsync` only check and queue; `ProcessSceneRequests`
 * later carries the requests out in order, raises the scene events and completes the operation
 * handed to the caller. A `Scene` holds just a number, so its getters look the scene up on each
 * call and give empty results once it is gone.
 */
#include "Platform/Engine/Scene.h"

#include <map>
#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

constexpr std::string_view kScenePrefix = "Scenes/";

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    Event<Scene, Scene> activeChanged;
};

SceneRegistry& Registry() {
    return StaticState::Fresh<SceneRegistry>();
}

// Gives the key under which builders are stored: "Scenes/Main" and "Main" both become "Main". One
// leading prefix is removed, no more.
std::string_view BareName(std::string_view name) {
    return name.starts_with(kScenePrefix) ? name.substr(kScenePrefix.size()) : name;
}

// The pointer leads into the registry's map, so registering the same name again replaces the
// function behind it.
const SceneManager::Builder* FindBuilder(std::string_view name) {
    const auto& builders = Registry().builders;
    auto it = builders.find(BareName(name));
    return it != builders.end() ? &it->second : nullptr;
}

// Returns a separate list, so callers can unload scenes while walking it. The pointers do not own
// the scenes and dangle once those are unloaded.
std::vector<detail::SceneData*> UserScenes() {
    std::vector<detail::SceneData*> scenes;
    for (const auto& scene : detail::TheWorld().scenes) {
        if (!scene->persistent) {
            scenes.push_back(scene.get());
        }
    }
    return scenes;
}

// Handlers run after the scene is gone: the `Scene` they get can be compared by handle, but its
// name and path are already empty.
void UnloadAndAnnounce(int handle) {
    detail::UnloadScene(handle);
    Registry().unloaded.Invoke(Scene(handle));
}

void Load(const detail::SceneRequest& request) {
    const SceneManager::Builder* builder = FindBuilder(request.name);
    if (builder == nullptr) {
        return;  // refused (and logged) when it was requested
    }
    const SceneManager::Builder build = *builder;  // the builder may register scenes
    detail::World& world = detail::TheWorld();
    if (request.mode == LoadSceneMode::Single) {
        for (detail::SceneData* scene : UserScenes()) {
            UnloadAndAnnounce(scene->handle);
        }
    }
    const std::string name(BareName(request.name));
    const Scene scene(detail::CreateScene(name, std::string(kScenePrefix) + name, false).handle);
    const Scene previousActive(world.activeScene);
    // A single load always makes the new scene active. An additive one does so only when no valid
    // scene is active.
    if (request.mode == LoadSceneMode::Single || !previousActive.IsValid()) {
        world.activeScene = scene.handle();
    }
    const int previousBuilding = world.buildingScene;
    // The previous value is put back after the build, and `Guarded` keeps an exception from the
    // builder from skipping that step or the closing of the awake batch.
    world.buildingScene = scene.handle();
    detail::OpenAwakeBatch();
    detail::Guarded([&] { build(scene); });
    world.buildingScene = previousBuilding;
    // Closing the batch wakes the scripts, unless an outer batch is still open. It comes before
    // the events, so `sceneLoaded` handlers normally meet scripts that are already awake.
    detail::CloseAwakeBatch();
    if (world.activeScene != previousActive.handle()) {
        Registry().activeChanged.Invoke(previousActive, Scene(world.activeScene));
    }
    Registry().loaded.Invoke(scene, request.mode);
    if (request.operation) {
        // Completed last, after the events, so whoever waits on the operation continues with the
        // load fully announced.
        request.operation->Complete();
    }
}

// A scene that is already gone, as when its unload was requested twice, raises no events, but the
// operation still completes so that nobody waits on it forever.
void Unload(const detail::SceneRequest& request) {
    if (detail::FindScene(request.handle) != nullptr) {
        const int previousActive = detail::TheWorld().activeScene;
        UnloadAndAnnounce(request.handle);
        const int active = detail::TheWorld().activeScene;
        if (active != previousActive) {
            Registry().activeChanged.Invoke(Scene(previousActive), Scene(active));
        }
    }
    if (request.operation) {
        request.operation->Complete();
    }
}

}  // namespace

namespace detail {
void ProcessSceneRequests() {
    World& world = TheWorld();
    while (!world.sceneRequests.empty()) {
        // The batch is moved out because builders and event handlers may queue more requests while
        // it runs. Those are handled by the next pass of this same call: if the builder of A loads
        // B, the first pass builds A and the second builds B. The `clear` makes sure that the
        // moved-from vector is empty.
        std::vector<SceneRequest> requests = std::move(world.sceneRequests);
        world.sceneRequests.clear();
        for (const SceneRequest& request : requests) {
            request.load ? Load(request) : Unload(request);
        }
    }
}
}  // namespace detail

bool Scene::IsValid() const { return detail::FindScene(handle_) != nullptr; }

std::string Scene::name() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene != nullptr ? scene->name : std::string();
}

std::string Scene::path() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene != nullptr ? scene->path : std::string();
}

std::size_t Scene::rootCount() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene != nullptr ? scene->roots.size() : 0;
}

// The pointers are not owned by the caller, and the list is a snapshot that does not follow later
// changes.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const detail::SceneData* scene = detail::FindScene(handle_)) {
        for (Transform* root : scene->roots) {
            roots.push_back(root->gameObject());
        }
    }
    return roots;
}

// A later registration under the same bare name replaces the earlier builder; scenes already built
// are unaffected.
void SceneManager::RegisterScene(std::string_view name, Builder builder) {
    Registry().builders.insert_or_assign(std::string(BareName(name)), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return FindBuilder(name) != nullptr; }

// The operation is dropped, so a caller sees an unregistered name only in the log.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build settings or the "
                        "AssetBundle has not been loaded.");
        return nullptr;
    }
    // The caller and the queued request share the operation, so the load still completes it if the
    // caller lets go of its copy.
    auto operation = std::make_shared<detail::EngineOperation>();
    detail::TheWorld().sceneRequests.push_back({true, std::string(name), mode, 0, operation});
    return operation;
}

// The checks are made at the call, and the scene stays loaded until the request is processed. The
// persistent scene can't be unloaded this way.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    const detail::SceneData* data = detail::FindScene(scene.handle());
    if (data == nullptr || data->persistent) {
        Debug::LogWarning("Scene to unload is invalid");
        return nullptr;
    }
    if (sceneCount() <= 1) {
        Debug::LogWarning("Unloading the last loaded scene " + data->path + "(" + data->name +
                          "), is not supported. Please use SceneManager.LoadScene()/"
                          "EditorSceneManager.OpenScene() to switch to another scene.");
        return nullptr;
    }
    auto operation = std::make_shared<detail::EngineOperation>();
    detail::TheWorld().sceneRequests.push_back({false, {}, LoadSceneMode::Single, scene.handle(), operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene(detail::TheWorld().activeScene); }

// Returns true without raising an event when the scene is already active. Otherwise the world is
// changed first, so handlers that call `GetActiveScene` get the new scene.
bool SceneManager::SetActiveScene(Scene scene) {
    const detail::SceneData* data = detail::FindScene(scene.handle());
    if (data == nullptr || data->persistent) {
        return false;
    }
    detail::World& world = detail::TheWorld();
    const Scene previous(world.activeScene);
    if (previous != scene) {
        world.activeScene = scene.handle();
        Registry().activeChanged.Invoke(previous, scene);
    }
    return true;
}

// A built scene matches by name or by full path, "Main" or "Scenes/Main". When several loaded
// scenes match, the one loaded first wins.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : detail::TheWorld().scenes) {
        if (!scene->persistent && (scene->name == name || scene->path == name)) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(UserScenes().size()); }

// Valid indices run from 0 to `sceneCount() - 1`: with two scenes, 0 and 1 are accepted while -1
// and 2 throw. An index may mean another scene after an unload.
Scene SceneManager::GetSceneAt(int index) {
    const std::vector<detail::SceneData*> scenes = UserScenes();
    if (index < 0 || static_cast<std::size_t>(index) >= scenes.size()) {
        throw std::out_of_range("scene index out of range");
    }
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Registry().loaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return Registry().unloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Registry().activeChanged; }

}  // namespace engine
