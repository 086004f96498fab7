#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "GameSetup/LoadingState.h"
#include "Platform/Engine/Event.h"
#include "Platform/Json/JsonFwd.h"
#include "PlayFab/AppVersion.h"
#include "PlayFab/Fwd.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/ObjectSingleton.h"

class LVCallResult;
class MiniPlayerStats;
class QueuedPlayFabRequest;
class RegionsCallText;
struct CloudCall;
enum class LVPurchaseFailureReason : std::int32_t;

struct AuthenticateResult;

namespace sdk::playfab {
struct CatalogItem;
struct PlayFabError;
}

namespace sdk::store {
struct Product;
}
namespace ui {
class Sprite;
}

// PlayFabManager is defined in seven files:
//   PlayFabManager.cpp                   the server clock, the catalogue, the dirty sections, the title data
//                                        received, the settings "authenticate" brings
//   PlayFabManagerCallForm.cpp           a call's form: the sections and rewards it carries, the device info,
//                                        ExeCloudScript, what happens when a call is accepted or given up
//   PlayFabManagerCalls.cpp              the calls of levels, words, tasks, letters and the economy, one
//                                        CloudCall row each
//   PlayFabManagerCallsSocial.cpp        the calls of stickers, news, events, friends and the account
//   PlayFabManagerRepair.cpp             the repair of the player's data at sign-in
//   PlayFabManagerSignIn.cpp             the title ids, the login managers, sign-in and loading, their errors
//   PlayFabManagerSignInTags.cpp         the player's tags and the campaign's tagging call

// The backend manager: the server clock, the catalogue and title-data roots, and the cloud calls that
// carry economy changes to the backend.
class PlayFabManager : public ObjectSingleton<PlayFabManager> {
public:
    using CallCallback = std::function<void(const LVCallResult&)>;

    PlayFabManager();
    ~PlayFabManager();

    // The backend environments and the title id each signs in to (deployment settings of the build).
    static const std::vector<std::pair<std::string_view, std::string_view>>& TitleIds();
    static constexpr std::string_view DefaultTitleKey = "PROD";
    static constexpr std::string_view EnvironmentKey = "environment";
    // The title id of the device's environment ("PROD"'s for an unknown one, which is then not kept).
    std::string GetTitleIDForPlayFab();
    // The environment whose title id is in use; empty when none has it.
    std::string GetActiveEnvironmentName();

    // Starts or restarts the whole sign-in.
    void Login();
    // The platform login managers of the scene set-up, kept in service order.
    void SetLoginManagers(std::vector<std::shared_ptr<LoginManager>> managers);
    const std::vector<std::shared_ptr<LoginManager>>& LoginManagers() const { return loginManagers_; }
    // The manager of `service`; nothing when the set-up has none.
    LoginManager* GetLoginManager(LoginService service) const;
    // The silent platform sign-ins from `index` on, one manager after another in service order, each going on
    // to the next whatever its outcome; managers whose service the device lacks are skipped. Then `done`.
    void QuickAuthenticateAllServices(std::size_t index, std::function<void()> done);
    // Signs every platform out but `keep`'s: with `force` for good (Logout), else the light sign-out of a
    // start-up sign-in (TryLogout).
    void LogoutOtherServices(LoginService keep, bool force);
    // Ends the game as a restart does on this platform: at once, whatever the delay's name says.
    static void RestartGameIn2Seconds();
    // One resource or task definition read from JSON as the backend client reads them; nullptr when it does not
    // read (the reason is logged).
    static ResourcePtr ParseResource(const serial::Json& json);
    static std::shared_ptr<TaskData> GetParsedTask(const serial::Json& json);
    PlayFabProvider& Provider();
    // The steps of loading the loading screen names.
    using LoadingState = ::LoadingState;
    static constexpr std::int32_t kMaxLoadingCounter = 14;
    // Where the sign-in stands, for the boot sequence.
    struct SignInState {
        LoadingState loadingState = LoadingState::kStart;
        // The loading bar's progress, 0 to kMaxLoadingCounter.
        std::int32_t loadingCounter = 0;
        // The tries of the start-up call being retried and their limit; 0 while none is.
        std::int32_t retryLoadingCounter = 0;
        std::int32_t retryLoadingMax = 0;
        bool authenticateDone = false;
        bool playerDataHasWrongVersion = false;
        // The call result of a failed "authenticate" that is not retried.
        std::shared_ptr<LVCallResult> connectionError;
        // The title term of the error that stopped loading; empty while none did.
        std::string fatalErrorTitle;
    };
    const SignInState& SignIn() const { return signIn_; }
    SignInState& SignIn() { return signIn_; }
    // A loading step reached: the bar moves on by `advanceAmount` and the retries and the connection error of
    // the step before are forgotten. The services hub's loading bar is told the same.
    void AdvanceLoadingState(LoadingState state, std::int32_t advanceAmount);
    void RetryLoadingState(std::int32_t retries, std::int32_t max);
    // Stops loading: the breadcrumb, OnErrorDuringLoad, OnAllFinished(false) and the restart dialog's term.
    void OnPlayFabError(const std::string& titleTerm, const sdk::playfab::PlayFabError& error);
    // The "authenticate" answer's switches, environment and versions; false when loading must stop.
    bool OnAuthenticate(const AuthenticateResult& result);
    void OnAuthenticateResultReceived(AuthenticateResult& result);
    void OnPlayerDataReceived(PlayerDataResult& playerData);
    void OnAdditionalReadOnlyDataDone();
    void OnAllFinishedLoading();
    // Brings the loaded player data in line with the configuration and sends what changed in one
    // "authenticated" call.
    void CheckDataIntegrityOnLogin(std::int64_t serverTime);
    // The hints the old-data clean-up gave, sent with the repair so that the backend holds them too.
    void AddCleanUpReward(ResourcePtr reward) { cleanUpRewards_.push_back(std::move(reward)); }
    engine::Event<bool>& OnAllFinished() { return onAllFinished_; }
    // Raised once the player's data is loaded and repaired.
    engine::Event<>& OnPlayerDataLoaded() { return onPlayerDataLoaded_; }
    const std::optional<AppVersion>& PrevAppVersion() const { return prevAppVersion_; }
    std::int32_t PrevMajorAppVersion() const { return prevAppVersion_ ? prevAppVersion_->Major() : 0; }
    // The oldest app version the backend still serves, as its sign-in told; nothing before or without one.
    const std::optional<AppVersion>& MinimumAppVersion() const { return minimumAppVersion_; }
    std::int64_t GetRealMillisecondsSinceLogin() const;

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
    // The server's clock at authentication (its time plus the settings' offset), epoch ms.
    std::int64_t ServerDateTime() const { return serverDateTime_; }
    void SetInstallDate(std::int64_t installDate) { installDate_ = installDate; }

