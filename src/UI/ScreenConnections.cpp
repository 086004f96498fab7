#include "UI/ScreenConnections.h"

#include <mutex>

#include "Data/Config/LevelData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/ModelEvents.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Missions/MissionFactory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Meta/FriendXPLevels.h"
#include "Platform/Engine/EnumNames.h"
#include "PlayFab/PurchaseManager.h"
#include "PlayFab/LoginManager.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "UI/AuthenticationScreenController.h"
#include "UI/CompareDevicesController.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "UI/ErrorScreensTab.h"
#include "UI/InputLogger.h"
#include "UI/NewsScreenController.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "UI/TopMessagesManager.h"
#include "UI/UIController.h"
#include "UI/SafeArea.h"
#include "Progression/XPRewardRoad.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Lockable.h"
#include "Utilities/Strings.h"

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
void OpenRestartToContinue() {
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenRestartToContinueError();
    }
}

void OpenAuthenticationError(const AuthenticationError& error) {
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenGenericError(error.code, ErrorScreensTab::ErrorTypes::Authentication, error.details, error.onClose);
    }
}

// The transfer that failed was under way behind the loading blocker.
void OpenAccountLost(const AccountLostReport& report) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowLoadingInputBlocker(false, "screen_processing");
    }
    if (ErrorScreensTab* errors = ErrorScreensTab::Load()) {
        errors->OpenAccountLostError(report.errorCode, report.deviceId, report.deviceModel, report.deviceOS,
                                     report.playFabId);
    }
}

void OpenSignInChoice() {
    if (AuthenticationScreenController* screen = AuthenticationScreenController::Load()) {
        screen->ShowScreen(nullptr, false);
    }
}

// The restart dialog of the services hub knows no screen: its input area is marked here.
void MarkInputArea(const std::string& area, bool open) {
    if (open) {
        InputLogger::OpenArea(area);
    } else {
        InputLogger::CloseArea({area});
    }
}

void OpenCompareScreen(LoginService service, const MiniPlayerStats& other) {
    if (UIController* hub = UIController::Instance()) {
        if (auto* screen = hub->Open<CompareDevicesController>(kCompareDevicesScreen)) {
            screen->OpenScreen(service, other);
        }
    }
}

// A move, or the restore after one, has ended: its outcome's screen takes over from the comparison.
void CloseCompareScreen() {
    if (UIController* hub = UIController::Instance()) {
        if (auto* screen = hub->Kept<CompareDevicesController>(kCompareDevicesScreen)) {
            screen->Close();
        }
    }
}

template <class Open>
void OpenRoad(Open open) {
    if (UIController* hub = UIController::Instance()) {
        if (XPRewardRoad* road = (hub->*open)()) {
            road->Show(true);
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

// Testers see each ads event as a banner when the server asks for it ("visualAdEvents").
void ShowAdEventBanner(std::string_view name, const AFData&, bool) {
    TopMessagesManager::ShowAdMessage(std::string(name));
}

// A deep link's own news (a landing page), shown before the link is handled further.
void ShowDeepLinkNews(std::function<void()> done) {
    NewsScreenController::CheckNewsWithCallback(NewsScreenLocation::Deeplink, [done = std::move(done)](bool) {
        if (done) {
            done();
        }
    });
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
            return SettingsController::IsInWorldMap() && SettingsController::GFXQuality() != GraphicsQuality::Low;
        };
        LevelData::MissionFactory() = CreateMission;
        DeepLinksManager::Hooks().HoldLevel = HoldLevelPaused;
        DeepLinksManager::Hooks().ShowDeepLinkNews = ShowDeepLinkNews;
        ServicesHandler::LevelInfoSource() = AddLevelInfo;
        GameplayTutorials::AnyActive() = [] { return UIController::IsOnboardingActive(); };
        ModelEvents::ActiveTaskChanged().Subscribe([] { LevelManager::ClearCurrentTask(); });
        ModelEvents::VizurXPRewardRoadRequested().Subscribe([] { OpenRoad(&UIController::LoadVizurXPRewardRoad); });
        FriendXPLevels::RewardRoadRequested().Subscribe([] { OpenRoad(&UIController::LoadFriendsXPRewardRoad); });
        ConnectCurrencyCounters();
        AdManager::SafeAreaRefreshRequested().Subscribe(RefreshSafeArea);
        ModelEvents::AvatarMarkedNew().Subscribe([](const std::string&) { ShowSettingsNews(); });
        AdManager::NoAdAvailable().Subscribe(FloatNoAdAvailable);
        AdPlacementEvents::SentAsGiven().Subscribe(ShowAdEventBanner);
        PurchaseManager::StoreNotReadyDialog().Subscribe(ShowStoreNotReady);
        LoginManager::RestartToContinueRequested().Subscribe([] {
            CloseCompareScreen();
            OpenRestartToContinue();
        });
        LoginManager::ErrorScreenRequested().Subscribe([](const AuthenticationError& error) {
            CloseCompareScreen();
            OpenAuthenticationError(error);
        });
        LoginManager::CompareScreenRequested().Subscribe(OpenCompareScreen);
        LoginManager::AccountLostScreenRequested().Subscribe([](const AccountLostReport& report) {
            CloseCompareScreen();
            OpenAccountLost(report);
        });
        LoginManager::SignInChoiceRequested().Subscribe(OpenSignInChoice);
        RestartGameTab::InputAreaMarked().Subscribe(MarkInputArea);
    });
}
