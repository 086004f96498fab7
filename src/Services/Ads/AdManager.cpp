/*
 * Runs rewarded ads, interstitials and the banner through three placement objects. Initialize
 * starts the SDK; once it is ready, the first rewarded ad is requested and the interstitials are
 * initialised, while the banner waits for Update to bring it up. Interstitials pass a chain of
 * block checks, then an optional offer step, the ad, and a second offer step, each continuing
 * through a callback. The banner is driven by two flags: UpdateShouldShowBanner stores the
 * decision, and Update moves the banner towards it frame by frame. Layout, safe-area and no-ad
 * notices leave through static events, so the screens need no pointer to the manager.
 */
#include "Services/Ads/AdManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Data/Player/StateFlagManager.h"
#include "Platform/Ads/InterstitialAds.h"
#include "Platform/Ads/RewardedAds.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/RealtimeClock.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Services/Ads/BannerAdsPlacement.h"
#include "Services/Ads/AdSettings.h"
#include "Services/Ads/InterstitialAdsPlacement.h"
#include "Services/Ads/RewardedAdsPlacement.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PurchaseManager.h"
#include "Shop/ShopPlayerData.h"

namespace {

bool BannerSwitchedOnByConfiguration() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Before the configuration is there the banner counts as switched off, so
    // UpdateShouldShowBanner has to be called again once it has arrived.
    return titleData && titleData->ConfigValues() && titleData->ConfigValues()->showBannerAds.Value();
}

bool BannerHiddenByServer() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    // Without a PlayFab manager nothing hides the banner; the configuration switch still has to
    // allow it.
    return manager && ServerSettings::Get(manager->CurrentServerSettings().hideBannerAds);
}

ShopPlayerData* ShopHistory() { return UserData::Instance().Shop.get(); }

// None means the show is free to go ahead. That is also the answer without shop data, so a caller
// that needs a recorded history checks ShopHistory itself.
std::optional<std::string> ShowCooldownReason(ShowCategory category, const std::string& thing) {
    const ShopPlayerData* shop = ShopHistory();
    auto reason = shop ? shop->IsCooldownBlocked(category, thing) : std::nullopt;
    // An empty reason counts as no block, so callers can test the optional alone.
    return reason && !reason->empty() ? reason : std::nullopt;
}

TriBool OfferBeforeInterstitialSetting() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Unset is a real third choice: NoAdsOfferStep then decides by whether the player has seen an
    // interstitial before.
    return titleData && titleData->ConfigValues() ? titleData->ConfigValues()->showSoftPaywallBeforeInterstitial.Value()
                                                  : TriBool::Unset;
}

bool HasSeenAnyInterstitial() {
    const auto& flags = UserData::Instance().StateFlags;
    return flags && flags->HasFlag("generic", AdManager::HasSeenAnyInterstitialFlag, false);
}

}  // namespace

void AdManager::CreateAdUnavailableFloater(LVPurchaseFailureReason reason) {
    if (reason == LVPurchaseFailureReason::UserCanceled || reason == LVPurchaseFailureReason::InsufficientFunds) {
        return;
    }
    // The first call fetches the event, the second raises it.
    NoAdAvailable()();
}

// Not fresh state: the screens subscribe once at start-up and every test world keeps the subscription.
engine::Event<>& AdManager::NoAdAvailable() {
    // Created on first use and shared by all callers, so it does not matter whether a subscriber
    // or the first raise comes first.
    static engine::Event<> event;
    return event;
}

// The banner callback holds a bare this, so the manager has to outlive any call the banner
// placement makes to it.
AdManager::AdManager()
    : m_RewardAdPlacement(std::make_shared<RewardedAdsPlacement>()),
      m_InterstitialAdPlacement(std::make_shared<InterstitialAdsPlacement>()),
      m_BannerAdsPlacement(std::make_shared<BannerAdsPlacement>([this] { UpdateAdBackground(false); })) {}

std::function<void(std::function<void()>)>& AdManager::NoAdsOfferOpener() {
    static std::function<void(std::function<void()>)> opener;
    return opener;
}

void AdManager::CreateAndLoadAdIfNotLoaded() {
    if (IsRewardedAdsInitialized() && !sdk::ads::RewardedAds::IsLoaded()) {
        m_RewardAdPlacement->CreateAndLoadAd();
    }
    if (IsInterstitialInitialized() && !IsInterstitialLoaded()) {
        m_InterstitialAdPlacement->CreateAndLoadAd();
    }
}

