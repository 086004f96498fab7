#include "UI/UIScreens.h"

#include "UI/CloudTransitionNodes.h"
#include "UI/ConnectionDialogNodes.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/TextFloaterNodes.h"
#include "UI/XPRewardRoadNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void RegisterUIScreens() {
    ScreenRegistry::Register(kCloudTransition);
    ScreenRegistry::Register(kTextFloater);
    ScreenRegistry::Register(kVizurXPRewardRoad);
    ScreenRegistry::Register(kNoWifiIndicator);
    ScreenRegistry::Register(kTooManyRequestsDialog);
    ScreenRegistry::Register(kConnectionProblemPopup);
    ScreenRegistry::Register(kRestartDialog);
    ScreenRegistry::Register(kErrorScreensTab);
}
