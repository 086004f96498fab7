#pragma once

// Registers the screens of the services (the loading dialogs, the consent tab, the extra-distance offer):
// the program's start-up calls it (through RegisterScreens), and so do the tests that open them, after their
// test host has reset the loader.
void RegisterServiceScreens();
