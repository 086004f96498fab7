#include "Boot.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

void Boot::Register() {
    engine::SceneManager::RegisterScene(kSceneName,
                                        [](engine::Scene) { engine::GameObject::Create("Boot")->AddComponent<Boot>(); });
}

void Boot::Start() { engine::Debug::Log("ringword " + engine::Application::version() + " booted"); }
