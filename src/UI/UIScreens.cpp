/*
 * Hands the UI's screen descriptions to ScreenRegistry, one call for each. A description such as
 * kYesNoTab is a constant that pairs a prefab address with a pointer to the function returning its
 * template table; the constant does nothing by itself until it is registered here. The function
 * keeps no state of its own, so what it changes lies in the registry.
 */
#include "UI/UIScreens.h"

#include "UI/AuthenticationScreenNodes.h"
#include "UI/CloudTransitionNodes.h"
#include "UI/ConfirmExitTabNodes.h"
#include "UI/DialogNodes.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/ForcedUpdateScreenNodes.h"
#include "UI/MainMenuNodes.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/NewsScreenViewNodes.h"
#include "UI/NoInternetPopupNodes.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/OnboardingViewNodes.h"
#include "UI/PiggyBankScreenNodes.h"
#include "UI/SettingsTabNodes.h"
#include "UI/SpriteProviderNodes.h"
#include "UI/TextFloaterNodes.h"
#include "UI/TopMessageItemNodes.h"
#include "UI/VaultScreenNodes.h"
#include "UI/YesNoTabNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"
#include "World/WorldSceneNodes.h"

// There are more entries here than Nodes headers included above, as one header can declare several
// descriptions. A new screen therefore needs a line here, and an include when its description
// comes from a header not yet listed.
void RegisterUIScreens() {
    ScreenRegistry::Register(kMainUIWidgets);
    ScreenRegistry::Register(kSpriteProvider);
    ScreenRegistry::Register(kCloudTransition);
    ScreenRegistry::Register(kWorldScene);
    ScreenRegistry::Register(kTextFloater);
    ScreenRegistry::Register(kYesNoTab);
    ScreenRegistry::Register(kConfirmExitTab);
    ScreenRegistry::Register(kMessageDialog);
    ScreenRegistry::Register(kDialogButton);
    ScreenRegistry::Register(kSettingsTab);
    ScreenRegistry::Register(kSettingsLanguageButton);
    ScreenRegistry::Register(kSettingsAvatarButton);
    ScreenRegistry::Register(kPiggyBankScreen);
    ScreenRegistry::Register(kVaultScreen);
    ScreenRegistry::Register(kNoWifiIndicator);
    ScreenRegistry::Register(kErrorScreensTab);
    ScreenRegistry::Register(kAuthenticationScreen);
    ScreenRegistry::Register(kCompareDevicesScreen);
    ScreenRegistry::Register(kNoInternetPopup);
    ScreenRegistry::Register(kForcedUpdateScreen);
    ScreenRegistry::Register(kOnboardingView);
    ScreenRegistry::Register(kMainMenu);
    ScreenRegistry::Register(kMainMenuTabButton);
    ScreenRegistry::Register(kEventSideButton);
    ScreenRegistry::Register(kFriendsSideButton);
    ScreenRegistry::Register(kNewsPopupDefault);
    ScreenRegistry::Register(kTopMessageItem);
}