void AdManager::Initialize(const std::string& userId, std::function<void()> onFinished) {
    // When the SDK is already up, the callback runs inside this call, and neither a second start
    // nor a second timer is set.
    if (IsRewardedAdsInitialized()) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // Has to be read before Start, because the ready callback takes its own copy of the value; the
    // banner reads the member later.
    m_TestMode = engine::PlayerPrefs::GetInt("Lumvale/adsTestMode", 0) == 1;
    // The SDK callback and the timer share this one holder, which lets whichever comes first use
    // up the callback for both.
    auto finish = std::make_shared<std::function<void()>>(std::move(onFinished));
    auto finishOnce = [finish] {
        // The holder is emptied before the callback runs, so a later or nested call finds nothing
        // left to run.
        if (auto run = std::exchange(*finish, nullptr)) {
            run();
        }
    };
    // The ready callback owns the placements instead of pointing to the manager. If the SDK is
    // ready after 3 seconds, onFinished runs then and the timer later does nothing. If it takes
    // 14, onFinished runs at 10 and the ads are still loaded at 14.
    sdk::ads::RewardedAds::Start(std::string(AdSettings::SdkKey()), userId,
                                 [finishOnce, rewarded = m_RewardAdPlacement,
                                  interstitial = m_InterstitialAdPlacement, testMode = m_TestMode] {
                                     AdPlacementEvents::ListenForRevenue(AdPlacementEvents::AdFormat::Rewarded);
                                     LVDebug::Log(LogTag::Ads, "Rewarded Initialized");
                                     rewarded->CreateAndLoadAd();
                                     interstitial->InitAdPlacement(testMode);
                                     finishOnce();
                                 });
    CoroutineManager::RunAfterDelay(StartTimeLimitSeconds, [finishOnce, finish] {
        // Still filled means the SDK has not reported ready, so the warning is skipped after a
        // normal start.
        if (*finish) {
            LVDebug::LogWarning(LogTag::Ads, "The ads SDK did not start in time; going on without ads.");
        }
        finishOnce();
    });
}

bool AdManager::IsRewardedAdsInitialized() const { return sdk::ads::RewardedAds::IsInitialized(); }

bool AdManager::IsRewardedAdLoaded() const {
    return sdk::ads::RewardedAds::IsInitialized() && sdk::ads::RewardedAds::IsLoaded();
}

bool AdManager::IsInterstitialInitialized() const { return m_InterstitialAdPlacement->IsInitialized(); }
bool AdManager::IsInterstitialLoaded() const { return m_InterstitialAdPlacement->IsLoaded(); }

