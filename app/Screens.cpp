/*
 * Calls each subsystem's registration in turn and the boot's own last; the developer screens join
 * only where RINGWORD_DEVELOPER_BUILD is defined.
 */
#include "Screens.h"

#include "Boot.h"
#include "GameSetup/ServiceScreens.h"
#include "Gameplay/GameplayScreens.h"
#include "Progression/ProgressionScreens.h"
#include "UI/UIScreens.h"
#ifdef RINGWORD_DEVELOPER_BUILD
#include "Developer/DeveloperScreens.h"
#endif

void RegisterScreens() {
    RegisterServiceScreens();
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
#ifdef RINGWORD_DEVELOPER_BUILD
    RegisterDeveloperScreens();
#endif
    Boot::Register();
}
