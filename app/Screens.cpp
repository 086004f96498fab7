#include "Screens.h"

#include "Boot.h"
#include "Gameplay/GameplayScreens.h"
#include "UI/UIScreens.h"

void RegisterScreens() {
    RegisterUIScreens();
    RegisterGameplayScreens();
    Boot::Register();
}
