#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/EnumNames.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/PersistentSingleton.h"

// Which player context the analytics gateway adds to an event.
enum class AppsFlyerContent {
    None = 0,
    BasicProgress = 1,
    PlayFab = 2,
    LevelInfo = 4,
    SoftBalance = 8,
    HintBalance = 16,
    NoBalance = 7,
    All = 31,
};

constexpr auto EnumTable(AppsFlyerContent) {
    using Entry = engine::EnumEntry<AppsFlyerContent>;
    return std::to_array<Entry>({{AppsFlyerContent::None, "None"},
                                 {AppsFlyerContent::BasicProgress, "BasicProgress"},
                                 {AppsFlyerContent::PlayFab, "PlayFab"},
                                 {AppsFlyerContent::LevelInfo, "LevelInfo"},
                                 {AppsFlyerContent::SoftBalance, "SoftBalance"},
                                 {AppsFlyerContent::HintBalance, "HintBalance"},
                                 {AppsFlyerContent::NoBalance, "NoBalance"},
                                 {AppsFlyerContent::All, "All"}});
}

constexpr bool EnumIsFlags(AppsFlyerContent) { return true; }

constexpr AppsFlyerContent operator|(AppsFlyerContent a, AppsFlyerContent b) {
    return static_cast<AppsFlyerContent>(engine::EnumNumber(a) | engine::EnumNumber(b));
}

constexpr AppsFlyerContent operator&(AppsFlyerContent a, AppsFlyerContent b) {
    return static_cast<AppsFlyerContent>(engine::EnumNumber(a) & engine::EnumNumber(b));
}

class AdManager;
class NotificationData;
class PlayerTask;
class TaskData;

// ServicesHandler is defined in three files:
//   ServicesHandler.cpp               analytics events, the ads service, breadcrumbs, campaign triggers
//   ServicesHandlerNotifications.cpp  the local notifications: standing ones replaced, one text queued
//   ServicesHandlerTaskEvents.cpp     the task fields added to analytics events

// The long-lived services hub: the analytics gateway that the logger reports through, the ads service, the
// campaign triggers and whether the backend data has loaded. The gateway's operations are static and work
// before the hub exists (`Instance` is nothing early in start-up).
class ServicesHandler : public PersistentSingleton<ServicesHandler> {
public:
    // Sends the event with `data` only (not forced out at once): `content` is not read, so no player
    // context (progress, balances, level records) is added.
    static void SendAppsFlyerEvent(std::string_view name, AppsFlyerContent content, const AFData& data);

    // Sends one event with its parameters as given.
    static void SendAppsFlyerEvent(std::string_view name, const AFData& data, bool allowImmediate);

    // The fields of a task definition ("task_type", "task_id", "landmark", "collection" and a collection's
    // sticker place); nothing for no definition. Returns the same set.
    static AFData& AddTaskEventData(const TaskData* task, AFData& data);
    // The definition's fields, then the player task's progress, state and timers; nothing for no task.
    static AFData& AddPlayerTaskEventData(PlayerTask* pTask, AFData& data);

    // The ads service once start-up has made it; nullptr before.
    static ::AdManager* AdManager();
    static void SetAdManager(std::shared_ptr<::AdManager> ads);

    // The product-analytics service's own virtual-currency events, under its recommended names. Nothing is
    // sent before that service has started.
    void SendFirebaseEarnEvent(const std::string& currency, std::int32_t value, const std::string& placement,
                               const std::string& source) const;
    void SendFirebaseSpendVirtualCurrencyEvent(const std::string& currency, std::int32_t value,
                                               const std::string& item) const;
    void SendFirebaseLevelUpEvent(const std::string& character, std::int32_t level) const;
    void SendFirebaseUnlockAchievementEvent(const std::string& achievementID) const;

    // Leaves a trail for support and crash reports: the debug log, the analytics event "breadcrumb" and the
    // crash reporter's log.
    static void LeaveBreadCrumb(std::string_view name);

    // Sends each active campaign trigger whose condition now holds, once per player (remembered in the
    // statistics, which then need saving).
    static void SendCampaignEvent();

    // Whether the backend data has finished loading since the last sign-in began.
    static bool PlayFabIsDoneLoading();
    static void SetPlayFabIsDoneLoading(bool done);
    // Whether this run copies analytics events to the backend, so that every backend call writes a player
    // event too; decided once per run at start-up, off until then.
    static bool ShouldSendPlaystreamEvents();
    static void SetShouldSendPlaystreamEvents(bool send);

    // Replaces the standing notifications: everything scheduled is cancelled and the tray cleared; then, once
    // the notification texts and the catalogue are loaded, the daily free shop item (at the next server
    // midnight) and the piggy bank's unlock are announced when their features are unlocked.
    void HandleNotifications();
    // Queues one of the texts listed under `id`, at least 15 minutes ahead; nothing for 30 s or less.
    void AddNotification(const std::string& id, std::int64_t timeMs);
    void SendNotification(const NotificationData& data, std::int64_t duration, bool reschedule,
                          std::optional<std::int32_t> badgeNumber);
};
