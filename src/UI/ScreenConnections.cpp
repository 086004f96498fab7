#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Gameplay/LevelManager.h"
#include "PlayFab/LoginManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/ErrorScreensTab.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "Utilities/LVShaderControl.h"

namespace {

void FloatNoAdAvailable() { UIController::FloatMessage("UI/no_ad_available"); }

void OpenRestartToContinue() {
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenRestartToContinueError();
    }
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
        LoginManager::RestartToContinueRequested().Subscribe(OpenRestartToContinue);
    });
}
