/*
 * Each accessor returns a view over a build-time definition, so a setting stays the same while the
 * game runs.
 */
#include "Services/Ads/AdSettings.h"

namespace AdSettings {

std::string_view SdkKey() { return RINGWORD_ADS_SDK_KEY; }
std::string_view RewardedAdUnit() { return RINGWORD_ADS_REWARDED_UNIT; }
std::string_view InterstitialAdUnit() { return RINGWORD_ADS_INTERSTITIAL_UNIT; }
std::string_view BannerAdUnit() { return RINGWORD_ADS_BANNER_UNIT; }

}  // namespace AdSettings
