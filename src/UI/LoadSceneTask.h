#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Engine/Routine.h"

// The finish callback of a scene change: told whether the scene was loaded. Callers that only need to know
// that it is over may pass an action without arguments.
class SceneLoadFinished {
public:
    SceneLoadFinished() = default;
    template <class F>
        requires std::invocable<F&, bool>
    SceneLoadFinished(F callback) : call_(std::move(callback)) {}  // NOLINT: any callback converts
    template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, bool>)
    SceneLoadFinished(F callback) {  // NOLINT: any callback converts
        if constexpr (std::is_constructible_v<bool, F&>) {
            if (!static_cast<bool>(callback)) {
                return;
            }
        }
        call_ = [callback = std::move(callback)](bool) mutable { callback(); };
    }

    void operator()(bool loaded) const {
        if (call_) {
            call_(loaded);
        }
    }

private:
    std::function<void(bool)> call_;
};

// The one way the game changes its main scene: behind the cloud transition.
class LoadSceneTask {
public:
    // The callbacks run in this order: onTransitionDoneCallback (screen covered, before loading), the routine
    // of onSceneLoadedCallback (new scene active, still covered), onFinished (clouds gone). A scene that
    // cannot be loaded is logged, the clouds are lifted and onFinished hears false; the loaded-scene routine
    // does not run then.
    static engine::Routine CoLoadScene(std::string sceneName, bool withTransitionAtStart = true,
                                       std::function<engine::Routine()> onSceneLoadedCallback = {},
                                       SceneLoadFinished onFinished = {},
                                       std::function<void()> onTransitionDoneCallback = {}, float extraWaitTime = 0.0f,
                                       bool forceReload = false);
    static void LoadLandmarkScene(std::function<engine::Routine()> onSceneLoadedCallback, float extraWaitTime,
                                  bool withTransitionAtStart);

private:
    static bool CanSkipLoad(const std::string& sceneName, bool forceReload);
};
