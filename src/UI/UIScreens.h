#pragma once

// Registers the UI's object templates with the asset loader: the program's start-up calls it (through
// RegisterScreens), and so do the tests that load them, after their test host has reset the loader.
void RegisterUIScreens();
