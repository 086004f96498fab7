/*
 * Joins the model, the backend client, the ads and the hub by callbacks. There are two kinds: a
 * source is a single function that answers a question and is assigned, so a later assignment
 * replaces it, while an event has subscribers that pass on what was announced. ConnectServices
 * installs them through the Connect helpers, one per topic. Where a callback tests for the hub or
 * the client and finds none, it does nothing or gives an empty answer; such an announcement is not
 * kept for later.
 */
#include "GameSetup/ServiceConnections.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/RewardedAdPayment.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "GameSetup/SignInRepairConnections.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabEvents.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/PurchaseManager.h"
#include "PlayFab/ServerSettings.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "Utilities/CoroutineManager.h"
#include "Meta/FriendsData.h"
#include "Shop/NewShopData.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

// The ads service shows the ads an ad price is paid with; a failure is told to the player first.
void ShowAdsForPayment(std::int32_t count, const std::string& placement, const RewardedAdPayment::Done& done) {
    // Without an ads service the answer is false and comes before this function returns, so a
    // caller must be ready for `done` to run during its own call. An empty `done` is allowed,
    // hence the test before each use.
    AdManager* ads = ServicesHandler::AdManager();
    if (!ads) {
        if (done) {
            done(false);
        }
        return;
    }
    // Both callbacks hold their own copy of `done`: the parameter is only a reference, and an ad
    // can end after this function has returned.
    ads->ShowRewardedAds(count, placement, [done] { if (done) done(true); },
                         [done](LVPurchaseFailureReason reason) {
                             AdManager::CreateAdUnavailableFloater(reason);
                             if (done) {
                                 done(false);
                             }
                         });
}

// Lets the economy's model ask about the catalogue, subscriptions and ads, and passes its
// announcements to the hub, the ads, the purchases and the backend client.
void ConnectEconomy() {
    // The catalogue belongs to the client, so it is asked for on each call rather than held; with
    // no client the answer is null.
    CatalogItemsManager::InstanceSource() = []() -> CatalogItemsManager* {
        PlayFabManager* manager = PlayFabManager::GetInstance();
        return manager ? &manager->CatalogItems() : nullptr;
    };
    Subscriptions::ActiveSource() = [](std::string_view key) {
        return PurchaseManager::Instance().HasSubscription(key);
    };
    Subscriptions::StoreSource() = [](std::string_view productId) {
        return PurchaseManager::Instance().HasStoreSubscription(productId);
    };
    // Ready takes both an ads service and a loaded ad, and the first test guards the second. This
    // is the answer of one moment only: ShowAdsForPayment looks up the service again, since it may
    // have changed by the time the player pays.
    RewardedAdPayment::ReadySource() = [] {
        const AdManager* ads = ServicesHandler::AdManager();
        return ads && ads->IsRewardedAdLoaded();
    };
    RewardedAdPayment::ShowSource() = ShowAdsForPayment;
    // Two conditions stand between an announcement and the analytics: a hub must exist here, and
    // the hub's sender drops the event while the analytics service has not started.
    ModelEvents::CurrencyEarned().Subscribe(
        [](const std::string& currency, std::int32_t amount, const std::string& placement, const std::string& source) {
            if (const ServicesHandler* hub = ServicesHandler::Instance()) {
                hub->SendFirebaseEarnEvent(currency, amount, placement, source);
            }
        });
    ModelEvents::CurrencySpent().Subscribe(
        [](const std::string& currency, std::int32_t amount, const std::string& item) {
            if (const ServicesHandler* hub = ServicesHandler::Instance()) {
                hub->SendFirebaseSpendVirtualCurrencyEvent(currency, amount, item);
            }
        });
    ModelEvents::FeatureGranted().Subscribe([] {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->HandleNotifications();
        }
    });
    ModelEvents::ForcedAdsTakenAway().Subscribe([] {
        if (AdManager* ads = ServicesHandler::AdManager()) {
            ads->UpdateShouldShowBanner();
        }
    });
    ModelEvents::InventoryLoaded().Subscribe(
        [](const UserInventory& inventory) { PurchaseManager::Instance().UpdateActiveSubscriptionsList(inventory); });
    ModelEvents::SubscriptionBilled().Subscribe(
        [](const std::string& productId) { PurchaseManager::Instance().LogSubscriptionPurchase(productId); });
    // Both lists have the same type, so the compiler would accept them swapped; what was granted
    // comes first and the prices second, here as in the call.
    ModelEvents::ItemsConsumed().Subscribe([](const ResourceList& granted, const ResourceList& prices) {
        if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
            manager->ConsumeItemsCall(granted, prices);
        }
    });
    PurchaseManager::StoreReady().Subscribe(NewShopData::CheckPurchasesInitialized);
    // The campaign triggers go first. One that waits for a purchase needs numPurchasesMade above
    // 0, so the purchase has to be counted before this is announced, and a trigger that is sent
    // marks the statistics as changed before the backend call begins.
    ModelEvents::PurchaseCounted().Subscribe([] {
        ServicesHandler::SendCampaignEvent();
        if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
            manager->SoftCurrencyChangedCall({});
        }
    });
}


