#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Gameplay/LevelManager.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/LVShaderControl.h"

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
    });
}