    // The switches of the current sign-in.
    ::ServerSettings& CurrentServerSettings() { return serverSettings_; }
    const ::ServerSettings& CurrentServerSettings() const { return serverSettings_; }
    // An authenticate result's "settings" replace the current switches; a result without them keeps them.
    void ApplyAuthenticateSettings(const serial::Doc& authenticateResult);

    ::TitleDataManager& TitleData() { return *titleData_; }
    CatalogItemsManager& CatalogItems() { return catalogItems_; }
    const CatalogItemsManager& CatalogItems() const { return catalogItems_; }
    // Adds every backend catalogue item to the game's catalogue.
    void FillCatalog(const std::vector<sdk::playfab::CatalogItem>& items);

    static int DirtyTitleDataFlags();
    // The dirty sections plus the regions and the collections, which a level's end changes.
    static int EndLevelTitleDataFlags();
    // Adds each section that `flags` names, in the mask's order; gathering a section clears its dirty flag.
    static void GetTitleDataForCall(int flags, serial::Doc& data);

    static constexpr std::int32_t kNoRetryLimit = 2147483647;

    // The one road of a game action to the backend (PlayFab/CloudCall.h): the sections the call's mask names,
    // the merged rewards and prices with the balances before the action ("totals"), the operation's
    // parameters, "appInfo" and "deviceId", queued under the call's function. With `skipIfEmpty`, an action
    // that carries nothing makes no call and `onSuccess` runs at once with no result. The sections stay dirty
    // until the backend accepted the call; what a call given up carried of rewards and prices travels with the
    // next call.
    void ExeCloudScript(CloudCall call);
    // The call-form steps of ExeCloudScript.
    static serial::Doc GetTitleDataForCall(int sections, std::optional<serial::Doc> table, bool markNotDirty);
    static std::optional<serial::Doc> GetRewardsForCall(std::optional<ResourceList>& rewards,
                                                        std::optional<ResourceList>& prices, bool alreadyUsed,
                                                        std::optional<serial::Doc> table);
    // Entries merged by id (the first entry's kind holds), amounts added, only those above 0, in first-seen order.
    static ResourceList OptimizeResourceList(const ResourceList& resources);
    // Per id of the rewards' and prices' components, the player's amount; with `alreadyUsed`, the amount
    // before the action (rewards taken off, prices added back).
    static ResourceList GetResourceTotalValues(const ResourceList* rewards, const ResourceList* prices, bool alreadyUsed);
    // The developer suffix of every function name, read once per run; always empty in a release build.
    std::string GetEndPointAppend();
    // The developer switch that sends cloud functions straight to a function host on the developer's machine
    // instead of through the relay (device preference "Lumvale/UseLocalHostAzureCalls" not 0). A release
    // build reads it as off and ignores writes.
    static bool UseLocalHostAzureCalls();
    static void SetUseLocalHostAzureCalls(bool use);
    // The function host of direct calls, "HOST:PORT" (device preference "Lumvale/LocalHostAzureHost").
    static std::string LocalHostAzureHost();