// Declared ahead because ConnectRequestQueue hands it over before its definition further down.
bool ReconnectFacebook(std::function<void()> then);

// Until the boot's loader takes over the loading state, the queue counts as loading while the backend data
// has not finished loading; the player-event switch is the hub's.
void ConnectRequestQueue() {
    // The answer is the hub's done flag turned round: while the flag is false the queue is told
    // true. The flag is set through the DoneLoadingChanged subscription in ConnectSignInProgress.
    PlayFabRequestQueue::IsLoadingSource() = [] { return !ServicesHandler::PlayFabIsDoneLoading(); };
    PlayFabRequestQueue::ShouldSendPlaystreamEventsSource() = [] { return ServicesHandler::ShouldSendPlaystreamEvents(); };
    PlayFabRequestQueue::ReconnectFacebookSource() = ReconnectFacebook;
}

// Null when there is no client; otherwise whatever the client holds for Facebook, which callers
// test as well.
LoginManager* FacebookLogin() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr ? manager->GetLoginManager(LoginService::Facebook) : nullptr;
}

// A call refused for a lost Facebook session: Facebook signs in again and relinks; when that fails the player
// is signed out of Facebook with its link removed. Either way `then` follows. Nothing to do, and false, when
// there is no Facebook login or it is still signed in.
bool ReconnectFacebook(std::function<void()> then) {
    LoginManager* facebook = FacebookLogin();
    // This test comes before `then` is moved away. On false, `then` has not been called and will
    // not be, so the caller has to carry on by itself.
    if (facebook == nullptr || facebook->IsLoggedIn()) {
        return false;
    }
    // True tells the caller that a sign-in was started, not that it worked; the outcome is only
    // known inside this callback, which now owns `then`.
    facebook->ConnectDeviceToPlatform([then = std::move(then)](bool success, bool /*isGuest*/) {
        // The login is looked up again because the client may have changed while Facebook was
        // answering. Success leaves it null on purpose: with success true, `then` runs directly;
        // with success false and a login at hand, Logout is given `then` to run afterwards; with
        // success false and no login left, `then` again runs directly.
        LoginManager* login = success ? nullptr : FacebookLogin();
        if (login != nullptr) {
            login->Logout(true, then);
        } else if (then) {
            then();
        }
    });
    return true;
}

// Every paid impression goes on to the attribution SDK while a hub exists; the placements give no segment.
void ConnectAdRevenue() {
    AdPlacementEvents::RevenuePaid().Subscribe([](const AdPlacementEvents::RevenuePayment& payment) {
        // The call below is static and does not need a hub itself, so this test alone decides
        // whether the impression is passed on.
        if (ServicesHandler::Instance() != nullptr) {
            ServicesHandler::LogAppsFlyerAdRevenue(payment.revenue, payment.adFormat, payment.networkName,
                                                   payment.mediationNetwork, payment.networkPlacement,
                                                   payment.currency, "");
        }
    });
}

// The hub's new attribution data and links may name the player's campaign tags; the backend client reads
// them from the hub.
void ConnectCampaignTags() {
    ServicesHandler::CampaignTagCall() = [] {
        if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
            manager->TryCampaignTagCall();
        }
    };
    // The two sources are told apart by position: the campaign's name first, the links second. No
    // hub and no "campaign" entry both give nullopt, while an entry that exists is handed on
    // whatever its text. The entry is looked up with find because the hub is const here and must
    // not gain an entry by being asked.
    PlayFabManager::HubTagSources() = {[]() -> std::optional<std::string> {
                                           const ServicesHandler* hub = ServicesHandler::Instance();
                                           if (hub == nullptr) {
                                               return std::nullopt;
                                           }
                                           const auto campaign = hub->CampaignData.find("campaign");
                                           if (campaign == hub->CampaignData.end()) {
                                               return std::nullopt;
                                           }
                                           return campaign->second;
                                       },
                                       [] {
                                           const ServicesHandler* hub = ServicesHandler::Instance();
                                           return hub != nullptr ? hub->DeepLinkUrls() : std::vector<std::string>{};
                                       }};
}

