#include "GameSetup/HXCore/GameSettings.h"

#include "Platform/Json/Error.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"

namespace {

const serial::Doc& EmptyObject() {
    static const serial::Doc empty = serial::Doc::object();
    return empty;
}

template <class T>
bool ReadMember(const serial::Doc& object, const char* key, T& target) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return true;
    }
    try {
        target = found->template get<T>();
        return true;
    } catch (const serial::Doc::exception&) {
        return false;
    }
}

}  // namespace

GameSettings::GameSettings() : sections_(std::make_unique<serial::Doc>(serial::Doc::object())) {}

GameSettings::~GameSettings() = default;

const serial::Doc& GameSettings::Section(std::string_view field) const {
    const auto found = sections_->find(field);
    return found != sections_->end() ? *found : EmptyObject();
}

bool GameSettings::Read(std::string_view text) {
    problems_.clear();
    serial::Doc document;
    try {
        document = serial::ParseText(text);
    } catch (const serial::Error& error) {
        problems_.push_back(std::string("the game settings cannot be read: ") + error.what());
        return false;
    }
    if (!document.is_object()) {
        problems_.emplace_back("the game settings are not a JSON object");
        return false;
    }
    std::vector<Mapping> mappings = {{"gameID", "gameID"}, {"abGroup", "abGroup"}};
    for (const Mapping& mapping : AddMappings()) {
        mappings.push_back(mapping);
    }
    for (const Mapping& mapping : mappings) {
        const auto value = document.find(mapping.key);
        if (value != document.end()) {
            ReadSection(mapping, *value);
        }
    }
    return true;
}

void GameSettings::ReadSection(const Mapping& mapping, const serial::Doc& value) {
    if (mapping.field == "gameID" || mapping.field == "abGroup") {
        std::string& target = mapping.field == "gameID" ? gameID : abGroup;
        if (value.is_string()) {
            target = value.get<std::string>();
        } else {
            problems_.push_back(std::string(mapping.key) + " is not a text");
        }
        return;
    }
    if (!value.is_object() && !value.is_array()) {
        problems_.push_back(std::string(mapping.key) + " is not an object or a list");
        return;
    }
    (*sections_)[std::string(mapping.field)] = value;
    if (mapping.field == "appsFlyerAttributionSettings" && value.is_object()) {
        ReadAttribution(value);
    }
}

// A member of the wrong kind keeps its value; the others are still read.
void GameSettings::ReadAttribution(const serial::Doc& value) {
    AppsFlyerAttributionSettings& s = appsFlyerAttributionSettings;
    const bool read = ReadMember(value, "systemDisableAfterHours", s.systemDisableAfterHours) &
                      ReadMember(value, "attributionWindow", s.attributionWindow) &
                      ReadMember(value, "conversionMethod", s.conversionMethod) &
                      ReadMember(value, "conversionTable", s.conversionTable) &
                      ReadMember(value, "conversionTableWithStrings", s.conversionTableWithStrings) &
                      ReadMember(value, "averageRVAdRevenue", s.averageRVAdRevenue) &
                      ReadMember(value, "averageIntAdRevenue", s.averageIntAdRevenue) &
                      ReadMember(value, "sendDataToAppsFlyer", s.sendDataToAppsFlyer) &
                      ReadMember(value, "sendRevenueToAppsFlyer", s.sendRevenueToAppsFlyer) &
                      ReadMember(value, "customEventSettings", s.customEventSettings) &
                      ReadMember(value, "idleThresholdSeconds", s.idleThresholdSeconds);
    if (!read) {
        problems_.emplace_back("appsFlyerAttributionSettings holds a member of the wrong kind");
    }
}

std::vector<GameSettings::Mapping> ProjectGameSettings::AddMappings() const {
    return {
        {"adPlacementProviderWaterfall", "adPlacementProviderWaterfall"},
        {"adSettings", "adSettings"},
        {"audioSettings", "audioSettings"},
        {"abGroup", "abGroup"},
        {"analyticsSampling", "analitycsSamplingSettings"},
        {"crossPromotionGlobalSettings", "crossPromotionSettings"},
        {"firehoseSettings", "firehoseSettings"},
        {"forceConnectionSettings", "forceConnectionSettings"},
        {"gameCoreSettings", "gameCoreSettings"},
        {"gdpr", "gdpr"},
        {"gameID", "gameID"},
        {"idfaSettings", "idfaSettings"},
        {"pivraSettings", "pivraSettings"},
        {"links", "links"},
        {"marketSettings", "marketSettings"},
        {"mutationHistorySettings", "mutationHistorySettings"},
        {"pushNotificationInfos", "pushNotificationInfos"},
        {"pushNotificationSettings", "pushNotificationSettings"},
        {"ratingsSettings", "ratingsSettings"},
        {"subscriptionSettings", "subscriptionSettings"},
        {"webImageSettings", "webImageSettings"},
        {"tenjinAttributionSettings", "tenjinAttributionSettings"},
        {"appsFlyerAttributionSettings", "appsFlyerAttributionSettings"},
        {"xPromoSettings", "xPromoSettings"},
        {"adSettingsIronSource", "adSettingsIronSource"},
        {"huqSettings", "huqSettings"},
        {"surveyGameSettings", "surveyGameSettings"},
        {"adSettingsAlmada", "adSettingsAlmada"},
    };
}
