#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Gameplay/LevelManager.h"
#include "Meta/FriendXPLevels.h"
#include "PlayFab/PurchaseManager.h"
#include "PlayFab/LoginManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "UI/SafeArea.h"
#include "Progression/XPRewardRoad.h"
#include "Utilities/LVShaderControl.h"

namespace {

void FloatNoAdAvailable() { UIController::FloatMessage("UI/no_ad_available"); }

// The purchase waits for the player's OK; without the hub there is nobody to ask.
void ShowStoreNotReady(const std::function<void()>& ok) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowMessageTab("UI/purchase_failed", "UI/purchase_failed_store_not_initialized", ok);
    } else {
        ok();
    }
}

// Without the hub there is no screen to show the error on.
ErrorScreensTab* OpenErrorScreens() {
    UIController* hub = UIController::Instance();
    return hub != nullptr ? hub->Open<ErrorScreensTab>(kErrorScreensTab) : nullptr;
}

void OpenRestartToContinue() {
    if (ErrorScreensTab* errors = OpenErrorScreens()) {
        errors->OpenRestartToContinueError();
    }
}

void OpenAuthenticationError(const AuthenticationError& error) {
    if (ErrorScreensTab* errors = OpenErrorScreens()) {
        errors->OpenAuthenticationError(error);
    }
}

template <class Open>
void OpenRoad(Open open) {
    if (UIController* hub = UIController::Instance()) {
        if (XPRewardRoad* road = (hub->*open)()) {
            road->Open();
        }
    }
}

// The level's flying coins land on the top bar's counters, which hold each coin back until it lands.
void ConnectCurrencyCounters() {
    CurrencyCounters::FlyStarted().Subscribe([](const std::string& currency, int /*amount*/) {
        if (UIController* hub = UIController::Instance()) {
            hub->StartCurrencyFly(currency);
        }
    });
    CurrencyCounters::FlyEnded().Subscribe([](const std::string& currency, int amount) {
        if (UIController* hub = UIController::Instance()) {
            hub->EndCurrencyFly(currency, static_cast<float>(amount));
        }
    });
    const auto target = [](const std::string& currency) -> engine::Transform* {
        const UIController* hub = UIController::Instance();
        return hub != nullptr ? hub->GetCurrencyTarget(currency) : nullptr;
    };
    CurrencyCounters::TargetSource() = target;
    CurrencyCounters::LabelSource() = target;
}

void RefreshSafeArea() {
    if (UIController* hub = UIController::Instance()) {
        hub->SafeArea()->Refresh(true);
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
            return SettingsController::IsInWorldMap() && SettingsController::GFXQuality() != GraphicsQuality::Low;
        };
        LevelData::MissionFactory() = CreateMission;
        ModelEvents::ActiveTaskChanged().Subscribe([] { LevelManager::ClearCurrentTask(); });
        ModelEvents::VizurXPRewardRoadRequested().Subscribe([] { OpenRoad(&UIController::LoadVizurXPRewardRoad); });
        FriendXPLevels::RewardRoadRequested().Subscribe([] { OpenRoad(&UIController::LoadFriendsXPRewardRoad); });
        ConnectCurrencyCounters();
        AdManager::SafeAreaRefreshRequested().Subscribe(RefreshSafeArea);
        ModelEvents::AvatarMarkedNew().Subscribe(ShowSettingsNews);
        AdManager::NoAdAvailable().Subscribe(FloatNoAdAvailable);
        PurchaseManager::StoreNotReadyDialog().Subscribe(ShowStoreNotReady);
        LoginManager::RestartToContinueRequested().Subscribe(OpenRestartToContinue);
        LoginManager::ErrorScreenRequested().Subscribe(OpenAuthenticationError);
    });
}
