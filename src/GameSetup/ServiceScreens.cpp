/*
 * Passes three screen descriptions to ScreenRegistry; the restart dialog's pairs its address with
 * its template function.
 */
#include "GameSetup/ServiceScreens.h"

#include "GameSetup/GDPRQuestionTabNodes.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "Services/Ads/DistanceAdNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void RegisterServiceScreens() {
    ScreenRegistry::Register(kRestartGameTab);
    ScreenRegistry::Register(kGDPRQuestionTab);
    ScreenRegistry::Register(kDistanceAd);
}
