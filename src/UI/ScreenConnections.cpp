#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PurchaseManager.h"
#include "PlayFab/LoginManager.h"
#include "Services/Ads/AdManager.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "UI/ErrorScreensTab.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Lockable.h"
#include "Utilities/Strings.h"

namespace {

void FloatNoAdAvailable() { UIController::FloatMessage("UI/no_ad_available"); }

std::string Translated(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(term); }

// The purchase waits for the player's OK; without the hub there is nobody to ask.
void ShowStoreNotReady(const std::function<void()>& ok) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowMessageTab(Translated("UI/purchase_failed"), Translated("UI/purchase_failed_store_not_initialized"), ok);
    } else {
        ok();
    }
}

void OpenRestartToContinue() {
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenRestartToContinueError();
    }
}

void OpenAuthenticationError(const AuthenticationError& error) {
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenAuthenticationError(error);
    }
}

void ShowSettingsNews() {
    const UIController* ui = UIController::Instance();
    if (ui && ui->TopBar && ui->TopBar->m_SettingsNotification) {
        ui->TopBar->m_SettingsNotification->UpdateValue(true);
    }
}

// The level fields of the analytics events: the level about to start, else the region's active task; then the
// task and the level in play with its flow.
void AddLevelInfo(AFData& data) {
    const auto& start = LevelToStartObject::Current();
    const UserData* user = UserData::GetInstance();
    if (start != nullptr && start->levelData != nullptr) {
        ServicesHandler::AddLevelEventData(start->levelData.get(), data);
    } else if (user != nullptr && user->CurrentRegion != nullptr) {
        ServicesHandler::AddPlayerTaskEventData(user->CurrentRegion->ActiveTask.get(), data);
    }
    ServicesHandler::AddPlayerTaskEventData(LevelManager::CurrentTask().get(), data);
    if (const LevelManager* level = LevelManager::Instance()) {
        data["flow_type"] = Strings::ToLowercase(std::string(engine::EnumName(level->FlowType())));
        ServicesHandler::AddLevelEventData(level->CurrentLevel().get(), data);
    }
}

// The level stays paused until the links are handled; the holder goes with the action that lets it go.
std::function<void()> HoldLevelPaused() {
    std::shared_ptr<LockHolder> pause = LevelManager::NewPauseHolder();
    pause->Lock();
    return [pause] { pause->Unlock(); };
}

}  // namespace

void ConnectScreens() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        LVShaderControl::MapCurvingAllowed() = [] {
            return SettingsController::m_IsInWorldMap && SettingsController::GFXQuality() != 0;
        };
        LevelData::MissionFactory() = CreateMission;
        DeepLinksManager::Hooks().HoldLevel = HoldLevelPaused;
        ServicesHandler::LevelInfoSource() = AddLevelInfo;
        GameplayTutorials::AnyActive() = [] { return UIController::IsOnboardingActive(); };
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
        PurchaseManager::StoreNotReadyDialog().Subscribe(ShowStoreNotReady);
        LoginManager::RestartToContinueRequested().Subscribe(OpenRestartToContinue);
        LoginManager::ErrorScreenRequested().Subscribe(OpenAuthenticationError);
    });
}
