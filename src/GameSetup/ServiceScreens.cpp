#include "GameSetup/ServiceScreens.h"

#include "Services/Ads/DistanceAdNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void RegisterServiceScreens() { ScreenRegistry::Register(kDistanceAd); }
