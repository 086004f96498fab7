#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Assets/SceneLoadOperation.h"
#include "Platform/Engine/Scene.h"

// Start-up and scene loading. Scenes are addressable: "Scenes/" + the scene name.
class SplashLoader {
public:
    static inline const std::string LandmarkScene = "LandmarkScene";

    // The load operation; the callback, when given, hears whether the load succeeded.
    static std::shared_ptr<assets::SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                                      engine::LoadSceneMode mode,
                                                                      bool activateOnLoad = true,
                                                                      std::function<void(bool)> callback = {});
};