// What the hub did for the backend client's sign-in while the client called it: the loading bar, whether the
// backend data is in, the player known to the support desk, the pending links' senders and the standing
// notifications once everything loaded.
void ConnectSignInProgress() {
    // The bar belongs to the hub, so progress announced before a hub exists is not shown or added
    // up later.
    PlayFabEvents::LoadingAdvanced().Subscribe([](LoadingState state, std::int32_t amount) {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->AdvanceLoadingState(state, amount);
        }
    });
    PlayFabEvents::LoadingRetried().Subscribe([](std::int32_t retries, std::int32_t max) {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->RetryLoadingState(retries, max);
        }
    });
    // The result is copied into shared ownership because the routine can go on after the event has
    // returned, when the announcer's reference may no longer be valid. Unlike its neighbours this
    // needs no hub.
    PlayFabEvents::LoadingStopped().Subscribe([](const LVCallResult& result) {
        CoroutineManager::StartRoutine(ResetManager::CoShowRestartGameDialog(std::make_shared<LVCallResult>(result)));
    });
    // This flag is what the request queue's loading source and the ProgressChanged subscription
    // read, so both follow the client's announcement from here.
    PlayFabEvents::DoneLoadingChanged().Subscribe(ServicesHandler::SetPlayFabIsDoneLoading);
    PlayFabEvents::PlayerIdentified().Subscribe([](const std::string& playFabId, const std::string& userName) {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->SetCustomUserId(playFabId, userName);
        }
    });
    PlayFabEvents::FriendsRead().Subscribe([](const DeepLinkData::FriendList* friends) {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->DeepLinks().UpatePlayerInfo(friends);
        }
    });
    // The same hub call follows FeatureGranted in ConnectEconomy, so it has to bear being run more
    // than once in a session.
    PlayFabEvents::AllLoaded().Subscribe([] {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->HandleNotifications();
        }
    });
}

// The backend client's and the ads' own analytics: the product analytics' events, the campaign triggers a
// watched ad may meet, the ads' events sent as they are given; the ads reach the hub's ads service.
void ConnectServiceAnalytics() {
    // The sender calls this first value a character, but what arrives here is the type of xp that
    // levelled up.
    PlayFabEvents::LevelUpSent().Subscribe([](const std::string& xpType, std::int32_t level) {
        if (const ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->SendFirebaseLevelUpEvent(xpType, level);
        }
    });
    PlayFabEvents::LoggedIn().Subscribe([](const std::string& method) {
        if (const ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->SendFirebaseLoginEvent(method);
        }
    });
    PlayFabEvents::SignedUp().Subscribe([](LoginService method) {
        if (const ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->SendFirebaseSignUpEvent(method);
        }
    });
    // The triggers compare the player's numAdsWatched with their own threshold, so the ad has to
    // be counted before this is announced: a trigger at 10 goes out with the tenth ad only if the
    // count already reads 10.
    PlayFabEvents::AdWatchCounted().Subscribe(ServicesHandler::SendCampaignEvent);
    // The function itself is assigned, not its present result, so an ads service set later through
    // SetAdManager is found too.
    AdManager::CurrentSource() = ServicesHandler::AdManager;
    // This overload takes no AppsFlyerContent, unlike the one behind AnalyticsEvents::Send, and
    // passes on the ad's own choice about immediate sending.
    AdPlacementEvents::SentAsGiven().Subscribe([](std::string_view name, const AFData& data, bool allowImmediate) {
        ServicesHandler::SendAppsFlyerEvent(name, data, allowImmediate);
    });
    DistanceAdPanel::HelpRequested().Subscribe([] {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->ShowSingleFAQ(HelpShiftArticleID::DistanceAd);
        }
    });
}

