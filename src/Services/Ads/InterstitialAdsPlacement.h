#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Ads/InterstitialAds.h"

// The interstitial placement over the mediation SDK: it keeps an ad loading (a failed load or display is
// retried after 2, 4, 8 ... 64 s), shows one ad at a time and reports each step as an ad event.
class InterstitialAdsPlacement : public std::enable_shared_from_this<InterstitialAdsPlacement> {
public:
    // Brings the placement up and asks for its first ad.
    void InitAdPlacement(bool useTestAdUnits);
    bool IsEnabled() const { return m_IsEnabled; }
    bool IsInitialized() const;
    bool IsLoaded() const;
    void CreateAndLoadAd();
    int RetryAttempt() const { return m_RetryAttempt; }
    // One ad: `onAdFinished(seen)` after it closed, `seen` false for an ad without its network's name;
    // `onAdFailed` when none was ready or it could not be displayed.
    void ShowAd(const std::string& placement, std::function<void(bool seen)> onAdFinished,
                std::function<void()> onAdFailed);

private:
    void Load();
    void OnLoaded(const std::optional<std::string>& error);
    // The next load after the growing wait; the placement counts as loading meanwhile.
    void RetryLoadLater();
    void OnShown(const std::string& placement, sdk::ads::InterstitialResult result,
                 const std::function<void(bool)>& onAdFinished, const std::function<void()>& onAdFailed);
    static void SendEvent(const std::string& name, const std::string& placement, bool immediate,
                          const std::string& error = {});

    bool m_IsEnabled = false;
    int m_RetryAttempt = 0;
    // A load or its retry is under way.
    bool m_Loading = false;
};
