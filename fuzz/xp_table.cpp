// An arbitrary "vizurXP" table (its levels empty, unsorted, repeated or negative) in the built-in title data,
// shown on the Vizur reward road at a few balances: the road's levels, its bar's label and its fill stay finite
// and nothing throws.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadItem.h"
#include "SampleContent.h"
#include "Screens.h"
#include "UI/UIController.h"
#include "UI/MainUIWidgetsNodes.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// Refuses NaN as well as both infinities, such as 0.0f / 0.0f and 1.0f / 0.0f leave behind.
void CheckFinite(float value, const char* what) {
    if (!std::isfinite(value)) {
        fuzz::Fail(std::string(what) + " is not finite");
    }
}

// Looks at the road as the last Show or CenterOnLevel left it, so it has to run after each of
// them; the first property that does not hold ends the run.
void CheckRoad(const XPRewardRoad& road) {
    if (road.m_RoadConfig->RoadItemCount() < 2) {
        fuzz::Fail("the road has fewer than its instructions and its last item");
    }
    CheckFinite(road.m_BarFilling->sizeDelta().x, "the bar's fill");
    CheckFinite(road.m_ScrollContents->anchoredPosition().x, "the road's scroll");
    const std::string& label = road.m_CurrentXP->text();
    // A number that went wrong before it was formatted shows only in the text, where it prints as
    // "nan" or "inf".
    if (label.find("nan") != std::string::npos || label.find("inf") != std::string::npos) {
        fuzz::Fail("the bar's label reads " + label);
    }
    for (const auto& item : road.Items()) {
        CheckFinite(item->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x, "an item's place");
        CheckFinite(item->Priority(), "an item's draw order");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    // A fresh world forgets the screens: the hub's templates are registered again.
    RegisterScreens();
    const auto& builtIn = fuzz::BuiltInTitleData();
    TitleDataManager::TitleDataMap texts = builtIn.texts;
    // Only this table is replaced; the other texts stay built-in, so a failure comes from the
    // table.
    texts["vizurXP"] = std::string(fuzz::AsText(data, size));
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.OnTitleDataReceived(nullptr, texts, &builtIn.versions->keys);
    // Without a table in the configuration there is no road to show, and the input counts as
    // passed.
    if (manager.TitleData().VizurXPConfig() == nullptr) {
        return 0;
    }
    // The hub's screen has to be made before its instance is asked for.
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        fuzz::Fail("no hub");
    }
    hub->StartOfTheGame();
    XPRewardRoad* road = hub->LoadVizurXPRewardRoad();
    if (road == nullptr) {
        fuzz::Fail("no road");
    }
    // Zero, an ordinary amount, a negative one and the largest int, which overflows if anything is
    // added to it.
    for (const int balance : {0, 150, -5, INT_MAX}) {
        // Set before Show, so that the road opens with this balance.
        UserData::Instance().SoftCurrency->Get("xp")->Balance = balance;
        road->Show(true);
        CheckRoad(*road);
        // Levels need not exist in the table: the two extremes lie far outside any sensible one.
        // With the check after Show, each balance is checked six times.
        for (const int level : {1, 2, 50, INT_MAX, INT_MIN}) {
            road->CenterOnLevel(level, true);
            CheckRoad(*road);
        }
        // Hidden again, so that the next balance goes through Show from a closed road.
        road->HideMe(false);
    }
    return 0;
}
