#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameSetup/LoadingState.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Json/JsonFwd.h"
#include "PlayFab/Fwd.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/PersistentSingleton.h"

namespace assets {
class DownloadOperation;
}
namespace engine {
class Routine;
class Script;
class Transform;
}

class AdManager;
class DeepLinksManager;
class LTReviewManager;
class GameNotificationsManager;
struct PendingNotification;
class LevelData;
class LVCallResult;
class NotificationData;
class RestartGameTab;
class PlayerTask;
class TaskData;

// ServicesHandler is defined in these files:
//   ServicesHandler.cpp               the product-analytics events, the ads service, breadcrumbs, campaign triggers
//   ServicesHandlerAnalytics.cpp      the analytics gateway's sending: server configuration, text forms,
//                                     spacing, the backend copy
//   ServicesHandlerEventContext.cpp   the player context of its events and a level's fields
//   ServicesHandlerEventVariants.cpp  the experiment variants and the segments as event fields
//   ServicesHandlerNotifications.cpp  the local notifications: standing ones replaced, one text queued, the
//                                     reminders at pause and quit
//   ServicesHandlerTaskEvents.cpp     the task fields added to analytics events
//   ServicesHandlerDeepLinks.cpp      attribution reports, link URLs and the campaign data
//   ServicesHandlerStart.cpp          the start steps, the loading state and the life-cycle hooks
//   ServicesHandlerDialogs.cpp        the restart tab and the too-many-requests dialog
//   ServicesHandlerSupport.cpp        the support desk and the device information
//   ServicesHandlerPrivacy.cpp        the player's data deletion and the privacy flow
//   ServicesHandlerStore.cpp          the store page
//   ServicesHandlerAdRevenue.cpp      the ad revenue reported to the attribution SDK

// The long-lived services hub: the analytics gateway that the logger reports through, the ads service, the
// campaign triggers and whether the backend data has loaded; the start steps the boot runs, the loading bar's
// state, the loading dialogs, the support desk, and the pause, focus and quit hooks. The gateway's operations
// are static and work before the hub exists (`Instance` is nothing early in start-up).
class ServicesHandler : public PersistentSingleton<ServicesHandler> {
public:
    // The most fields an event set takes (`AddEventParameter`) and its backend copy keeps (`DataForPlayFab`).
    static constexpr std::size_t MAX_PLAYFAB_FIELDS = 50;
    // Events queued behind others go out this many seconds apart.
    static constexpr float EventSpacingSeconds = 0.1f;

    // Adds the player context that `content` chooses to `data` and sends it, not forced out at once.
    static void SendAppsFlyerEvent(std::string_view name, AppsFlyerContent content, const AFData& data);
    // Sends one event as it is given: the server's event configuration may drop it or keep only its listed
    // fields; the attribution SDK gets its values as text, spaced behind the events still waiting unless
    // `allowImmediate` finds none waiting; with `ShouldSendPlaystreamEvents` the backend gets a copy cut to
    // MAX_PLAYFAB_FIELDS fields.
    static void SendAppsFlyerEvent(std::string_view name, AFData data, bool allowImmediate);

    // `data` with the player context that `content` chooses. An event the server's configuration lists with
    // fields gets every context; one it disables comes back without any.
    static AFData CreateEventData(std::string_view eventName, AppsFlyerContent content, AFData data);
    static AFData CreateEventData(AppsFlyerContent content, AFData data);
    // Sets `key` while the set holds fewer than MAX_PLAYFAB_FIELDS entries or already has the key.
    static void AddEventParameter(AFData& data, const std::string& key, sdk::analytics::ParameterValue value);
    // The set cut to `maxCount` entries: first the context fields least worth keeping, then others in their
    // order, never "playfab_id" or "global_id". A set within the limit comes back as it is.
    static AFData ReduceData(std::string_view eventName, const AFData& data, std::size_t maxCount);
    static AFData DataForPlayFab(std::string_view eventName, const AFData& data);
    // Every value as the attribution SDK takes it: none as "null", decimals with two places, booleans as
    // "true"/"false", integers and texts as they are.
    static sdk::attribution::TextPairs ToTextPairs(const AFData& data);

    // "level_hash", "level_name" and "mission_type" of a level definition; nothing for none.
    static AFData& AddLevelEventData(const LevelData* level, AFData& data);

