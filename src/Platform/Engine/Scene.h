#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A handle to a scene; it stays comparable after its scene is unloaded, when it is no longer valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    // Refers to a scene that is loaded (or being built).
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    std::string name() const;
    // "Scenes/" + name for a built scene; empty for the start-up scene and the persistent one.
    std::string path() const;
    std::size_t rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int handle_ = 0;
};

// Scenes are built by registered builders: a builder creates the scene's objects (they land in the scene
// being built) and wires them; the scripts wake when the builder returns. Loads and unloads requested
// during a frame take effect at the start of the next frame, before `Start`. A single load first unloads
// every loaded scene but the persistent one. The world starts with one empty, unnamed scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    // `name` may be given with or without the "Scenes/" prefix; loads accept both forms.
    static void RegisterScene(std::string_view name, Builder builder);
    static bool HasScene(std::string_view name);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Done when the scene is loaded; nullptr (with an error logged) for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Done when the scene is unloaded; nullptr for a scene that is not loaded or is the last one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    // The loaded scenes without the persistent one, in load order.
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
