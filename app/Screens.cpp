#include "Screens.h"

#include "Boot.h"
#include "GameSetup/ServiceScreens.h"
#include "Gameplay/GameplayScreens.h"
#include "Progression/ProgressionScreens.h"
#include "UI/UIScreens.h"

void RegisterScreens() {
    RegisterServiceScreens();
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
    Boot::Register();
}
