#pragma once

// Registers every object template and scene of the program, each a table (Platform/Assets/TemplateBuilder.h):
// each subsystem's own, by its Register...Screens(), and the app's scenes. The app's start-up calls it before
// the first scene loads, and so does the test that builds every registered table.
void RegisterScreens();
