/*
 * Loads and unloads scenes through asynchronous operations and opens the legal pages. A load with
 * a callback passes through up to two stages, the load itself and then the activation, and reports
 * once at the stage where it ends. Unloading is a coroutine that first makes sure the dummy scene
 * is there.
 */
#include "GameSetup/SplashLoader.h"

#include "GameSetup/GDPRQuestionTab.h"

#include "Platform/Assets/Addressables.h"

namespace {

// The activation outlives the load operation's own callbacks, so it asks for the scene by name.
void ReportActivated(const std::shared_ptr<engine::AsyncOperation>& activation, const std::string& name,
                     const std::function<void(bool)>& callback) {
    // No activation operation means the scene can't come up, and the caller still gets its answer.
    if (activation == nullptr) {
        callback(false);
        return;
    }
    auto report = [name, callback](engine::AsyncOperation&) {
        callback(engine::SceneManager::GetSceneByName(name).IsValid());
    };
    // An activation that is already done is reported at once, so the answer doesn't depend on how
    // a finished operation treats a late subscriber.
    if (activation->isDone()) {
        report(*activation);
        return;
    }
    activation->completed().Subscribe(std::move(report));
}

}  // namespace

std::shared_ptr<assets::SceneLoadOperation> SplashLoader::LoadSceneAsync(const std::string& name,
                                                                         engine::LoadSceneMode mode,
                                                                         bool activateOnLoad,
                                                                         std::function<void(bool)> callback) {
    auto operation = assets::Addressables::LoadSceneAsync("Scenes/" + name, mode, activateOnLoad);
    if (callback) {
        // The handler keeps a raw pointer to the operation: a shared one, stored among the
        // operation's own subscribers, would have it own itself.
        operation->completed().Subscribe(
            [operation = operation.get(), name, callback, activateOnLoad](engine::AsyncOperation&) {
                const bool loaded = operation->Status() == assets::AsyncOperationStatus::Succeeded;
                // A failed load ends here with false. With activateOnLoad off, true means loaded
                // but not yet activated, and activation is left to the caller.
                if (!loaded || !activateOnLoad) {
                    callback(loaded);
                    return;
                }
                ReportActivated(operation->ActivateAsync(), name, callback);
            });
    }
    return operation;
}

// The name is taken by value because the coroutine may suspend before it is used; a reference
// could outlive the caller's string.
engine::Routine SplashLoader::UnloadSceneAsync(std::string sceneName) {
    if (!engine::SceneManager::GetSceneByName(DummyScene).IsValid()) {
        // Registering and loading are checked apart: after Dummy was unloaded it is still
        // registered and only needs loading again.
        if (!engine::SceneManager::HasScene(DummyScene)) {
            engine::SceneManager::RegisterScene(DummyScene, [](engine::Scene) {});
        }
        co_yield engine::SceneManager::LoadSceneAsync(DummyScene, engine::LoadSceneMode::Additive);
    }
    // With no operation returned there is nothing to wait for, and the routine ends.
    if (auto unloading = engine::SceneManager::UnloadSceneAsync(sceneName)) {
        co_yield unloading;
    }
}

void SplashLoader::UI__OpenPrivacyPolicy() { GDPRQuestionTab::OpenLink(GDPRQuestionTab::PolicyLinkKey); }

void SplashLoader::OpenTermsOfService() { GDPRQuestionTab::OpenLink(GDPRQuestionTab::TermsLinkKey); }
