#pragma once

#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

// What every benchmark of the screens does first: the log kept off the console and the screens' templates known.
inline void RegisterTheScreensQuietly() {
    engine::Debug::SetConsoleEcho(false);
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
}

// The hub as the start-up makes it, a frame run after its start.
inline UIController* StartTheHub(engine::TestHost& host) {
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    hub->StartOfTheGame();
    host.Frames(1);
    return hub;
}
