/*
 * Takes the tester's credential from PlayFabProvider, keeping that dependency out of the header.
 */
#include "PlayFab/TestLoginManager.h"

#include "PlayFab/PlayFabProvider.h"

std::string TestLoginManager::GetTestDeviceID() { return PlayFabProvider::DeviceID(); }