// A friend connection goes to the backend; the friend rewards it may bring are granted on the device and then
// saved with the friends section.
void ConnectDeepLinks() {
    // A reference, so that the assignments below reach the manager's own hooks and not a copy.
    DeepLinkHooks& hooks = DeepLinksManager::Hooks();
    hooks.ConnectFriends = [](const DeepLinkData& link, bool isNewPlayer,
                              std::function<void(std::optional<DeepLinkData::FriendList>)> done) {
        // Without a client `done` gets nullopt at once, so the link's handling can go on. `done`
        // is called without a test here and must not be empty.
        PlayFabManager* manager = PlayFabManager::GetInstance();
        if (manager == nullptr) {
            done(std::nullopt);
            return;
        }
        // `done` moves into the callback so that it lives until the backend answers. Only the list
        // of friends is passed on from that answer.
        manager->ConnectFriendsCall(link.DeepLinkID, link.SenderID, isNewPlayer, false,
                                    [done = std::move(done)](std::optional<DeepLinkData::FriendList> friends,
                                                             bool /*friendNotFound*/) { done(std::move(friends)); });
    };
    hooks.CheckForFriendRewards = [](std::function<void()> done) {
        const auto& friends = UserData::Instance().Friends;
        PlayFabManager* manager = PlayFabManager::GetInstance();
        // A player without a friends section counts as having no rewards, which leads straight to
        // `done`.
        const auto records = friends != nullptr ? friends->CheckForFriendRewards() : std::vector<FriendsData::FriendReward>{};
        if (!records.empty() && manager != nullptr) {
            ResourceList granted;
            for (const auto& record : records) {
                // The rewards of all records go out in one call. Entries are strung together, not
                // merged: a record with one entry and a record with two give a list of three, even
                // if two of them name the same resource.
                granted.insert(granted.end(), record.granted.begin(), record.granted.end());
            }
            manager->UpdateFriendsDataCall(granted, {});
        }
        // Runs on every path, with or without rewards, and does not wait for a result of the
        // update above.
        done();
    };
}

}  // namespace

// Each subscriber does what the announcing code did itself before it was moved below the services, and
// reaches the current instance when the event fires, so a fresh test world needs no new subscriptions.
void ConnectServices() {
    static std::once_flag connected;
    // A second run would subscribe everything again and each announcement would be handled twice.
    // A thread that arrives during the first run waits for its end, and a run that ends in an
    // exception does not count as done, so the next call starts over.
    std::call_once(connected, [] {
        AnalyticsEvents::Send().Subscribe([](std::string_view name, AppsFlyerContent content, const AFData& data) {
            ServicesHandler::SendAppsFlyerEvent(name, content, data);
        });
        AnalyticsEvents::BreadCrumb().Subscribe([](std::string_view name) { ServicesHandler::LeaveBreadCrumb(name); });
        TitleDataManager::InstanceSource() = []() -> TitleDataManager* {
            PlayFabManager* manager = PlayFabManager::GetInstance();
            return manager ? &manager->TitleData() : nullptr;
        };
        ServerClock::Source() = [] { return PlayFabManager::ServerTime(); };
        // Known means no more than that a client exists.
        ServerClock::KnownSource() = [] { return PlayFabManager::GetInstance() != nullptr; };
        // With no client the date is 0, so a reader has to take 0 as "not known" and not as a real
        // date.
        ServerClock::InstallDateSource() = [] {
            const PlayFabManager* manager = PlayFabManager::GetInstance();
            return manager ? manager->InstallDate() : 0;
        };
        // Progress that is not marked afterLoading goes to the client at once. Marked progress
        // goes only when the backend data is in: true with the done flag still false sends
        // nothing, and that change is not repeated from here once loading ends.
        ModelEvents::ProgressChanged().Subscribe([](bool afterLoading) {
            PlayFabManager* manager = PlayFabManager::GetInstance();
            if (manager && (!afterLoading || ServicesHandler::PlayFabIsDoneLoading())) {
                manager->ProgressDataChangedCall();
            }
        });
        // The client's own avatar event is fired in turn, with the overlay read from the user at
        // this moment.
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
        ModelEvents::DisplayNameChanged().Subscribe([] {
            if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
                manager->OnDisplayNameChanged().Invoke();
            }
        });
        // This and the next two take the client by reference through Instance() and have no branch
        // for a missing one, unlike the subscriptions above that test GetInstance().
        ModelEvents::TaskActivated().Subscribe(
            [](const std::string& taskId) { PlayFabManager::Instance().ActivateTaskCall(taskId); });
        ModelEvents::TravelCancelled().Subscribe([] { PlayFabManager::Instance().CancelTravelTaskCall(); });
        ModelEvents::LevelUpReached().Subscribe(
            [](const LevelUpInfo& levelUp, const ResourceList& rewardsToSend, const std::string& xpType) {
                PlayFabManager::Instance().LevelUpCall(levelUp, rewardsToSend, xpType);
            });
        // The helpers belong inside this one-time block, since none of those above guards itself
        // against a second run.
        ConnectEconomy();
        ConnectRequestQueue();
        ConnectCampaignTags();
        ConnectSignInProgress();
        ConnectServiceAnalytics();
        ConnectSignInRepairs();
        ConnectAdRevenue();
        ConnectDeepLinks();
    });
}
