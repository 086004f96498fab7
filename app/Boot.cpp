#include "Boot.h"

#include "BootNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleJourney.h"

void Boot::Register() { assets::TemplateBuilder::Register(BootScene()); }

// Without a backend manager the server clock is the device's.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    SampleJourney::Start(PlayFabManager::ServerTime());
}
