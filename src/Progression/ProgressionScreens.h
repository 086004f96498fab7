#pragma once

// Registers the screens of the task list, the level screens and the XP progression.
void RegisterProgressionScreens();
