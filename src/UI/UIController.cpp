#include "UI/UIController.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"

#include "UI/ConnectionDialogs.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVAddressables.h"

namespace {

// The world centre of the hub's rectangle (its position when it has none).
engine::Vector2 CentreOf(const UIController& hub) {
    if (const auto* rect = hub.gameObject()->GetComponent<ui::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0F, (corners[0].y + corners[2].y) / 2.0F};
    }
    const engine::Vector3 position = hub.transform()->position();
    return {position.x, position.y};
}

}  // namespace

void UIController::FloatMessage(const std::string& term) {
    UIController* hub = Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), hub->transform(), CentreOf(*hub), term, 0.6F,
                               engine::Color::white(), true, 50.0F, TextFloater::FloatUpID, TextFloater::FloaterDuration,
                               TextFloater::FloaterFadeDuration, 0.1F);
}

bool UIController::AutoSolve() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && manager->CurrentServerSettings().autoSolve.value_or(false);
}

engine::Routine UIController::ShowTransitionClouds(float preWait) {
    if (!CloudTransition) {
        CloudTransition = LVAddressables::InstantiateGameObject<engine::Animator>("prefabs/CloudTransition", this);
    }
    if (CloudTransition) {
        CloudTransition->gameObject()->SetActive(true);
    }
    AudioManager::PlaySound(SFXType::loading_steamclouds);
    if (preWait > 0.0f) {
        co_yield engine::WaitForSeconds{preWait};
    }
    if (preWait >= 0.0f) {
        co_yield WaitForCloudTransitionAppear();
    }
}

engine::Routine UIController::WaitForCloudTransitionAppear() {
    while (CloudTransition) {
        const std::string state = CloudTransition->CurrentStateName();
        if (state != "trans_cloud" && state != "trans_cloud_start") {
            break;
        }
        co_yield CoroutineManager::EndOfFrame;
    }
}

void UIController::OnAwake() { gameObject()->AddComponent<ConnectionScreens>(); }

XPRewardRoad* UIController::LoadVizurXPRewardRoad() {
    if (!m_VizurXPRewardRoad) {
        m_VizurXPRewardRoad = LVAddressables::InstantiateGameObject<XPRewardRoad>("prefabs/VizurXPRewardRoad", this);
        if (!m_VizurXPRewardRoad) {
            return nullptr;
        }
        if (const TitleDataManager* titleData = TitleDataManager::Instance()) {
            m_VizurXPRewardRoad->m_RoadConfig = titleData->VizurXPConfig();
        }
    }
    m_VizurXPRewardRoad->transform()->SetAsLastSibling();
    return m_VizurXPRewardRoad.Get();
}