    // The experiment variants of the sign-in ("variants" joined with ",", then "variant1", "variant2"...) and
    // the configuration's own variant ("config_variant"); the player's segments the same way ("segments",
    // "segment1"...). Nothing for an empty list. Return the same set.
    static AFData& SetVariantsToData(AFData& data);
    static AFData& SetSegmentsToData(AFData& data);

    // The level fields of `LevelInfo` (the level about to start or in play, its task, its flow), which only
    // the screens know; unset, the current region's active task stands for them.
    static std::function<void(AFData&)>& LevelInfoSource();

    // Shows the tester line of each event for 1 s when the server switch "visualBIEvents" is on; set once
    // by the screens (the top messages).
    static std::function<void(const std::string& line)>& ShowTesterLine();

    // Whether events are also copied to the backend (a run after an interrupted start). The start-up sets it.
    static bool ShouldSendPlaystreamEvents();
    static void SetShouldSendPlaystreamEvents(bool send);
    // Events waiting in the timed send.
    static std::int32_t EventCounter();

    // The fields of a task definition ("task_type", "task_id", "landmark", "collection" and a collection's
    // sticker place); nothing for no definition. Returns the same set.
    static AFData& AddTaskEventData(const TaskData* task, AFData& data);
    // The definition's fields, then the player task's progress, state and timers; nothing for no task.
    static AFData& AddPlayerTaskEventData(PlayerTask* pTask, AFData& data);

    // The ads service once start-up has made it; nullptr before.
    static ::AdManager* AdManager();
    static void SetAdManager(std::shared_ptr<::AdManager> ads);
    // The store-review prompt on the hub once it has made it; nullptr before.
    static LTReviewManager* ReviewManager();
    // Gives the hub what it carries for the whole run, each made once when missing: the ads service, the
    // review prompt and the receiver of the attribution SDK's reports.
    void EnsureComponents();

    // The product-analytics service's own virtual-currency events, under its recommended names. Nothing is
    // sent before that service has started.
    void SendFirebaseEarnEvent(const std::string& currency, std::int32_t value, const std::string& placement,
                               const std::string& source) const;
    void SendFirebaseSpendVirtualCurrencyEvent(const std::string& currency, std::int32_t value,
                                               const std::string& item) const;
    void SendFirebaseLevelUpEvent(const std::string& character, std::int32_t level) const;
    void SendFirebaseUnlockAchievementEvent(const std::string& achievementID) const;
    void SendFirebaseScoreEvent(const std::string& character, const std::string& level, std::int32_t score) const;
    void SendFirebaseTutorialBeginEvent() const;
    void SendFirebaseTutorialCompleteEvent() const;
    void SendFirebaseLoginEvent(const std::string& method) const;
    void SendFirebaseLevelStartEvent(const std::string& levelName) const;
    void SendFirebaseLevelEndEvent(const std::string& levelName, bool success) const;
    void SendFirebaseViewPromotionEvent(const std::string& location, const std::string& promotionID) const;
    // "sign_up" with the service's name as the method, once a platform identity is linked.
    void SendFirebaseSignUpEvent(LoginService method) const;

    // Leaves a trail for support and crash reports: the debug log, the analytics event "breadcrumb" and the
    // crash reporter's log.
    static void LeaveBreadCrumb(std::string_view name);

    // Sends each active campaign trigger whose condition now holds, once per player (remembered in the
    // statistics, which then need saving).
    static void SendCampaignEvent();

    // Whether the backend data has finished loading since the last sign-in began.
    static bool PlayFabIsDoneLoading();
    static void SetPlayFabIsDoneLoading(bool done);
    // Replaces the standing notifications: everything scheduled is cancelled and the tray cleared; then, once
    // the notification texts and the catalogue are loaded, the daily free shop item (at the next server
    // midnight) and the piggy bank's unlock are announced when their features are unlocked.
    void HandleNotifications();
    // On pause and quit: the secret-word reminder (id 100) for the first word of the level left unfinished
    // and the wallet reminder (id 101) for when the XP rations are full, each replacing the last one.
    void UpdateNotificationsBeforeQuit();
    // On resume: the reminders are not needed while the player is back.
    void CancelReminders();
    // A notification expired in front of the player: the standing ones are made again once the data is in.
    void OnExpired(const PendingNotification& expired);
    // Queues one of the texts listed under `id`, at least 15 minutes ahead; nothing for 30 s or less.
    void AddNotification(const std::string& id, std::int64_t timeMs);
    void SendNotification(const NotificationData& data, std::int64_t duration, bool reschedule,
                          std::optional<std::int32_t> badgeNumber);

