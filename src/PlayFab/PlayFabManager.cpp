/*
 * Keeps the server clock as a pair, a server time and the real-time reading taken with it, and
 * answers the current time by adding what has elapsed since. The constructor starts the pair from
 * the device clock, and each later server time replaces both halves. The rest takes in catalogue
 * items, title data and sign-in switches, and gathers the dirty sections' bits.
 */
#include "PlayFab/PlayFabManager.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "Data/Config/ConfigValues.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClock.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/RegionsCallText.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Timing.h"

PlayFabManager::PlayFabManager()
    : titleData_(std::make_shared<::TitleDataManager>()),
      maxCallsInQueue_(::ConfigValues().maxCallsInQueue),
      minDurationBetweenCalls_(::ConfigValues().minDurationBetweenCalls) {
    // Until "authenticate" brings the server's time, the device clock stands in for it.
    SetServerTimeAtLogin(DeviceClockMilliseconds());
}

// Defined here because the unique_ptr members need their complete types to be destroyed, and the
// header only declares RegionsCallText.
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
    // The division comes before the narrowing, so the millisecond difference stays 64-bit. Part
    // days are dropped: 1.9 days give 1.
    return static_cast<std::int32_t>((GetCurrentServerTimeMiliseconds() - installDate_) / Timing::DAY);
}

// The elapsed real time goes through single precision, as the engine's start-up clock gives it.
std::int64_t PlayFabManager::GetCurrentServerTimeMiliseconds() const {
    // The subtraction is done in double and only its result is narrowed. After 100000 seconds a
    // float moves in steps of about 8 ms.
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
        // Bits are joined, so sections with bits 1 and 4 give 5; 0 means nothing is dirty. No flag
        // is cleared here.
        flags |= section.DirtyBit(user);
    }
    return flags;
}

// A configuration that would stop the queue (no room for a call) or send without pause is not taken.
void PlayFabManager::OnTitleDataReceived(const TitleDataManager::TestKeyMap* testKeyMap,
                                         const TitleDataManager::TitleDataMap& titleData,
                                         const TitleDataManager::KeyMap* keyMap) {
    titleData_->InitializeTitleData(testKeyMap, titleData, keyMap);
    // Listeners run after the configuration is filled but before the queue limits below change.
    onTitleDataFinished_.Invoke();
    const ::ConfigValues defaults;
    const ::ConfigValues& values = titleData_->ConfigValues() ? *titleData_->ConfigValues() : defaults;
    maxCallsInQueue_ = values.maxCallsInQueue > 0 ? values.maxCallsInQueue : defaults.maxCallsInQueue;
    // NaN, infinities and negative values fall back to the default.
    minDurationBetweenCalls_ = std::isfinite(values.minDurationBetweenCalls) && values.minDurationBetweenCalls >= 0.0f
                                   ? values.minDurationBetweenCalls
                                   : defaults.minDurationBetweenCalls;
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    queue.MaxQueuedRequests = maxCallsInQueue_;
    queue.MinDurationBetweenCalls = minDurationBetweenCalls_;
}

// A switch record that does not read keeps the switches of the previous sign-in, reported.
void PlayFabManager::ApplyAuthenticateSettings(const serial::Doc& authenticateResult) {
    if (!authenticateResult.is_object()) {
        return;
    }
    const auto settings = authenticateResult.find("settings");
    if (settings == authenticateResult.end() || settings->is_null()) {
        return;
    }
    try {
        // The assignment happens only once parsing has succeeded, so a throw leaves the old
        // switches whole.
        serverSettings_ = serial::FromJson<::ServerSettings>(*settings);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The server settings are unreadable and are kept: {}", error.what()));
    }
}
