#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Gameplay/LevelManager.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Ads/AdManager.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "Utilities/LVShaderControl.h"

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

void FloatNoAdAvailable() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), hub->transform(), CentreOf(*hub), "UI/no_ad_available", 0.6F,
                               engine::Color::white(), true, 50.0F, TextFloater::FloatUpID, TextFloater::FloaterDuration,
                               TextFloater::FloaterFadeDuration, 0.1F);
}

void ShowSettingsNews() {
    const UIController* ui = UIController::Instance();
    if (ui && ui->TopBar && ui->TopBar->m_SettingsNotification) {
        ui->TopBar->m_SettingsNotification->UpdateValue(true);
    }
}

}  // namespace

void ConnectScreens() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        LVShaderControl::MapCurvingAllowed() = [] {
            return SettingsController::m_IsInWorldMap && SettingsController::GFXQuality() != 0;
        };
        LevelData::MissionFactory() = CreateMission;
        ModelEvents::ActiveTaskChanged().Subscribe([] { LevelManager::ClearCurrentTask(); });
        ModelEvents::VizurXPRewardRoadRequested().Subscribe([] {
            if (UIController* hub = UIController::Instance()) {
                if (XPRewardRoad* road = hub->LoadVizurXPRewardRoad()) {
                    road->Open();
                }
            }
        });
        ModelEvents::AvatarMarkedNew().Subscribe(ShowSettingsNews);
        AdManager::NoAdAvailable().Subscribe(FloatNoAdAvailable);
    });
}