    // The links that brought the player here; made on first use, with the hub as its timer.
    DeepLinksManager& DeepLinks();
    // Every attribution value the install and the links carried, from which the backend derives player tags.
    std::map<std::string, std::string> CampaignData;
    // The backend client's try at tagging the player from CampaignData; set once by the backend client.
    static std::function<void()>& CampaignTagCall();
    // The attribution SDK's reports, as the publisher framework's listener raises them, go to the hub from now
    // on; a second call changes nothing.
    void SubscribeToAttribution();
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);
    // A link URL opened the game: kept, and handled at once while the game runs.
    void onDeepLinkActivated(const std::string& url);
    // Every kept URL recorded by its kind and its values copied to CampaignData; each is handled once.
    void HandleDeeplinks();
    // The link URLs kept and not handled yet.
    const std::vector<std::string>& DeepLinkUrls() const { return m_DeepLinks; }

    // The first word not yet made of the level left unfinished, kept for the secret-word reminder; empty
    // when there is none.
    std::string UnplayedLevelWord;

    // Start steps, in the order the boot asks for them: PreGDPRInitialize, then (sign-in and ads)
    // InitializeSDKs, Initialize (IsInitialized), and at the end StartOfTheGame (GameReadyToStart).
    void PreGDPRInitialize(std::function<void()> onContinue);
    void InitializeSDKs();
    void Initialize(std::function<void()> continueFlow);
    void StartOfTheGame();
    bool IsInitialized() const { return isInitialized_; }
    bool GameReadyToStart() const { return gameReadyToStart_; }
    // The preference that decides `ShouldSendPlaystreamEvents` once per run, at PreGDPRInitialize: on exactly
    // when the run before did not reach the start of the game (it was killed or failed during loading).
    static constexpr std::string_view ShouldSendPlaystreamEventsKey = "shouldSendPlaystreamEvents";

    // The loading bar's state: each backend step advances it; a retried call shows its count.
    static constexpr std::int32_t MaxLoadingCounter = 14;
    void AdvanceLoadingState(LoadingState state, std::int32_t advanceAmount);
    void RetryLoadingState(std::int32_t retries, std::int32_t max);
    std::int32_t LoadingCounter() const { return loadingCounter_; }
    const std::string& BarText() const { return barText_; }
    std::int32_t RetryLoadingCounter() const { return retryLoadingCounter_; }
    std::int32_t RetryLoadingMax() const { return retryLoadingMax_; }
    // The last start-up call failure; cleared when the loading state advances.
    const std::shared_ptr<LVCallResult>& ConnectionError() const { return connectionError_; }
    void SetConnectionError(std::shared_ptr<LVCallResult> result) { connectionError_ = std::move(result); }
    // The backend sign-in's progress as the boot reads it.
    bool AuthenticateDone() const;
    bool PlayerDataHasWrongVersion() const;

    // The boot loader while it exists, and the parent of dialogs while there is no UI hub.
    static engine::Ref<engine::Script>& CurrentGameLoader();
    static engine::Ref<engine::Transform>& YesNoTabParentDuringLoad();
    // The parent of dialogs once the loading screen is gone: the UI hub, which sets itself.
    static engine::Ref<engine::Transform>& DialogParentAfterLoad();
    // The restart tab's template, handed over by the boot loader; the restart dialog waits for it.
    static engine::Ref<RestartGameTab>& RestartGameTabPrefab();

    // Loading dialogs: the restart tab for a call that cannot go on, the too-many-requests dialog while the
    // request queue is full.
    void TurnOnRestartTab(const LVCallResult& callResult);
    void TurnOnTooManyRequestsDialog();
    void TurnOffTooManyRequestsDialog();
    bool HasLoadingDialogsOpen() const;
    RestartGameTab* RestartTab() const;
    RestartGameTab* TooManyRequestsDialog() const;

    // The content pack "packs/pack1".
    void HandleAddressableDownload();
    bool IsPackDownloaded() const;
    float GetDownloadPercentage() const;
    static bool HasInternetAndIsConnected();

    // Support desk.
    void RequestUnreadHelpShiftMessagesCount(std::int32_t secondsPassed);
    void ShowSupportConversation();
    void ShowFAQs();
    void ShowFAQSection(HelpShiftFAQSection section);
    void ShowSingleFAQ(HelpShiftArticleID faq);
    // The player as the support desk, the crash reporter and the product analytics know them; a support desk
    // that refuses the login does not stop the sign-in.
    void SetCustomUserId(const std::string& playFabId, const std::string& userName);
    std::int32_t HelpShiftNotificationCount() const { return helpShiftNotificationCount_; }
    // Raised with the new unread count, for the notification circles of the screens that show one.
    engine::Event<std::int32_t>& UnreadCountChanged() { return unreadCountChanged_; }
    // The device information ("appInfo" of every cloud call), in its fixed order.
    static serial::Doc GetDeviceInfoData();
    static std::string PlatfromString();

    // Privacy. The player's data is deleted from every service that keeps some on the device: the support
    // desk's breadcrumbs and user, the product analytics' data, the attribution's user (made anonymous) and
    // every device preference (saved at once, so that no crash brings them back).
    void DeleteGDPRDataFor(const std::string& userId);
    // The publisher framework's privacy flow for a player who answered before; `onFinished` runs once the
    // player closed it (at once when it cannot be shown).
    void LoadAndShowCmpFlowToExistingUsers(std::function<void()> onFinished);

    // Opens the game's page in the platform's store through the release's fixed short link.
    static void OpenStore();

    // One paid ad impression to the attribution SDK, when the publisher framework's remote settings ask for
    // it (`sendRevenueToAppsFlyer`): the network, the mediation, the revenue in US dollars, and the ad's
    // format, placement and segment with the framework's ids and the device described. The revenue's own
    // currency is not read: the mediation reports in US dollars.
    static void LogAppsFlyerAdRevenue(double revenue, const std::string& adFormat, const std::string& adNetworkName,
                                      const std::string& mediationNetworkType,
                                      const std::string& adNetworkPlacementID, const std::string& revenueCurrency,
                                      const std::string& adSegmentName);

    // The player leaves the game (pause or quit): the leave-time notifications are scheduled then. The game
    // comes back from a pause: the reminders are cancelled then.
    engine::Event<>& LeavingGame() { return leavingGame_; }
    engine::Event<>& ResumedGame() { return resumedGame_; }
    // Announces the leave, then allows the quit.
    static bool WantsToQuit();

