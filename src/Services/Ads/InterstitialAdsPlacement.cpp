/*
 * Runs the load, show and reload cycle of the interstitial ad. A successful load clears the
 * loading flag and the failure count; a failed one schedules another try after a growing wait.
 * ShowAd hands a ready ad to the SDK, and OnShown turns the result into an event, a new load where
 * one is due, and one of the caller's two callbacks. The SDK and timer callbacks hold only weak
 * references, so they do nothing once the placement is gone.
 */
#include "Services/Ads/InterstitialAdsPlacement.h"

#include <utility>

#include "Services/Ads/AdPlacementEvents.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"

// The placement must already be owned by a shared_ptr here, because the first load takes a weak
// reference to it; without an owner that reference is empty and the answer would be dropped.
void InterstitialAdsPlacement::InitAdPlacement(bool useTestAdUnits) {
    // Test units are the build's own settings; the flag changes nothing at run time.
    (void)useTestAdUnits;
    m_IsEnabled = true;
    sdk::ads::InterstitialAds::Initialize();
    AdPlacementEvents::ListenForRevenue(AdPlacementEvents::AdFormat::Interstitial);
    CreateAndLoadAd();
}

bool InterstitialAdsPlacement::IsInitialized() const { return sdk::ads::InterstitialAds::IsInitialized(); }

bool InterstitialAdsPlacement::IsLoaded() const { return sdk::ads::InterstitialAds::IsLoaded(); }

// One load at a time: while a load or its retry is under way, asking again changes nothing, so a show that
// finds no ad never starts a second retry chain beside the first.
void InterstitialAdsPlacement::CreateAndLoadAd() {
    // The exchange sets the flag and tests its old value in one step. OnLoaded clears it on
    // success only, so it stays set through a whole chain of failures.
    if (std::exchange(m_Loading, true)) {
        return;
    }
    Load();
}

void InterstitialAdsPlacement::Load() {
    std::weak_ptr<InterstitialAdsPlacement> self = weak_from_this();
    sdk::ads::InterstitialAds::Load([self](const std::optional<std::string>& error) {
        if (const auto placement = self.lock()) {
            placement->OnLoaded(error);
        }
    });
}

void InterstitialAdsPlacement::OnLoaded(const std::optional<std::string>& error) {
    if (!error) {
        m_Loading = false;
        m_RetryAttempt = 0;
        SendEvent("interstitial_ad_loaded", "", false);
        return;
    }
    RetryLoadLater();
}

void InterstitialAdsPlacement::RetryLoadLater() {
    // Set again here because a failed display arrives with the flag cleared by the earlier
    // successful load.
    m_Loading = true;
    // Counted before the delay is computed: the first failure asks for the delay of attempt 1, the
    // second for that of attempt 2.
    ++m_RetryAttempt;
    std::weak_ptr<InterstitialAdsPlacement> self = weak_from_this();
    CoroutineManager::RunAfterDelay(AdPlacementEvents::RetryDelaySeconds(m_RetryAttempt), [self] {
        if (const auto placement = self.lock()) {
            // Calls Load directly, since CreateAndLoadAd would return at once while the flag is
            // set.
            placement->Load();
        }
    });
}

void InterstitialAdsPlacement::ShowAd(const std::string& placement, std::function<void(bool)> onAdFinished,
                                      std::function<void()> onAdFailed) {
    if (!IsLoaded()) {
        CreateAndLoadAd();
    }
    LVDebug::Log(LogTag::Ads, "interstitial_show_ad: " + placement);
    // Asked a second time because the load just requested may not have finished. In that case this
    // show fails now, and the ad serves a later one.
    if (!IsLoaded()) {
        SendEvent("interstitial_ad_unavailable", placement, false);
        if (onAdFailed) {
            onAdFailed();
        }
        return;
    }
    std::weak_ptr<InterstitialAdsPlacement> self = weak_from_this();
    sdk::ads::InterstitialAds::Show(
        placement, [placement] { SendEvent("interstitial_ad_started", placement, true); },
        [self, placement, onAdFinished, onAdFailed](sdk::ads::InterstitialResult result) {
            if (const auto alive = self.lock()) {
                alive->OnShown(placement, result, onAdFinished, onAdFailed);
            }
        });
}

void InterstitialAdsPlacement::OnShown(const std::string& placement, sdk::ads::InterstitialResult result,
                                       const std::function<void(bool)>& onAdFinished,
                                       const std::function<void()>& onAdFailed) {
    using sdk::ads::InterstitialResult;
    switch (result) {
        case InterstitialResult::Closed:
        case InterstitialResult::ClosedWithoutNetwork:
            // The next load is requested before the caller's callback runs, so the wait for the
            // next ad does not depend on what the caller does.
            CreateAndLoadAd();
            SendEvent("interstitial_ad_completed", placement, false);
            if (onAdFinished) {
                // Both ways of closing count as completed in the event; only Closed passes true to
                // the caller.
                onAdFinished(result == InterstitialResult::Closed);
            }
            return;
        case InterstitialResult::DisplayFailed:
            SendEvent("interstitial_ad_failed", placement, false, "display failed");
            // A failed display takes the delayed path instead of loading at once: with the count
            // at 0 after a good load, it becomes 1 and the first wait applies.
            RetryLoadLater();
            break;
        case InterstitialResult::Unavailable:
            SendEvent("interstitial_ad_unavailable", placement, false);
            break;
    }
    if (onAdFailed) {
        onAdFailed();
    }
}

void InterstitialAdsPlacement::SendEvent(const std::string& name, const std::string& placement, bool immediate,
                                         const std::string& error) {
    AdPlacementEvents::Send(AdPlacementEvents::AdFormat::Interstitial, name, placement, immediate, error);
}
