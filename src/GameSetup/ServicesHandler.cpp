/*
 * Holds the ads service and the loading flag in static state, and sends the game's analytics
 * events. The product-analytics senders go through LogProductEvent, which drops events until that
 * service runs. SendCampaignEvent checks the configured triggers against the player's statistics
 * and records each one sent, so that it goes out once. Much of this is static and works without a
 * hub; EnsureComponents adds what a hub needs.
 */
#include "GameSetup/ServicesHandler.h"

#include <exception>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/HXCore/AppsFlyerEventsListener.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"
#include "Services/Review/LTReviewManager.h"
#include "Utilities/LVDebug.h"

namespace {

// The local Tag is a type of its own, distinct from the Tag in DoneLoadingFlag, and gives this
// slot its identity. It needs no definition because only its name is used.
std::shared_ptr<AdManager>& AdManagerSlot() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<AdManager>, Tag>();
}

}  // namespace

// The pointer is borrowed: the slot shares ownership, and a later SetAdManager may end the
// object's life. Look it up anew instead of keeping it.
AdManager* ServicesHandler::AdManager() { return AdManagerSlot().get(); }

// Inside the class, AdManager names the member function, so the type has to be written with the
// leading colons.
void ServicesHandler::SetAdManager(std::shared_ptr<::AdManager> ads) { AdManagerSlot() = std::move(ads); }

LTReviewManager* ServicesHandler::ReviewManager() {
    ServicesHandler* hub = Instance();
    return hub != nullptr ? hub->gameObject()->GetComponent<LTReviewManager>() : nullptr;
}

// An ads service or review prompt set up before (a test's own) is kept.
void ServicesHandler::EnsureComponents() {
    // Both tests make a repeated call harmless. ReviewManager looks on the current hub's object
    // while the component is added to this one, so this has to be called on the current hub.
    if (AdManager() == nullptr) {
        SetAdManager(std::make_shared<::AdManager>());
    }
    if (ReviewManager() == nullptr) {
        gameObject()->AddComponent<LTReviewManager>();
    }
    AppsFlyerEventsListener::ForwardSdkReports();
}

namespace {

// The product-analytics service's events go out only once it has started.
void LogProductEvent(std::string_view name, const sdk::analytics::Parameters& parameters) {
    // An event that comes too early is dropped, not queued.
    if (sdk::analytics::IsInitialized()) {
        sdk::analytics::LogEvent(name, parameters);
    }
}

}  // namespace

void ServicesHandler::SendFirebaseEarnEvent(const std::string& currency, std::int32_t value,
                                            const std::string& placement, const std::string& source) const {
    LogProductEvent("earn_virtual_currency", {{"virtual_currency_name", currency},
                                              {"value", std::int64_t{value}},
                                              {"placement", placement},
                                              {"source", source}});
}

void ServicesHandler::SendFirebaseUnlockAchievementEvent(const std::string& achievementID) const {
    LogProductEvent("unlock_achievement", {{"achievement_id", achievementID}});
}

void ServicesHandler::SendFirebaseSpendVirtualCurrencyEvent(const std::string& currency, std::int32_t value,
                                                            const std::string& item) const {
    LogProductEvent("spend_virtual_currency",
                    {{"virtual_currency_name", currency}, {"value", std::int64_t{value}}, {"item_name", item}});
}

// The level-up subscription in ConnectServices passes the type of xp as `character`.
void ServicesHandler::SendFirebaseLevelUpEvent(const std::string& character, std::int32_t level) const {
    LogProductEvent("level_up", {{"character", character}, {"level", std::int64_t{level}}});
}

void ServicesHandler::SendFirebaseScoreEvent(const std::string& character, const std::string& level,
                                             std::int32_t score) const {
    LogProductEvent("post_score", {{"character", character}, {"level", level}, {"score", std::int64_t{score}}});
}

void ServicesHandler::SendFirebaseTutorialBeginEvent() const { LogProductEvent("tutorial_begin", {}); }

void ServicesHandler::SendFirebaseTutorialCompleteEvent() const { LogProductEvent("tutorial_complete", {}); }

void ServicesHandler::SendFirebaseLoginEvent(const std::string& method) const {
    LogProductEvent("login", {{"method", method}});
}

void ServicesHandler::SendFirebaseLevelStartEvent(const std::string& levelName) const {
    LogProductEvent("level_start", {{"level_name", levelName}});
}

void ServicesHandler::SendFirebaseLevelEndEvent(const std::string& levelName, bool success) const {
    // The outcome is sent as the text "true" or "false", a string like the level's name.
    LogProductEvent("level_end", {{"level_name", levelName}, {"success", std::string(success ? "true" : "false")}});
}

void ServicesHandler::SendFirebaseViewPromotionEvent(const std::string& location, const std::string& promotionID) const {
    LogProductEvent("view_promotion", {{"location_id", location}, {"promotion_id", promotionID}});
}

void ServicesHandler::LeaveBreadCrumb(std::string_view name) {
    engine::Debug::Log(name);
    sdk::support::LeaveBreadCrumb(name);
    // Only this note needs a hub; the other receivers get the breadcrumb without one. The name is
    // copied because the view may not outlive the call.
    if (ServicesHandler* hub = Instance()) {
        hub->lastBreadCrumbSent_ = std::string(name);
    }
    AFData data;
    data["breadcrumb_name"] = std::string(name);
    SendAppsFlyerEvent("breadcrumb", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
    sdk::crash::Log(name);
}

namespace {

// Read by the request queue and by the ProgressChanged subscription through PlayFabIsDoneLoading.
bool& DoneLoadingFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

bool IsCampaignTriggerDue(const EventCampainTriggerConfig& trigger, std::int32_t daysSinceInstall) {
    UserData& user = UserData::Instance();
    const StatisticsData& stats = *user.Stats;
    // One of three conditions is enough, each with its own switch and its own last day, which
    // still counts. With 10 ads wanted and maxAdDays 7, ten ads on day 7 are due and on day 8 no
    // longer, unless the purchase or xp condition holds. The currency is only read for an xp
    // trigger still within its days.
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
    // Read once, so that all triggers of this round are judged by the same day.
    const std::int32_t days = PlayFabManager::Instance().GetDaysSinceInstall();
    for (const auto& trigger : titleData->EventCampainTriggersConfig()) {
        // A reference into the player's statistics, so that AddOnce below changes the player's
        // record and not a copy.
        auto& sent = UserData::Instance().Stats->campaignEventsSend;
        // The null test has to come first. Since ids are recorded during the loop, a second
        // trigger with the same eventId is skipped in the same round.
        if (!trigger || !trigger->active || StatisticsData::Holds(sent, trigger->eventId)) {
            continue;
        }
        try {
            if (IsCampaignTriggerDue(*trigger, days)) {
                // Recorded only after sending: if sending throws, the id stays out of the list and
                // the trigger is tried again at the next call.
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

