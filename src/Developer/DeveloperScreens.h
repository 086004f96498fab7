#pragma once

// The developer build's screens: the developer menu and its file button, and the settings screen with the
// control that opens the menu in the place of the released one.
void RegisterDeveloperScreens();