// The checks run in a fixed order and the first that fails gives the reason. The server's force
// setting comes second: it skips the inventory, session and cooldown checks, but never the need
// for an initialised placement.
std::optional<std::string> AdManager::GetInterstitialBlockedReason(const std::string& placement) const {
    if (!IsInterstitialInitialized()) {
        return "not initialized yet";
    }
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (manager && ServerSettings::Get(manager->CurrentServerSettings().forceInterstitials)) {
        return std::nullopt;
    }
    if (UserData::Instance().Inventory->GetAmount(Resource::NO_FORCED_ADS) > 0) {
        return "player has no_forced_ads in their inventory";
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const std::int32_t neededMinutes =
        titleData && titleData->ConfigValues() ? titleData->ConfigValues()->interstitialSessionDelayMinutes.Value() : 0;
    // Whole seconds are compared in 64 bits, so a large minute setting cannot overflow when
    // multiplied by 60. With 5 minutes needed, 299.9 seconds becomes 299, below 300, and the text
    // says 4m of 5m; at 300 the check passes. Without configuration the need is 0 and nothing
    // waits.
    const auto elapsedSeconds = static_cast<std::int64_t>(engine::RealtimeClock::SecondsSinceStartup());
    if (elapsedSeconds < std::int64_t{neededMinutes} * 60) {
        return "session too short; it's " + std::to_string(elapsedSeconds / 60) + "m, needs " +
               std::to_string(neededMinutes) + "m";
    }
    return ShowCooldownReason(ShowCategory::Interstitials, placement);
}

void AdManager::ShowInterstitial(const std::string& placement, std::function<void()> onAdFinished,
                                 std::function<void()> onAdNotShown) {
    // A blocked ad answers within this call and shows no offer at either moment.
    if (const auto reason = GetInterstitialBlockedReason(placement)) {
        LVDebug::Log(LogTag::Ads, "Ad blocked: " + *reason);
        if (onAdNotShown) {
            onAdNotShown();
        }
        return;
    }
    // Read once, before the ad sets the flag, and used for both offer steps. With the setting
    // unset, a first interstitial gets its offer before the ad; reading the flag again afterwards
    // would give true and allow a second offer after the same ad.
    const bool seenBefore = HasSeenAnyInterstitial();
    const auto afterAd = [placement, seenBefore, onAdFinished](bool seen) {
        // An ad closed without its network's name was not really seen.
        if (seen) {
            if (ShopPlayerData* shop = ShopHistory()) {
                // Recorded under the same category and placement that GetInterstitialBlockedReason
                // asks about, so the two must stay equal.
                shop->OnThingShown(ShowCategory::Interstitials, placement);
            }
            if (UserData::Instance().StateFlags) {
                UserData::Instance().StateFlags->AddFlag("generic", HasSeenAnyInterstitialFlag);
            }
        }
        // Runs for an unseen ad too, so the caller's flow continues whether or not the ad counted.
        NoAdsOfferStep(OfferMoment::AfterInterstitial, seenBefore, [onAdFinished] {
            if (onAdFinished) {
                onAdFinished();
            }
        });
    };
    // The ad is started from the offer step's continuation, so an offer shown first has to close
    // before the ad appears.
    NoAdsOfferStep(OfferMoment::BeforeInterstitial, seenBefore,
                   [interstitial = m_InterstitialAdPlacement, placement, afterAd, onAdNotShown] {
                       interstitial->ShowAd(placement, afterAd, onAdNotShown);
                   });
}

void AdManager::NoAdsOfferStep(OfferMoment moment, bool seenBefore, const std::function<void()>& next) {
    const bool before = moment == OfferMoment::BeforeInterstitial;
    bool mayShow = false;
    // A fixed setting picks one moment for every interstitial: true only before, false only after.
    switch (OfferBeforeInterstitialSetting()) {
        case TriBool::True:
            mayShow = before;
            break;
        case TriBool::False:
            mayShow = !before;
            break;
        case TriBool::Unset:
            // A first interstitial is preceded by the offer; later ones are followed by it.
            mayShow = before != seenBefore;
            break;
    }
    const std::string offer(InterstitialSoftPaywallPlacement);
    ShopPlayerData* shop = ShopHistory();
    // Without shop data no offer shows, as it could not be recorded for the cooldown. Whatever the
    // cause, next still has to run, since the ad or the caller's callback hangs on it.
    if (!mayShow || !NoAdsOfferOpener() || !shop || ShowCooldownReason(ShowCategory::SoftPaywalls, offer)) {
        next();
        return;
    }
    // Recorded before opening, so the show counts even while the offer is still on screen.
    shop->OnThingShown(ShowCategory::SoftPaywalls, offer);
    // From here the opener alone continues the flow; if it never calls next, the interstitial or
    // onAdFinished never comes.
    NoAdsOfferOpener()(next);
}

// Update reads only the stored result, so a change in configuration, server settings or purchases
// has no effect on the banner until this is called again.
bool AdManager::UpdateShouldShowBanner() {
    m_ShouldShowBannerAd = BannerSwitchedOnByConfiguration() && !BannerHiddenByServer() && CanShowForcedAds();
    return m_ShouldShowBannerAd;
}

float AdManager::BannerHeight() const { return m_BannerAdsPlacement->BannerHeight(); }

bool AdManager::PositionBannerAdsAtTheBottom() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (!manager) {
        return false;
    }
    if (ServerSettings::Get(manager->CurrentServerSettings().bannerAdsAtBottom)) {
        return true;
    }
    const auto& variants = manager->Provider().ABTestingVariants();
    return std::find(variants.begin(), variants.end(), "banner_ads_at_bottom") != variants.end();
}

void AdManager::Update() {
    if (m_ShouldShowBannerAd && !m_IsShowingBannerAds) {
        // Repeated each frame until the banner has loaded; InitializeBannerAds returns early once
        // the placement is enabled.
        InitializeBannerAds();
        if (m_BannerAdsPlacement->IsLoaded()) {
            m_IsShowingBannerAds = true;
            ShowBannerBackground(true);
            RefreshSafeArea();
        }
    } else if (!m_ShouldShowBannerAd && m_IsShowingBannerAds) {
        ShowBannerBackground(false);
        // Cleared before HideBanner, so an UpdateAdBackground call arriving meanwhile does not
        // bring the bar back.
        m_IsShowingBannerAds = false;
        m_BannerAdsPlacement->HideBanner();
        RefreshSafeArea();
    }
}

// A banner hidden before is destroyed, so showing it again makes a new one that loads and then shows.
void AdManager::InitializeBannerAds() {
    if (!IsRewardedAdsInitialized() || m_BannerAdsPlacement->IsEnabled()) {
        return;
    }
    // Init is for the first banner only; afterwards the initialised placement just creates a new
    // one.
    if (m_BannerAdsPlacement->IsInitialized()) {
        m_BannerAdsPlacement->CreateBanner();
    } else {
        m_BannerAdsPlacement->Init(m_TestMode);
    }
}

void AdManager::RefreshSafeArea() {
    SafeAreaRefreshRequested()();
    // The delayed raise captures nothing, so it does not depend on the manager still being there.
    CoroutineManager::RunAfterDelay(1.0F, [] { SafeAreaRefreshRequested()(); });
}