protected:
    // Subscribes the leave-time notifications to the leave and the resume.
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    // Back in front once the data is in: the standing notifications are made again, a frame later, after the
    // notification manager has read back what the device holds.
    void OnApplicationFocus(bool focused) override;
    // The ads service's banner loop runs every frame.
    void Update() override;

private:
    void TakeAttribution(const std::string& data);
    void CopyToCampaignData(const std::map<std::string, std::string>& values);

    std::shared_ptr<DeepLinksManager> deepLinks_;
    std::vector<std::string> m_DeepLinks;

    // The notification manager once it is initialised; nullptr before.
    GameNotificationsManager* Notifications();
    std::optional<std::string> FindUnplayedWord();
    void ScheduleSecretWordReminder(GameNotificationsManager& notifications);
    engine::Routine HandleNotificationsNextFrame();
    void RefreshBarText();
    void StartNotifications();
    // Play Games asked for the "profile" scope and a server auth code with each sign-in, for the backend.
    static void GoogleInitialization();
    void InstallSupportDesk();
    void ListenToRequestQueue();
    void OnSupportEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
    std::map<std::string, std::string> GatherDefaultHelpData() const;
    engine::Transform* DialogParent() const;

    bool isInitialized_ = false;
    bool gameReadyToStart_ = false;
    bool shouldSendPlaystreamEventsInitialized_ = false;
    bool attributionSubscribed_ = false;
    std::int32_t loadingCounter_ = 0;
    LoadingState loadingState_ = LoadingState::kStart;
    std::string barText_;
    std::int32_t retryLoadingCounter_ = 0;
    std::int32_t retryLoadingMax_ = 0;
    std::shared_ptr<LVCallResult> connectionError_;
    std::shared_ptr<assets::DownloadOperation> packDownloadHandle_;
    std::string lastBreadCrumbSent_;
    std::int32_t helpShiftNotificationCount_ = 0;
    double previousHelpShiftCheckTime_ = -1.0;
    bool helpShiftCheckedOnce_ = false;
    engine::Event<std::int32_t> unreadCountChanged_;
    engine::Event<> leavingGame_;
    engine::Event<> resumedGame_;
    engine::Ref<RestartGameTab> restartGameTab_;
    engine::Ref<RestartGameTab> tooManyRequestsDialog_;
};
