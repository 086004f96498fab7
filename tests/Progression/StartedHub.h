#pragma once

#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/TestHost.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

// The hub as the start-up makes it, its screens registered and the game started; nullptr when it is not made.
inline UIController* StartTheHubAsTheStartUpDoes() {
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    if (hub != nullptr) {
        hub->StartOfTheGame();
    }
    return hub;
}
