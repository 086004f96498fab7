#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "Platform/Engine/Event.h"
#include "Platform/Json/JsonFwd.h"
#include "PlayFab/Fwd.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/ObjectSingleton.h"

namespace sdk::playfab {
struct CatalogItem;
}

namespace ui {
class Sprite;
}

// The backend manager: the server clock, the catalogue and title-data roots, and the cloud calls that
// carry economy changes to the backend.
class PlayFabManager : public ObjectSingleton<PlayFabManager> {
public:
    PlayFabManager();
    ~PlayFabManager();

    // The server time in epoch ms; the device clock while there is no backend manager.
    static std::int64_t ServerTime();
    // The server time received at sign-in plus the real time elapsed since.
    std::int64_t GetCurrentServerTimeMiliseconds() const;
    // Sign-in: the server time the backend reported, taken as "now" on the real-time clock.
    void SetServerTimeAtLogin(std::int64_t serverTime);

    // The device's own clock in epoch ms (UTC).
    static std::int64_t DeviceClockMilliseconds();
    // Whole days of server time since the install.
    std::int32_t GetDaysSinceInstall() const;
    std::int64_t InstallDate() const { return installDate_; }
    void SetInstallDate(std::int64_t installDate) { installDate_ = installDate; }

    // The switches of the current sign-in.
    ::ServerSettings& CurrentServerSettings() { return serverSettings_; }

    ::TitleDataManager& TitleData() { return *titleData_; }
    CatalogItemsManager& CatalogItems() { return catalogItems_; }
    const CatalogItemsManager& CatalogItems() const { return catalogItems_; }
    // Adds every backend catalogue item to the game's catalogue.
    void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items);

    static int DirtyTitleDataFlags();
    // Adds each section that `flags` names, in the mask's order; gathering a section clears its dirty flag.
    static void GetTitleDataForCall(int flags, serial::Doc& data);

    void ConsumeItemsCall(const ResourceList& rewards, const ResourceList& prices);
    void SoftCurrencyChangedCall(const ResourceList& rewards);
    // Queues "activateTask" for the task with the dirty sections and the region progress.
    void ActivateTaskCall(const std::string& taskId);
    // Queues "activateTask" with the placeholder id "<dummy>": the travel was given up.
    void CancelTravelTaskCall();
    // Queues "claimSticker" with the dirty sections and nothing else.
    void ProgressDataChangedCall();

    // The title data has arrived: fills the configuration root, tells the listeners, then takes the request
    // queue's length and spacing from the configuration.
    void OnTitleDataReceived(const TitleDataManager::TestKeyMap* testKeyMap,
                             const TitleDataManager::TitleDataMap& titleData, const TitleDataManager::KeyMap* keyMap);
    engine::Event<>& OnTitleDataFinished() { return onTitleDataFinished_; }
    // Raised when the player's display name changes on the device.
    engine::Event<>& OnDisplayNameChanged() { return onDisplayNameChanged_; }
    // Raised when the player's avatar changes on the device, with its image and the overlay's (may be none).
    engine::Event<ui::Sprite*, ui::Sprite*>& OnAvatarURLChanged() { return onAvatarURLChanged_; }
    // What the request queue obeys when it sends the pending calls: how many may wait, and the least time
    // between two sends.
    std::int32_t MaxCallsInQueue() const { return maxCallsInQueue_; }
    float MinDurationBetweenCalls() const { return minDurationBetweenCalls_; }
    // Reports the level-up ("level_up") and queues "levelUp" with the table's soft currency as "type" and
    // the new level, carrying the rewards that were granted; it is retried without limit.
    void LevelUpCall(const LevelUpInfo& levelUpInfo, const ResourceList& rewardsToSend, const std::string& xpType);

    const std::vector<PendingCloudCall>& PendingCalls() const { return pendingCalls_; }

private:
    PendingCloudCall& QueueCall(std::string functionName, int saveMask, ResourceList rewards, ResourceList prices);

    std::shared_ptr<::TitleDataManager> titleData_;
    CatalogItemsManager catalogItems_;
    ::ServerSettings serverSettings_;
    std::int64_t serverTimeAtLogin_ = 0;
    double realtimeAtLogin_ = 0.0;
    std::int64_t installDate_ = 0;
    std::vector<PendingCloudCall> pendingCalls_;
    engine::Event<> onTitleDataFinished_;
    engine::Event<> onDisplayNameChanged_;
    engine::Event<ui::Sprite*, ui::Sprite*> onAvatarURLChanged_;
    std::int32_t maxCallsInQueue_;
    float minDurationBetweenCalls_;
};
