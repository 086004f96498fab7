#include "Boot.h"

#include "BootNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleJourney.h"

void Boot::Register() { assets::TemplateBuilder::Register(BootScene()); }

// Without a backend manager the server clock is the device's.
// A journey that cannot start (its reason is in the log) ends the run as a failure.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    if (!SampleJourney::Start(PlayFabManager::ServerTime())) {
        engine::Debug::LogError("The game cannot start: its content could not be loaded");
        engine::Application::Quit(kExitContentUnreadable);
    }
}
