#include "Screens.h"

#include "Boot.h"
#include "UI/UIScreens.h"

void RegisterScreens() {
    RegisterUIScreens();
    Boot::Register();
}
