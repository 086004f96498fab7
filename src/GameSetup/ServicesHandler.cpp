#include "GameSetup/ServicesHandler.h"

#include <exception>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"
#include "Utilities/LVDebug.h"

namespace {

std::shared_ptr<AdManager>& AdManagerSlot() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<AdManager>, Tag>();
}

}  // namespace

void ServicesHandler::SendAppsFlyerEvent(std::string_view name, AppsFlyerContent /*content*/, const AFData& data) {
    SendAppsFlyerEvent(name, data, false);
}

// Whether an event may go out at once only matters to the gateway's batching, which the analytics
// service here does not have: every event is delivered when it is sent.
void ServicesHandler::SendAppsFlyerEvent(std::string_view name, const AFData& data, bool /*allowImmediate*/) {
    sdk::analytics::LogEvent(name, data);
}

AdManager* ServicesHandler::AdManager() { return AdManagerSlot().get(); }

void ServicesHandler::SetAdManager(std::shared_ptr<::AdManager> ads) { AdManagerSlot() = std::move(ads); }

void ServicesHandler::SendFirebaseEarnEvent(const std::string& currency, std::int32_t value,
                                            const std::string& placement, const std::string& source) const {
    if (!sdk::analytics::IsInitialized()) {
        return;
    }
    sdk::analytics::Parameters parameters;
    parameters["virtual_currency_name"] = currency;
    parameters["value"] = std::int64_t{value};
    parameters["placement"] = placement;
    parameters["source"] = source;
    sdk::analytics::LogEvent("earn_virtual_currency", parameters);
}

void ServicesHandler::SendFirebaseUnlockAchievementEvent(const std::string& achievementID) const {
    if (!sdk::analytics::IsInitialized()) {
        return;
    }
    sdk::analytics::Parameters parameters;
    parameters["achievement_id"] = achievementID;
    sdk::analytics::LogEvent("unlock_achievement", parameters);
}

void ServicesHandler::SendFirebaseSpendVirtualCurrencyEvent(const std::string& currency, std::int32_t value,
                                                            const std::string& item) const {
    if (!sdk::analytics::IsInitialized()) {
        return;
    }
    sdk::analytics::Parameters parameters;
    parameters["virtual_currency_name"] = currency;
    parameters["value"] = std::int64_t{value};
    parameters["item_name"] = item;
    sdk::analytics::LogEvent("spend_virtual_currency", parameters);
}

void ServicesHandler::SendFirebaseLevelUpEvent(const std::string& character, std::int32_t level) const {
    if (!sdk::analytics::IsInitialized()) {
        return;
    }
    sdk::analytics::Parameters parameters;
    parameters["character"] = character;
    parameters["level"] = std::int64_t{level};
    sdk::analytics::LogEvent("level_up", parameters);
}

void ServicesHandler::LeaveBreadCrumb(std::string_view name) {
    engine::Debug::Log(name);
    AFData data;
    data["breadcrumb_name"] = std::string(name);
    SendAppsFlyerEvent("breadcrumb", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
    sdk::crash::Log(name);
}

namespace {

bool& DoneLoadingFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

bool& SendPlaystreamEventsFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

bool IsCampaignTriggerDue(const EventCampainTriggerConfig& trigger, std::int32_t daysSinceInstall) {
    UserData& user = UserData::Instance();
    const StatisticsData& stats = *user.Stats;
    return (trigger.doOnAdsWatched && stats.numAdsWatched >= trigger.numAdsWatched &&
            daysSinceInstall <= trigger.maxAdDays) ||
           (trigger.doOnPurchase && stats.numPurchasesMade > 0 && daysSinceInstall <= trigger.maxPurchaseDays) ||
           (trigger.doOnVizurXp && daysSinceInstall <= trigger.maxVizurXpdays &&
            user.SoftCurrency->GetAmount("xp") >= trigger.minVizurXp);
}

}  // namespace

// One trigger that fails is reported and the others still get their turn.
void ServicesHandler::SendCampaignEvent() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData) {
        return;
    }
    const std::int32_t days = PlayFabManager::Instance().GetDaysSinceInstall();
    for (const auto& trigger : titleData->EventCampainTriggersConfig()) {
        auto& sent = UserData::Instance().Stats->campaignEventsSend;
        if (!trigger || !trigger->active || StatisticsData::Holds(sent, trigger->eventId)) {
            continue;
        }
        try {
            if (IsCampaignTriggerDue(*trigger, days)) {
                SendAppsFlyerEvent(trigger->eventId, AppsFlyerContent::PlayFab, AFData{});
                StatisticsData::AddOnce(sent, trigger->eventId);
                StatisticsData::SetDirty();
            }
        } catch (const std::exception& error) {
            LVDebug::Error(LogTag::BI, error);
        }
    }
}

bool ServicesHandler::PlayFabIsDoneLoading() { return DoneLoadingFlag(); }

void ServicesHandler::SetPlayFabIsDoneLoading(bool done) { DoneLoadingFlag() = done; }

bool ServicesHandler::ShouldSendPlaystreamEvents() { return SendPlaystreamEventsFlag(); }

void ServicesHandler::SetShouldSendPlaystreamEvents(bool send) { SendPlaystreamEventsFlag() = send; }
