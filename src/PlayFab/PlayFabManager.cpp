#include "PlayFab/PlayFabManager.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "Data/Config/ConfigValues.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/TitleData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "LetterPowers/LetterPowersData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClock.h"
#include "PlayFab/PendingCloudCall.h"
#include "Shop/ShopPlayerData.h"
#include "Shop/VaultUserData.h"
#include "Story/TrainUnitsData.h"
#include "UI/ReadNewsData.h"
#include "Utilities/Timing.h"

namespace {

// The saved sections in the order a call carries them, each with its gatherer.
struct SectionGatherer {
    TitleData bit;
    const char* key;
    std::string (*gather)();
};

constexpr SectionGatherer kSections[] = {
    {TitleData::Regions, "regionsData", [] { return UserData::Instance().Regions->GetJson(true); }},
    {TitleData::StateFlags, "stateFlags", [] { return UserData::Instance().StateFlags->GetJson(true); }},
    {TitleData::Characters, "characters", [] { return UserData::Instance().TrainUnits->GetJson(); }},
    {TitleData::PiggyBank, "piggyBank", [] { return UserData::Instance().PiggyBank->GetJson(true); }},
    {TitleData::Progress, "progress", [] { return UserData::Instance().Progress->GetJson(true); }},
    {TitleData::Stats, "stats", [] { return UserData::Instance().Stats->GetJson(true); }},
    {TitleData::SeenFeatures, "seenFeatures", [] { return UserData::Instance().Features->GetJson(true); }},
    {TitleData::Shop, "shop", [] { return UserData::Instance().Shop->GetJson(true); }},
    {TitleData::Vault, "vault", [] { return UserData::Instance().Vault->GetJson(true); }},
    {TitleData::LetterPowers, "letterPowers", [] { return UserData::Instance().LetterPowers->GetJson(true); }},
    {TitleData::Collections, "collectionsData", [] { return UserData::Instance().Collections->GetJson(); }},
    {TitleData::News, "news", [] { return UserData::Instance().ReadTitleNews->GetJson(true); }},
    {TitleData::SoftCurrency, "softCurrency", [] { return UserData::Instance().SoftCurrency->GetJson(true); }},
    {TitleData::Events, "events", [] { return UserData::Instance().Events->GetJson(true); }},
    {TitleData::Friends, "friends", [] { return UserData::Instance().Friends->GetJson(true); }},
};

}  // namespace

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
    return StateFlagManager::TitleDataFlag() | SoftCurrencyManager::TitleDataFlag() | EventsData::TitleDataFlag() |
           FriendsData::TitleDataFlag() | UnlockedFeatures::TitleDataFlag() | ReadNewsData::TitleDataFlag() |
           ShopPlayerData::TitleDataFlag() | StatisticsData::TitleDataFlag() | PiggyBankState::TitleDataFlag() |
           ProgressData::TitleDataFlag() | LetterPowersData::TitleDataFlag() | VaultUserData::TitleDataFlag();
}

void PlayFabManager::GetTitleDataForCall(int flags, serial::Doc& data) {
    for (const auto& section : kSections) {
        if ((flags & static_cast<int>(section.bit)) != 0) {
            data[section.key] = section.gather();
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