    // The device the backend knows the player by.
    const std::string& DeviceID() const { return deviceId_; }
    // Signs the device in to the backend and resumes the request queue; a call refused for an expired
    // sign-in signs the same device in again.
    void SignInDevice(const std::string& deviceId, std::function<void()> onSignedIn = nullptr);

    // Level, words and tasks.
    void StartLevelCall();
    // `changedTask`: the task the words were merged into, the one part of the regions section they changed.
    void StoreWordsMadeCall(const ResourceList& rewards, const ResourceList& prices,
                            std::shared_ptr<const PlayerTask> changedTask = nullptr);
    void FinishLevelCall(const ResourceList& rewards, const ResourceList& prices);
    void UpdateRegionsDataCall();
    void FastTravelCall(const ResourceList& prices);
    void SkipTaskTimeLockCall(const ResourceList& prices);
    // Queues "activateTask" for the task with the dirty sections and the region progress.
    void ActivateTaskCall(const std::string& taskId);
    // Queues "activateTask" with the placeholder id "<dummy>": the travel was given up.
    void CancelTravelTaskCall();
    void UpdateLetterCall(const ResourceList& prices);
    void LetterPowerCall(const ResourcePtr& price);
    // Queues "claimSticker" with the dirty sections and nothing else.
    void ProgressDataChangedCall();
    // The sign-in's data repair: what it granted, with the regions and collections it may have mended.
    void AuthenticatedCall(const ResourceList& rewards);

    // Economy, shop, ads and purchases.
    void ConsumeItemsCall(const ResourceList& rewards, const ResourceList& prices);
    void SoftCurrencyChangedCall(const ResourceList& rewards);
    void GrantRewardCall(const ResourcePtr& reward);
    // Every failure reaches `onFailed` as UnspecifiedServerError.
    void GrantRewardsForPriceCall(const ResourceList& rewards, const ResourcePtr& price, std::function<void()> onSuccess,
                                  std::function<void(LVPurchaseFailureReason)> onFailed);
    // The totals are the current balances: the shop applies its purchase after the call is built.
    void BuyStoreItemCall(const ResourceList& rewards, const ResourceList& prices);
    ResourceList CollectPiggyBankCall(const ResourceList& rewards, const ResourcePtr& price, const std::string& atLocation);
    void UnlockVaultCall(const ResourceList& rewards, const ResourcePtr& price);
    // "distanceAdWatched" for a placement naming "distance", else "rewardedAdWatched"; counts an ad watched
    // when one was (a bonus a subscriber gets, or one bought, comes through the same call).
    void RewardedAdWatchedCall(const std::string& placement, const ResourceList& rewards, const ResourceList& prices,
                               bool adWatched = true);
    // "logPurchase": the bought product with its price, its receipt cut short, the receipt's order id and the
    // store's transaction id.
    void LogPurchaseCall(const sdk::store::Product& product, const std::string& source);
    void StartSubscriptionCall(const std::string& subscriptionId);
    void EndSubscriptionCall(const std::string& subscriptionId, const std::string& source);
    void GrantItemsToUserCall(const std::string& reason, const ResourceList& rewards, const ResourceList& prices,
                              CallCallback onResult, CallCallback onError);
    void RedeemCouponCall(const std::string& couponCode, CallCallback onResult, CallCallback onError);

    // Collections, news, events and features.
    void ClaimStickerCall(const std::string& collectionId, std::int32_t pageIdx, std::int32_t stickerIdx,
                          const ResourceList& rewards, bool unlockedATask);
    void ReadTitleNewsCall(const std::string& newsId, const ResourceList& rewards);
    void EventsDataChangedCall(const ResourceList& rewards, const ResourceList& prices);
    void SetFeaturesSeenCall(const std::vector<std::string>& features);
    void ReadPersonalNotificationCall(const ResourceList& rewards, const std::string& notificationType);
    void AddPendingPersonalNotificationCall(const std::string& notificationType, const std::string& senderId);
    // Shows the customisation item in its slot on its train unit's saved look, and sends the looks.
    void SetCustomizationActiveItemCall(const std::string& itemName);

