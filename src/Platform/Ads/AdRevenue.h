#pragma once

#include <functional>
#include <string>

// The mediation SDK's revenue notifications, one listener per ad format as the SDK has one callback each,
// and the SDK's view of the device's country. Tests pay revenue for an ad through AdRevenueTesting.
namespace sdk::ads {

enum class AdFormat { Rewarded, Interstitial, Banner };

// What the SDK tells of one paid impression.
struct AdRevenueInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    std::string revenuePrecision;
    double revenue = 0.0;
};

class AdRevenue {
public:
    static void SetListener(AdFormat format, std::function<void(const AdRevenueInfo&)> listener);
    // The SDK configuration's country code; empty until the SDK has one.
    static const std::string& CountryCode();
    // The mediation network's name as the attribution SDK expects it.
    static constexpr const char* MediationNetwork = "applovin_max";
};

class AdRevenueTesting {
public:
    // The SDK reports revenue for an ad of that format in a later frame, on the main thread.
    static void Pay(AdFormat format, AdRevenueInfo info);
    static void SetCountryCode(std::string countryCode);
};

}  // namespace sdk::ads
