#pragma once

#include <functional>
#include <memory>
#include <string>

// The banner placement over the mediation SDK: one banner at the top or bottom of the screen, made once the
// placement is initialised, shown once it loaded, destroyed when hidden. After a failed load a banner not
// hidden meanwhile is shown (and so loaded) again after 2, 4, 8 ... 64 s; the count of failures never
// resets, so the wait stays at its longest once reached.
class BannerAdsPlacement : public std::enable_shared_from_this<BannerAdsPlacement> {
public:
    // Runs each time the banner is about to show, so that the bar behind it is laid out.
    explicit BannerAdsPlacement(std::function<void()> onShowing);

    // Brings the placement up and makes the banner.
    void Init(bool useTestAdUnits);
    bool IsEnabled() const { return m_IsEnabled; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsLoaded() const { return m_IsLoaded; }
    int RetryAttempt() const { return m_RetryAttempt; }
    // The banner's height in screen pixels.
    float BannerHeight() const;
    // Replaces any banner by a new one, at the bottom or the top of the screen as the ads manager says.
    void CreateBanner();
    // Whether the banner was shown: not before the placement is initialised.
    bool ShowBanner();
    void HideBanner();

private:
    void LoadBannerAd(const std::function<void()>& callback);
    void ListenToTheSdk();
    void OnLoaded();
    void OnLoadFailed();

    std::function<void()> m_OnShowing;
    bool m_IsEnabled = false;
    bool m_UsingTestAdUnits = false;
    bool m_IsLoaded = false;
    bool m_IsInitialized = false;
    float m_Density = 1.0F;
    int m_RetryAttempt = 0;
};
