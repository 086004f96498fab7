#include "UI/UIScreens.h"

#include "Platform/Assets/TemplateBuilder.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "UI/CloudTransitionNodes.h"
#include "UI/ConnectionDialogs.h"
#include "UI/ErrorScreensTab.h"
#include "UI/NoWifiIndicator.h"
#include "UI/TextFloaterNodes.h"
#include "UI/XPRewardRoad.h"

void RegisterUIScreens() {
    assets::TemplateBuilder::Register(CloudTransitionTemplate());
    assets::TemplateBuilder::Register(TextFloaterTemplate());
    assets::TemplateBuilder::Register(VizurXPRewardRoadTemplate());
    assets::TemplateBuilder::Register(NoWifiIndicatorTemplate());
    assets::TemplateBuilder::Register(TooManyRequestsDialogTemplate());
    assets::TemplateBuilder::Register(RestartDialogTemplate());
    assets::TemplateBuilder::Register(DistanceAdTemplate());
    assets::TemplateBuilder::Register(ErrorScreensTabTemplate());
}
