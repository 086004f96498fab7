/*
 * Drives the one SDK banner through its flags and a count of failed loads. Init installs the SDK
 * listeners first and then creates the banner, so its first answer finds them in place; after that
 * a load leads to ShowBanner at once and a failure leads to it after a delay. Callbacks that need
 * the placement hold it weakly, so a shared_ptr must already own it when Init runs, or they do
 * nothing.
 */
#include "Services/Ads/BannerAdsPlacement.h"

#include <utility>

#include "Platform/Ads/BannerAds.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr std::uint32_t OpaqueBlack = 0x000000FF;

// Banner events carry no placement of their own and are mirrored as testers' ad messages.
void SendBannerEvent(const std::string& name) {
    // Send leaves banners out of its testers' log, so the name is logged separately below.
    AdPlacementEvents::Send(AdPlacementEvents::AdFormat::Banner, name, "", false);
    LVDebug::Log(LogTag::Ads, name);
}

}  // namespace

BannerAdsPlacement::BannerAdsPlacement(std::function<void()> onShowing) : m_OnShowing(std::move(onShowing)) {}

void BannerAdsPlacement::Init(bool useTestAdUnits) {
    m_UsingTestAdUnits = useTestAdUnits;
    m_IsEnabled = true;
    m_Density = sdk::ads::BannerAds::ScreenDensity();
    ListenToTheSdk();
    std::weak_ptr<BannerAdsPlacement> self = weak_from_this();
    LoadBannerAd([self] {
        if (const auto placement = self.lock()) {
            placement->CreateBanner();
        }
    });
}

void BannerAdsPlacement::ListenToTheSdk() {
    std::weak_ptr<BannerAdsPlacement> self = weak_from_this();
    sdk::ads::BannerAds::SetListeners({
        .loaded =
            [self] {
                if (const auto placement = self.lock()) {
                    placement->OnLoaded();
                }
            },
        .loadFailed =
            [self](const std::string&) {
                if (const auto placement = self.lock()) {
                    placement->OnLoadFailed();
                }
            },
        .clicked = [] { SendBannerEvent("banner_ad_clicked"); },
        .expanded = [] { SendBannerEvent("banner_ad_expended"); },
        .collapsed = [] { SendBannerEvent("banner_ad_collapsed"); },
    });
    // Does what ListenForRevenue does for a format, with a log line added; it captures no
    // placement, so it needs no weak pointer.
    sdk::ads::AdRevenue::SetListener(sdk::ads::AdFormat::Banner, [](const sdk::ads::AdRevenueInfo& info) {
        LVDebug::Log(LogTag::Ads, "OnBannerAdRevenuePaidEvent");
        AdPlacementEvents::ReportRevenue(sdk::ads::AdFormat::Banner, info);
    });
}

void BannerAdsPlacement::LoadBannerAd(const std::function<void()>& callback) {
    if (m_IsInitialized) {
        return;
    }
    // Set before the callback runs, because CreateBanner returns early while this flag is false.
    m_IsInitialized = true;
    callback();
    LVDebug::Log(LogTag::Ads, "BannerIsInitialized");
}

// The density stays 1 until Init reads the screen's; a height of 50 at density 3 gives 150.
float BannerAdsPlacement::BannerHeight() const { return sdk::ads::BannerAds::AdaptiveBannerHeight() * m_Density; }

void BannerAdsPlacement::CreateBanner() {
    if (!m_IsInitialized) {
        return;
    }
    // This clears m_IsEnabled, so the flag has to be set again afterwards; a retry after a failed
    // load depends on it.
    HideBanner();
    m_IsEnabled = true;
    sdk::ads::BannerAds::Create(AdManager::PositionBannerAdsAtTheBottom() ? sdk::ads::BannerPosition::BottomCenter
                                                                          : sdk::ads::BannerPosition::TopCenter,
                                OpaqueBlack);
}

void BannerAdsPlacement::OnLoaded() {
    LVDebug::Log(LogTag::Ads, "banner_ad_loaded");
    m_IsLoaded = true;
    ShowBanner();
}

void BannerAdsPlacement::OnLoadFailed() {
    SendBannerEvent("banner_ad_loading_failed");
    // Counted before the delay is computed, so the first failure waits 2 s rather than 1 s.
    ++m_RetryAttempt;
    std::weak_ptr<BannerAdsPlacement> self = weak_from_this();
    CoroutineManager::RunAfterDelay(AdPlacementEvents::RetryDelaySeconds(m_RetryAttempt), [self] {
        // A banner whose first load failed was never shown; it is tried again all the same, unless hidden.
        if (const auto placement = self.lock(); placement && placement->m_IsEnabled) {
            placement->ShowBanner();
        }
    });
}

bool BannerAdsPlacement::ShowBanner() {
    if (m_OnShowing) {
        m_OnShowing();
    }
    LVDebug::Log(LogTag::Ads, "ShowBanner");
    if (!m_IsInitialized) {
        LVDebug::Log(LogTag::Ads, "banner_ad_unavailable");
        return false;
    }
    sdk::ads::BannerAds::Show();
    return true;
}

// A hidden banner is destroyed: it is neither loaded nor shown until a new one is made.
void BannerAdsPlacement::HideBanner() {
    m_IsEnabled = false;
    m_IsLoaded = false;
    // Before initialisation there is no banner to destroy and only the flags change.
    // m_IsInitialized stays set, so CreateBanner can make another banner without a new Init.
    if (m_IsInitialized) {
        LVDebug::Log(LogTag::Ads, "HideBanner");
        sdk::ads::BannerAds::Destroy();
    }
}
