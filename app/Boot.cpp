#include "Boot.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleJourney.h"

void Boot::Register() {
    engine::SceneManager::RegisterScene(kSceneName,
                                        [](engine::Scene) { engine::GameObject::Create("Boot")->AddComponent<Boot>(); });
}

// Without a backend manager the server clock is the device's.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    SampleJourney::Start(PlayFabManager::ServerTime());
}
