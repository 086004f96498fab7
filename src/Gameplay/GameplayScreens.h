#pragma once

// Registers the object templates of the gameplay screens with the asset loader.
void RegisterGameplayScreens();
