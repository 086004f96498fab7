#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "PlayFab/LVPurchaseFailureReason.h"

class BannerAdsPlacement;
class InterstitialAdsPlacement;
class RewardedAdsPlacement;

// The game's ads service over the advertising SDK: rewarded ads, and the decision whether the banner shows.
class AdManager {
public:
    AdManager();
    // The banner placement calls back into the manager that made it.
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The ads service of the run, which the services hub makes and owns; the services' wiring sets
    // CurrentSource() once at start-up. Unset, or before the hub made it, there is none.
    static AdManager* Current();
    static std::function<AdManager*()>& CurrentSource();

    // How long the game waits for the SDK to start before it goes on without ads.
    static constexpr float StartTimeLimitSeconds = 10.0F;
    static constexpr std::string_view HasSeenAnyInterstitialFlag = "has_seen_any_interstitial";
    // The thing whose cooldown spaces the no-ads offers shown around interstitials.
    static constexpr std::string_view InterstitialSoftPaywallPlacement = "interstitial_paywall";

    // Starts the SDK for the player; `onFinished` runs once, when the SDK is ready or when the time limit
    // passed without it. An SDK that becomes ready later still brings the interstitials up.
    void Initialize(const std::string& userId, std::function<void()> onFinished);
    bool IsTestMode() const { return m_TestMode; }
    // Asks for a new rewarded ad and a new interstitial where the placement is initialised and holds none.
    void CreateAndLoadAdIfNotLoaded();
    bool IsRewardedAdsInitialized() const;
    bool IsRewardedAdLoaded() const;
    bool IsInterstitialInitialized() const;
    bool IsInterstitialLoaded() const;
    // Why an interstitial may not show now; none when it may.
    std::optional<std::string> GetInterstitialBlockedReason(const std::string& placement) const;
    // Exactly one of the callbacks runs: `onAdFinished` after the ad (and a no-ads offer shown after it)
    // closed, `onAdNotShown` when it was blocked, none was ready or it failed to display. The no-ads offer
    // shows before or after the ad as the configuration says, when its cooldown allows.
    void ShowInterstitial(const std::string& placement, std::function<void()> onAdFinished,
                          std::function<void()> onAdNotShown);
    // Opens the shop's no-ads offer and calls its argument once the offer closed. The shop's screens set
    // it; unset, no offer shows around interstitials.
    static std::function<void(std::function<void()> onClose)>& NoAdsOfferOpener();

    // Re-decides whether the banner shows: the configuration switch is on, the server does not hide banners
    // and the player may be shown forced ads. Returns the decision.
    bool UpdateShouldShowBanner();
    bool ShouldShowBannerAd() const { return m_ShouldShowBannerAd; }
    // True while the banner is up; the safe area leaves its height to it.
    bool IsShowingBannerAds() const { return m_IsShowingBannerAds; }
    // The banner's height in screen pixels.
    float BannerHeight() const;
    // The banner sits at the bottom when the server says so or the player's A/B variants hold
    // "banner_ads_at_bottom"; otherwise at the top.
    static bool PositionBannerAdsAtTheBottom();
    // Each frame: brings the banner up once the decision is on and it has loaded, takes it down once the
    // decision is off, and has the safe area recomputed after each change.
    void Update();

    // Where the bar behind the banner and its loading label go, as the screens lay them out.
    struct BannerBackgroundLayout {
        bool active = false;
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        engine::Vector2 pivot;
        engine::Vector2 labelAnchorAndPivot;
        float labelY = 0.0F;
        bool labelActive = false;
    };
    static BannerBackgroundLayout BannerBackgroundLayoutFor(bool atBottom, bool bannerLoaded);
    // Lays out the bar while the banner is up (the argument is not read); the safe area calls it when its
    // size changes, the banner placement each time it shows.
    void UpdateAdBackground(bool forceRecreation);
    // Raised with the bar's layout whenever it changes; the UI hub keeps the bar ("prefabs/AdBannerBackground",
    // the last child of its safe area) in step.
    static engine::Event<const BannerBackgroundLayout&>& BannerBackgroundChanged();
    // Raised when the banner took or gave back its area, at once and once more a second later; the UI hub
    // recomputes its safe area (SafeArea::Refresh(true)).
    static engine::Event<>& SafeAreaRefreshRequested();

    // The mediation SDK's name for the developer menu; "none" before the ads started.
    std::string GetAdSDKIdentifier() const;
    // Reports that a button offering a rewarded ad became usable ("video_ad_button_shown"), while the
    // rewarded ads are up.
    void SendVideoAdButtonShown(const std::string& placement) const;
    // False once the player holds "no_forced_ads" or the golden-ticket subscription is active.
    static bool CanShowForcedAds();
    // Shows `numberOfAds` rewarded ads in a row, adds them to the player's "ads_watched" statistic, then
    // calls `onAdFinished`; the first ad that fails or is cancelled stops the row and reports why. Each ad's outcome arrives in a later frame; without an
    // initialised placement the failure is reported at once.
    void ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement, std::function<void()> onAdFinished,
                         std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled);

    // Tells the player that no ad could be shown, except for a player's own cancel and missing funds: raises
    // NoAdAvailable, on which the screens float "UI/no_ad_available" up from the centre of the UI hub
    // (nothing without the hub's floater template).
    static void CreateAdUnavailableFloater(LVPurchaseFailureReason reason);
    static engine::Event<>& NoAdAvailable();

private:
    bool m_ShouldShowBannerAd = false;
    bool m_TestMode = false;
    std::shared_ptr<RewardedAdsPlacement> m_RewardAdPlacement;
    std::shared_ptr<InterstitialAdsPlacement> m_InterstitialAdPlacement;
    std::shared_ptr<BannerAdsPlacement> m_BannerAdsPlacement;
    bool m_IsShowingBannerAds = false;

    void InitializeBannerAds();
    void ShowBannerBackground(bool active);
    static void RefreshSafeArea();

    enum class OfferMoment { BeforeInterstitial, AfterInterstitial };
    // Shows the no-ads offer at this moment when the configuration, the player's history and the offer's
    // cooldown allow it, then continues with `next` (at once when it does not show).
    static void NoAdsOfferStep(OfferMoment moment, bool seenBefore, const std::function<void()>& next);

    // Each result arrives in a later frame; the row goes on without the manager itself.
    static void ShowNext(const std::shared_ptr<RewardedAdsPlacement>& rewarded, std::int32_t shown, std::int32_t numberOfAds, const std::string& placement,
                         const std::function<void()>& onAdFinished,
                         const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled);
};
