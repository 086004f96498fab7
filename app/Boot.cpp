#include "Boot.h"

#include "BootNodes.h"
#include "BootScreensNodes.h"
#include "LevelRounds.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayStatus.h"
#include "PlayStatusNodes.h"
#include "SampleJourney.h"
#include "Utilities/Screens/ScreenRegistry.h"

void Boot::Register() {
    ScreenRegistry::Register(kBootScene);
    ScreenRegistry::Register(kLandmarkScene);
    ScreenRegistry::Register(kNoInternetPopup);
    ScreenRegistry::Register(kForcedUpdateScreen);
    ScreenRegistry::Register(kPlayStatus);
}

// The loading scene's GameLoader drives the sign-in; a sign-in that stops loading (its reason is in the log)
// ends the run as a failure. No publisher splash plays here, so the framework is ready at once.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    // The first level needs it; read while the sign-in runs.
    WordList::Prefetch(loc::Localization::CurrentLanguage());
    Rivoviro::Core().OnSplashCompleted();
    LevelRounds::TakeOverBootHandOver();
    PlayStatus::Open();
    SampleJourney::Watch([] {
        engine::Debug::LogError("The game cannot start: its content or the player's data could not be loaded");
        engine::Application::Quit(kExitContentUnreadable);
    });
}
