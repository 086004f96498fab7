#include "PlayFab/PlayFabManager.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "Data/Config/ConfigValues.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/TitleData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClock.h"
#include "PlayFab/PendingCloudCall.h"
#include "Utilities/Timing.h"

PlayFabManager::PlayFabManager()
    : titleData_(std::make_shared<::TitleDataManager>()),
      maxCallsInQueue_(::ConfigValues().maxCallsInQueue),
      minDurationBetweenCalls_(::ConfigValues().minDurationBetweenCalls) {}

PlayFabManager::~PlayFabManager() = default;

std::int64_t PlayFabManager::ServerTime() {
    const PlayFabManager* manager = GetInstance();
    return manager ? manager->GetCurrentServerTimeMiliseconds() : DeviceClockMilliseconds();
}

std::int64_t PlayFabManager::DeviceClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t PlayFabManager::GetDaysSinceInstall() const {
    return static_cast<std::int32_t>((GetCurrentServerTimeMiliseconds() - installDate_) / Timing::DAY);
}

// The elapsed real time goes through single precision, as the engine's start-up clock gives it.
std::int64_t PlayFabManager::GetCurrentServerTimeMiliseconds() const {
    const auto elapsed = static_cast<float>(engine::RealtimeClock::SecondsSinceStartup() - realtimeAtLogin_);
    return serverTimeAtLogin_ + static_cast<std::int64_t>(elapsed * 1000.0f);
}

void PlayFabManager::SetServerTimeAtLogin(std::int64_t serverTime) {
    serverTimeAtLogin_ = serverTime;
    realtimeAtLogin_ = engine::RealtimeClock::SecondsSinceStartup();
}

void PlayFabManager::FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items) {
    for (const auto& item : items) {
        catalogItems_.AddCatalogItem(std::make_shared<LTCatalogItem>(item));
    }
}

int PlayFabManager::DirtyTitleDataFlags() {
    const UserData& user = UserData::Instance();
    int flags = 0;
    for (const SavedSection& section : SavedSections()) {
        flags |= section.DirtyBit(user);
    }
    return flags;
}

void PlayFabManager::GetTitleDataForCall(int flags, serial::Doc& data) {
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        if ((flags & static_cast<int>(section->bit)) != 0) {
            data[std::string(section->key)] = section->write(UserData::Instance(), true);
        }
    }
}

void PlayFabManager::ConsumeItemsCall(const ResourceList& rewards, const ResourceList& prices) {
    QueueCall("softCurrencyChanged", DirtyTitleDataFlags(), rewards, prices);
}

void PlayFabManager::SoftCurrencyChangedCall(const ResourceList& rewards) {
    QueueCall("softCurrencyChanged", DirtyTitleDataFlags(), rewards, {});
}

void PlayFabManager::ActivateTaskCall(const std::string& taskId) {
    const int saveMask = DirtyTitleDataFlags() | static_cast<int>(TitleData::Regions);
    PendingCloudCall& call = QueueCall("activateTask", saveMask, {}, {});
    call.parameters["taskId"] = taskId;
}

void PlayFabManager::CancelTravelTaskCall() { ActivateTaskCall("<dummy>"); }

void PlayFabManager::ProgressDataChangedCall() { QueueCall("claimSticker", DirtyTitleDataFlags(), {}, {}); }

// A configuration that would stop the queue (no room for a call) or send without pause is not taken.
void PlayFabManager::OnTitleDataReceived(const TitleDataManager::TestKeyMap* testKeyMap,
                                         const TitleDataManager::TitleDataMap& titleData,
                                         const TitleDataManager::KeyMap* keyMap) {
    titleData_->InitializeTitleData(testKeyMap, titleData, keyMap);
    onTitleDataFinished_.Invoke();
    const ::ConfigValues defaults;
    const ::ConfigValues& values = titleData_->ConfigValues() ? *titleData_->ConfigValues() : defaults;
    maxCallsInQueue_ = values.maxCallsInQueue > 0 ? values.maxCallsInQueue : defaults.maxCallsInQueue;
    minDurationBetweenCalls_ = std::isfinite(values.minDurationBetweenCalls) && values.minDurationBetweenCalls >= 0.0f
                                   ? values.minDurationBetweenCalls
                                   : defaults.minDurationBetweenCalls;
}

void PlayFabManager::LevelUpCall(const LevelUpInfo& levelUpInfo, const ResourceList& rewardsToSend,
                                 const std::string& xpType) {
    if (const ServicesHandler* hub = ServicesHandler::Instance()) {
        hub->SendFirebaseLevelUpEvent(xpType, levelUpInfo.ToLevel);
    }
    AFData data;
    data["type"] = xpType;
    data["old_level"] = std::int64_t{levelUpInfo.FromLevel};
    data["new_level"] = std::int64_t{levelUpInfo.ToLevel};
    ServicesHandler::SendAppsFlyerEvent("level_up", AppsFlyerContent::BasicProgress, data);
    PendingCloudCall& call = QueueCall("levelUp", DirtyTitleDataFlags(), rewardsToSend, {});
    call.parameters["type"] = xpType;
    call.parameters["level"] = levelUpInfo.ToLevel;
    call.skipIfEmpty = true;
    call.retryLimit = std::numeric_limits<std::int32_t>::max();
}

PendingCloudCall& PlayFabManager::QueueCall(std::string functionName, int saveMask, ResourceList rewards,
                                            ResourceList prices) {
    PendingCloudCall call;
    call.functionName = std::move(functionName);
    call.saveMask = saveMask;
    GetTitleDataForCall(saveMask, call.parameters);
    call.rewards = std::move(rewards);
    call.prices = std::move(prices);
    return pendingCalls_.emplace_back(std::move(call));
}
