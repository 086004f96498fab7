#include "GameSetup/SplashLoader.h"

#include "Platform/Assets/Addressables.h"

std::shared_ptr<assets::SceneLoadOperation> SplashLoader::LoadSceneAsync(const std::string& name,
                                                                         engine::LoadSceneMode mode,
                                                                         bool activateOnLoad,
                                                                         std::function<void(bool)> callback) {
    auto operation = assets::Addressables::LoadSceneAsync("Scenes/" + name, mode, activateOnLoad);
    if (callback) {
        operation->completed().Subscribe([operation = operation.get(), callback](engine::AsyncOperation&) {
            callback(operation->Status() == assets::AsyncOperationStatus::Succeeded);
        });
    }
    return operation;
}
