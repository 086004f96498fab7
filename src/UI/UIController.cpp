#include "UI/UIController.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"

#include "UI/CloudTransitionNodes.h"
#include "UI/ConnectionDialogs.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/Screens/ScreenLoader.h"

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

template <class Screens>
auto FindScreen(Screens& screens, std::string_view address) {
    return std::find_if(screens.begin(), screens.end(),
                        [address](const auto& screen) { return screen.address == address; });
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
    if (engine::Animator* clouds = Open<engine::Animator>(kCloudTransition)) {
        clouds->gameObject()->SetActive(true);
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
    while (engine::Animator* clouds = CloudTransition()) {
        const std::string state = clouds->CurrentStateName();
        if (state != "trans_cloud" && state != "trans_cloud_start") {
            break;
        }
        co_yield CoroutineManager::EndOfFrame;
    }
}

engine::Animator* UIController::CloudTransition() const { return Kept<engine::Animator>(kCloudTransition); }

void UIController::OnAwake() { gameObject()->AddComponent<ConnectionScreens>(); }

engine::GameObject* UIController::OpenScreen(const ScreenDesc& desc, bool& made) {
    if (desc.parent == ScreenParent::Opener) {
        throw std::logic_error("The screen '" + std::string(desc.address) +
                               "' is made under the parent its opener names");
    }
    auto kept = FindScreen(m_Screens, desc.address);
    if (kept == m_Screens.end()) {
        kept = m_Screens.insert(m_Screens.end(), Screen{.address = desc.address, .object = {}, .opens = 0});
    }
    ++kept->opens;
    engine::Transform* topBar = TopBar ? TopBar->transform() : nullptr;
    made = !kept->object;
    if (made) {
        engine::Transform* parent = desc.parent == ScreenParent::SafeArea ? SafeArea()->transform() : transform();
        kept->object = ScreenLoader::Make(desc, parent, topBar);
    } else {
        ScreenLoader::Place(*kept->object->transform(), desc.order, topBar);
    }
    return kept->object.Get();
}

engine::GameObject* UIController::KeptScreen(const ScreenDesc& desc) const {
    const auto kept = FindScreen(m_Screens, desc.address);
    return kept != m_Screens.end() ? kept->object.Get() : nullptr;
}

std::int32_t UIController::OpenCount(const ScreenDesc& desc) const {
    const auto kept = FindScreen(m_Screens, desc.address);
    return kept != m_Screens.end() ? kept->opens : 0;
}
