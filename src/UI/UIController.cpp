#include "UI/UIController.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include "UI/ConnectionDialogs.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVAddressables.h"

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