AdManager::BannerBackgroundLayout AdManager::BannerBackgroundLayoutFor(bool atBottom, bool bannerLoaded) {
    BannerBackgroundLayout layout;
    layout.active = true;
    // Anchors run from 0 at the bottom to 1 at the top. For a top banner both anchors lie on y 1
    // and the pivot is at y 0, so the bar grows upwards from the edge, with the label shifted by
    // 10; at the bottom all of this is mirrored.
    const float edge = atBottom ? 0.0F : 1.0F;
    layout.anchorMin = {0.0F, edge};
    layout.anchorMax = {1.0F, edge};
    // The bar hangs outside the safe area, in the space the banner takes.
    layout.pivot = {0.5F, atBottom ? 1.0F : 0.0F};
    layout.labelAnchorAndPivot = layout.pivot;
    layout.labelY = atBottom ? -10.0F : 10.0F;
    layout.labelActive = !bannerLoaded;
    return layout;
}

void AdManager::UpdateAdBackground(bool forceRecreation) {
    (void)forceRecreation;
    if (m_IsShowingBannerAds) {
        ShowBannerBackground(true);
    }
}

void AdManager::ShowBannerBackground(bool active) {
    BannerBackgroundLayout layout =
        BannerBackgroundLayoutFor(PositionBannerAdsAtTheBottom(), m_BannerAdsPlacement->IsLoaded());
    // The layout comes back active, so hiding overrides it here; subscribers get a full layout in
    // both cases.
    layout.active = active;
    BannerBackgroundChanged()(layout);
}

// Not fresh state: the screens subscribe once at start-up and every test world keeps the subscription.
engine::Event<const AdManager::BannerBackgroundLayout&>& AdManager::BannerBackgroundChanged() {
    static engine::Event<const BannerBackgroundLayout&> event;
    return event;
}

engine::Event<>& AdManager::SafeAreaRefreshRequested() {
    static engine::Event<> event;
    return event;
}

AdManager* AdManager::Current() {
    const auto& source = CurrentSource();
    // Callers have to handle null, which comes back when no source is set or the source has no
    // manager yet.
    return source ? source() : nullptr;
}

// Not fresh state: the services' wiring sets it once at start-up and every test world keeps it.
std::function<AdManager*()>& AdManager::CurrentSource() {
    static std::function<AdManager*()> source;
    return source;
}

std::string AdManager::GetAdSDKIdentifier() const {
    return IsRewardedAdsInitialized() ? std::string(AdSettings::Mediator) : "none";
}

void AdManager::SendVideoAdButtonShown(const std::string& placement) const {
    if (!IsRewardedAdsInitialized()) {
        return;
    }
    AFData data;
    data["placement"] = placement;
    AdPlacementEvents::SentAsGiven()("video_ad_button_shown", data, false);
}

bool AdManager::CanShowForcedAds() {
    return !UserData::Instance().Inventory->IsItemGranted(Resource::NO_FORCED_ADS) &&
           !PurchaseManager::Instance().HasSubscription(PurchaseManager::GOLDEN_TICKET_KEY);
}

void AdManager::ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement,
                                std::function<void()> onAdFinished,
                                std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled) {
    if (!sdk::ads::RewardedAds::IsInitialized()) {
        if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(LVPurchaseFailureReason::AdsNotInitialized);
        }
        return;
    }
    // Zero or fewer ads finish at once, without showing any.
    ShowNext(m_RewardAdPlacement, 0, numberOfAds, placement, onAdFinished, onAdFailedOrCanceled);
}

// Each finished ad calls this again with the count raised by one. For two ads it runs with 0, 1
// and 2, and the last call adds 2 to the statistic. If the second ad fails, the row ends in the
// failure callback and the first ad is not added.
void AdManager::ShowNext(const std::shared_ptr<RewardedAdsPlacement>& rewarded, std::int32_t shown,
                         std::int32_t numberOfAds, const std::string& placement,
                         const std::function<void()>& onAdFinished,
                         const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled) {
    if (shown >= numberOfAds) {
        // Without a PlayFab manager the statistic is skipped, but the caller is still told that
        // the row finished.
        if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
            manager->AddPlayerStatistics("ads_watched", shown, nullptr);
        }
        if (onAdFinished) {
            onAdFinished();
        }
        return;
    }
    // The capture copies the placement pointer, the name and both callbacks, because the
    // references passed in may be gone when the ad's result arrives.
    rewarded->ShowAd(
        placement, [=] { ShowNext(rewarded, shown + 1, numberOfAds, placement, onAdFinished, onAdFailedOrCanceled); },
        onAdFailedOrCanceled);
}
