#include "Progression/ProgressionScreens.h"

#include "Progression/RewardSequenceNodes.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void RegisterProgressionScreens() {
    ScreenRegistry::Register(kRewardSequence);
    ScreenRegistry::Register(kVizurXPWalletInfoDialog);
    ScreenRegistry::Register(kVizurXPRewardRoad);
    ScreenRegistry::Register(kFriendsXPRewardRoad);
}
