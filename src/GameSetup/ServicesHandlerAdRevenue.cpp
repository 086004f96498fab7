/*
 * Turns one paid ad impression into a single report to the attribution SDK. The remote setting is
 * read on each call, before anything is gathered, so a change takes effect with the next
 * impression. The SDK takes flat text pairs, so the player's ids and the device fields are each
 * packed into a JSON object and passed as one text.
 */
#include <string>

#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Json/Json.h"
#include "Utilities/Strings.h"

namespace {

// The application's product name as the stores list it.
constexpr const char* kProductName = "ringword";
// The attribution SDK version whose ad-revenue report the parameters follow.
constexpr const char* kAttributionSdkVersion = "6.1.8";
constexpr const char* kRevenueCurrency = "USD";

bool RevenueGoesToAttribution() {
    // Settings that are not there count as the switch being off, so the impression is then left
    // unreported.
    const GameSettings* settings = Rivoviro::GameSettings().GetGameSettings();
    return settings != nullptr && settings->appsFlyerAttributionSettings.sendRevenueToAppsFlyer;
}

// A text that cannot be encoded (not UTF-8) leaves the parameter empty rather than dropping the revenue.
std::string Compact(const serial::Doc& value) { return JsonSerializer::JsonEncode(value, false).value_or(""); }

std::string CustomerUserId() {
    serial::Doc ids = serial::Doc::object();
    ids["app_install_id"] = Rivoviro::Server().GetInstallID();
    ids["game_player_id"] = Rivoviro::Server().GetPlayerID();
    ids["vendorID"] = VendorID::get();
    return Compact(ids);
}

std::string DeviceCategory() {
    const serial::Doc device = ServicesHandler::GetDeviceInfoData();
    serial::Doc category = serial::Doc::object();
    // A field the device information lacks becomes an empty text, so the category has the same
    // four keys on every device.
    category["os_version"] = device.value("osVersion", std::string());
    category["device_model"] = device.value("deviceModel", std::string());
    category["app_name"] = kProductName;
    category["sdk_version"] = kAttributionSdkVersion;
    return Compact(category);
}

}  // namespace

void ServicesHandler::LogAppsFlyerAdRevenue(double revenue, const std::string& adFormat,
                                            const std::string& adNetworkName, const std::string& mediationNetworkType,
                                            const std::string& adNetworkPlacementID,
                                            const std::string& /*revenueCurrency*/, const std::string& adSegmentName) {
    if (!RevenueGoesToAttribution()) {
        return;
    }
    sdk::attribution::TextPairs parameters;
    parameters["customer_user_id"] = CustomerUserId();
    // Lowercased so that spellings such as "BANNER" and "Banner" are reported as one ad unit,
    // "banner".
    parameters["ad_unit"] = Strings::ToLowercase(adFormat);
    parameters["placement"] = adNetworkPlacementID;
    parameters["segment"] = adSegmentName;
    parameters["device_category"] = DeviceCategory();
    // The amount goes out unconverted under the fixed currency, so a caller must pass US dollars.
    sdk::attribution::LogAdRevenue({adNetworkName, mediationNetworkType, kRevenueCurrency, revenue}, parameters);
}
