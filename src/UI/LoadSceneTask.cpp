/*
 * Changes scenes as a coroutine: cover the screen, load, activate, run the caller's routine, then
 * wait for the clouds to go before reporting the result. A request that CanSkipLoad accepts goes
 * straight to the callbacks. LoadLandmarkScene starts the same coroutine for the landmark scene
 * without a finish callback.
 */
#include "UI/LoadSceneTask.h"

#include "GameSetup/SplashLoader.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"
#include "World/LandmarkTileManager.h"

namespace {

// Callers may leave callbacks empty, and invoking an empty std::function throws
// std::bad_function_call.
void Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

bool SceneIsLoaded(const std::string& sceneName) {
    return engine::SceneManager::GetSceneByName(sceneName).isLoaded();
}

}  // namespace

bool LoadSceneTask::CanSkipLoad(const std::string& sceneName, bool forceReload) {
    if (sceneName != SplashLoader::LandmarkScene && !forceReload) {
        return false;
    }
    LandmarkTileManager* tiles = LandmarkTileManager::Instance();
    // A loaded scene is not enough: the tile manager must exist and hold the correct tile,
    // otherwise the load goes ahead.
    return SceneIsLoaded(sceneName) && tiles != nullptr && tiles->HasCorrectTileLoaded();
}

engine::Routine LoadSceneTask::CoLoadScene(std::string sceneName, bool withTransitionAtStart,
                                           std::function<engine::Routine()> onSceneLoadedCallback,
                                           SceneLoadFinished onFinished,
                                           std::function<void()> onTransitionDoneCallback, float extraWaitTime,
                                           bool forceReload) {
    if (!LVDebug::Verify(!sceneName.empty(), LogTag::Nav, "Empty scene name! " + Strings::Quoted(sceneName))) {
        co_return;
    }
    // This path shows no clouds and skips extraWaitTime, but keeps the order of the callbacks.
    if (CanSkipLoad(sceneName, forceReload)) {
        Call(onTransitionDoneCallback);
        if (onSceneLoadedCallback) {
            co_yield onSceneLoadedCallback();
        }
        onFinished(true);
        co_return;
    }
    if (UIController* hub = UIController::Instance(); withTransitionAtStart && hub != nullptr) {
        co_yield hub->ShowTransitionClouds(0.2f);
    }
    Call(onTransitionDoneCallback);

    auto load = SplashLoader::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single, false);
    std::shared_ptr<engine::AsyncOperation> activation;
    bool loaded = false;
    while (!loaded) {
        co_yield nullptr;
        if (!load->isDone()) {
            continue;
        }
        if (load->Status() == assets::AsyncOperationStatus::Failed) {
            break;
        }
        // Reached on each frame once the load is done, until the activation reports done and the
        // scene manager also has the scene as loaded.
        activation = load->ActivateAsync();
        loaded = activation->isDone() && SceneIsLoaded(sceneName);
    }
    if (loaded) {
        if (onSceneLoadedCallback) {
            co_yield onSceneLoadedCallback();
        }
        if (extraWaitTime > 0.0f) {
            co_yield engine::WaitForSeconds{extraWaitTime};
        }
    } else {
        LVDebug::LogError(LogTag::Nav, "The scene " + Strings::Quoted(sceneName) + " could not be loaded: " +
                                           load->error());
    }

    // Looked up again because the waits and the Single mode load since the start may have replaced
    // the earlier hub.
    UIController* hub = UIController::Instance();
    engine::Ref<engine::Animator> clouds = hub != nullptr ? hub->CloudTransition() : nullptr;
    if (clouds && clouds->gameObject()->activeInHierarchy()) {
        // A failed load lifts the clouds too, or they would cover the game for good.
        if (withTransitionAtStart || !loaded) {
            clouds->SetTrigger("SceneReady");
        }
        // After a good load with withTransitionAtStart false no trigger is sent here, yet
        // onFinished still waits for active clouds to go. The reference is tested on each pass
        // because the clouds can be destroyed during the wait.
        while (clouds && clouds->gameObject()->activeInHierarchy()) {
            co_yield nullptr;
        }
    }
    onFinished(loaded);
}

void LoadSceneTask::LoadLandmarkScene(std::function<engine::Routine()> onSceneLoadedCallback, float extraWaitTime,
                                      bool withTransitionAtStart) {
    CoroutineManager::StartRoutine(CoLoadScene(SplashLoader::LandmarkScene, withTransitionAtStart,
                                               std::move(onSceneLoadedCallback), {}, {}, extraWaitTime, false));
}
