#include "GameSetup/ServiceConnections.h"

#include <mutex>
#include <string>
#include <string_view>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/AnalyticsEvents.h"

// Each subscriber does what the announcing code did itself before it was moved below the services, and
// reaches the current instance when the event fires, so a fresh test world needs no new subscriptions.
void ConnectServices() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        AnalyticsEvents::Send().Subscribe([](std::string_view name, const AFData& data) {
            ServicesHandler::SendAppsFlyerEvent(name, AppsFlyerContent::All, data);
        });
        TitleDataManager::InstanceSource() = []() -> TitleDataManager* {
            PlayFabManager* manager = PlayFabManager::GetInstance();
            return manager ? &manager->TitleData() : nullptr;
        };
        ServerClock::Source() = [] { return PlayFabManager::ServerTime(); };
        ServerClock::InstallDateSource() = [] {
            const PlayFabManager* manager = PlayFabManager::GetInstance();
            return manager ? manager->InstallDate() : 0;
        };
        ModelEvents::ProgressChanged().Subscribe([](bool afterLoading) {
            PlayFabManager* manager = PlayFabManager::GetInstance();
            if (manager && (!afterLoading || ServicesHandler::PlayFabIsDoneLoading())) {
                manager->ProgressDataChangedCall();
            }
        });
        ModelEvents::AvatarChanged().Subscribe([](const UserData& user, ui::Sprite* avatar) {
            if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
                manager->OnAvatarURLChanged().Invoke(avatar, user.GetAvatarOverlay());
            }
        });
        ModelEvents::DescribeTask().Subscribe(
            [](PlayerTask& task, AFData& data) { ServicesHandler::AddPlayerTaskEventData(&task, data); });
        ModelEvents::StickerCompleted().Subscribe([](const std::string& stickerId) {
            if (const ServicesHandler* hub = ServicesHandler::Instance()) {
                hub->SendFirebaseUnlockAchievementEvent(stickerId);
            }
        });
        ModelEvents::ServerSwitchFlipped().Subscribe(
            [](bool value, std::string_view key) { ServerSettings::Set(value, key); });
        ModelEvents::TaskActivated().Subscribe(
            [](const std::string& taskId) { PlayFabManager::Instance().ActivateTaskCall(taskId); });
        ModelEvents::TravelCancelled().Subscribe([] { PlayFabManager::Instance().CancelTravelTaskCall(); });
        ModelEvents::LevelUpReached().Subscribe(
            [](const LevelUpInfo& levelUp, const ResourceList& rewardsToSend, const std::string& xpType) {
                PlayFabManager::Instance().LevelUpCall(levelUp, rewardsToSend, xpType);
            });
    });
}
