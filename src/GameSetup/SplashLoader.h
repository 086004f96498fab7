#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Assets/SceneLoadOperation.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"

// Start-up and scene loading. Scenes are addressable: "Scenes/" + the scene name.
class SplashLoader {
public:
    static inline const std::string HexleySplashScene = "HexleySplashScene";
    static inline const std::string FIRST_SCENE = HexleySplashScene;
    static inline const std::string LoadingScene = "LoadingScene";
    static inline const std::string LandmarkScene = "LandmarkScene";
    static inline const std::string GameplayScene = "GameplayScene";
    static inline const std::string WorldScene = "WorldScene";
    static inline const std::string LevelWonScreen = "LevelWonScreen";
    // The empty scene that stands in when the last loaded one is unloaded.
    static inline const std::string DummyScene = "Dummy";

    // The load operation. The callback, when given, hears whether the scene is there: false when it could not
    // be loaded, and, when it is to be activated, only once its activation is done.
    static std::shared_ptr<assets::SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                                      engine::LoadSceneMode mode,
                                                                      bool activateOnLoad = true,
                                                                      std::function<void(bool)> callback = {});
    // Unloads the scene; an empty "Dummy" scene is loaded first when none is, so that one scene always remains.
    static engine::Routine UnloadSceneAsync(std::string sceneName);
    // The publisher's legal pages in the system browser, at the addresses of the remote settings' links.
    static void UI__OpenPrivacyPolicy();
    static void OpenTermsOfService();
};
