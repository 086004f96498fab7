#include "Boot.h"

#include "BootNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "PlayFab/PlayFabManager.h"
#include "SampleJourney.h"

void Boot::Register() { assets::TemplateBuilder::Register(BootScene()); }

// A sign-in that stops loading (its reason is in the log) ends the run as a failure.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    SampleJourney::Start([] {
        engine::Debug::LogError("The game cannot start: its content or the player's data could not be loaded");
        engine::Application::Quit(kExitContentUnreadable);
    });
}