    // Friends.
    void UpdateFriendsDataCall(const ResourceList& rewards, const ResourceList& prices);
    // Connects the player with a friend, or breaks up with `breakUp`: the local list changes at once, a new
    // friend waiting for the backend's word. The backend's friend list then joins the local list, and a
    // friend it did not confirm leaves it; `onResult` hears the list (nothing on a failure) and whether the
    // friend's account was not found.
    using ConnectFriendsResult =
        std::function<void(std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>>, bool friendNotFound)>;
    void ConnectFriendsCall(const std::string& source, const std::string& friendPlayFabId, bool isNewPlayer,
                            bool breakUp, ConnectFriendsResult onResult);
    // The friends' summaries (one friend, or all for an empty id); nothing on a failure.
    void GetFriendsCall(const std::string& specificFriendId,
                        std::function<void(std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>>)> onResult);
    // The friends' game summaries, an empty list when the answer has none; nothing on a failure.
    void GetFriendGamesCall(std::function<void(std::optional<std::vector<serial::Json>>)> onResult);
    void StoreFriendGameCall(const serial::Json& summary, const ResourceList& rewards, const ResourceList& prices);

    // Account and administration.
    void ResetProgressCall(CallCallback onResult, CallCallback onError);
    void DeleteDataCall(CallCallback onResult, CallCallback onError);
    void StoreAccountInfoCall(const std::string& otherPlayFabId);
    void GetLinkedPlayerInfoCall(const std::string& playFabId, CallCallback onResult);
    void CreateSnapshotCall(const std::string& name, const std::string& creator, CallCallback onResult);
    void AddPlayerStatistics(const std::string& statisticId, std::int32_t value, std::function<void()> done);
    // The tags the player does not hold yet become player tags (upper case, special characters removed) and
    // are sent; once the backend took them the segments are asked again, then `done`. False, with `done` run
    // at once and no call, when every tag is held.
    bool AddPlayerTagsCall(const std::vector<std::string>& tags, std::function<void()> done);
    // Where the install's attribution campaign and the deep links the player opened are read: the services
    // hub's, which the services' wiring sets in HubTagSources(), unless set otherwise; with neither, no tags.
    struct CampaignTagSources {
        std::function<std::optional<std::string>()> campaign;
        std::function<std::vector<std::string>()> deepLinks;
    };
    CampaignTagSources TagSources;
    static CampaignTagSources& HubTagSources();
    // Tags the player by the campaign of the install (its type, once per run) or else by the first tag a deep
    // link names (once per run); nothing before the player's data is loaded.
    void TryCampaignTagCall();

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

private:
    // The device information every call carries, made once for the application's version and platform.
    const serial::Doc& DeviceInfo();
    // The backend accepted a call: each section it carried is clean unless it changed since it was gathered.
    void OnCallAccepted(const QueuedPlayFabRequest& request);
    // A call was given up: its rewards and prices wait for the next call.
    void OnCallGivenUp(const QueuedPlayFabRequest& request);
    void ConnectRequestQueue();
    // The device's own text of every section with changes not yet accepted by the backend (dirty, or carried
    // by a call still queued): a sign-in again never replaces them with the backend's older copy.
    std::map<std::string, std::string> PendingSectionTexts() const;
    void CreateManagers();
    void SortLoginManagers();
    // Adds what earlier calls could not deliver to this call's lists.
    void TakeUnsentResources(std::optional<ResourceList>& rewards, std::optional<ResourceList>& prices);

    ResourceList unsentRewards_;
    ResourceList unsentPrices_;
    std::optional<std::string> endPointAppend_;
    std::string deviceId_;
    bool queueConnected_ = false;

    std::shared_ptr<::TitleDataManager> titleData_;
    CatalogItemsManager catalogItems_;
    ::ServerSettings serverSettings_;
    std::int64_t serverTimeAtLogin_ = 0;
    double realtimeAtLogin_ = 0.0;
    std::int64_t installDate_ = 0;
    std::int64_t serverDateTime_ = 0;
    std::string titleId_;
    std::unique_ptr<PlayFabProvider> provider_;
    std::vector<std::shared_ptr<LoginManager>> loginManagers_;
    bool campaignTagAdded_ = false;
    bool deepLinkTagAdded_ = false;
    SignInState signIn_;
    std::optional<AppVersion> prevAppVersion_;
    std::optional<AppVersion> minimumAppVersion_;
    ResourceList cleanUpRewards_;
    engine::Event<bool> onAllFinished_;
    engine::Event<> onPlayerDataLoaded_;
    std::unique_ptr<RegionsCallText> regionsText_;
    std::unique_ptr<serial::Doc> deviceInfo_;
    std::string deviceInfoFor_;
    engine::Event<> onTitleDataFinished_;
    engine::Event<> onDisplayNameChanged_;
    engine::Event<ui::Sprite*, ui::Sprite*> onAvatarURLChanged_;
    std::int32_t maxCallsInQueue_;
    float minDurationBetweenCalls_;
};
