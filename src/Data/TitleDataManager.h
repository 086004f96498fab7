#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/ConfigValues.h"
#include "Data/GemOverShootConfig.h"
#include "Data/Resource.h"
#include "Data/SCModifierConfig.h"
#include "Data/ServerTitleData.h"
#include "Data/SoftCurrency.h"
#include "Data/TitleDataVersionMap.h"
#include "Platform/Json/Serial.h"
#include "Shop/NewShopData.h"
#include "Utilities/LVDebug.h"

// The root of the game's configuration read from the title data; one exists, owned by the backend
// manager. Every key is read by one generic operation, in a fixed order. A key that is missing, empty or
// unreadable keeps the member's previous value (an unreadable one is reported); only "server" is removed
// when it is absent. Records whose screens do not exist yet are kept as their raw JSON.
class TitleDataManager {
public:
    // Backend key to JSON text, as the backend or the device cache gave them.
    using TitleDataMap = std::map<std::string, std::string>;
    // Configuration key to another configuration key, for trying alternative configurations.
    using TestKeyMap = std::map<std::string, std::string>;
    // Configuration key to where its value is stored on the backend.
    using KeyMap = std::map<std::string, VersionKey>;

    // The soft-currency modifier definitions (title-data key "softCurrency").
    class SoftCurrencyConfig {
    public:
        std::vector<std::shared_ptr<SCModifierConfig>> Modifiers;

        static auto SerialMembers() {
            return serial::Members(serial::Field("Modifiers", &SoftCurrencyConfig::Modifiers));
        }
    };

    // What a new or incomplete player starts with (title-data key "defaultPlayer").
    class DefaultPlayerData {
    public:
        ResourceList trainUnits;
        ResourceList features;
        std::vector<std::shared_ptr<SoftCurrency>> softCurrencies;

        static auto SerialMembers() {
            return serial::Members(serial::Field("trainUnits", &DefaultPlayerData::trainUnits),
                                   serial::Field("features", &DefaultPlayerData::features),
                                   serial::Field("softCurrencies", &DefaultPlayerData::softCurrencies));
        }
    };

    // The backend manager's title data, or nullptr while there is no backend manager.
    static TitleDataManager* Instance();

    std::shared_ptr<::ServerTitleData> ServerTitleData = std::make_shared<::ServerTitleData>();

    const std::shared_ptr<::ConfigValues>& ConfigValues() const { return configValues_; }
    void SetConfigValues(std::shared_ptr<::ConfigValues> values) { configValues_ = std::move(values); }
    const std::vector<std::shared_ptr<EventCampainTriggerConfig>>& EventCampainTriggersConfig() const {
        return eventCampainTriggersConfig_;
    }
    const serial::Json& HintsConfig() const { return hintsConfig_; }
    const serial::Json& LevelVariationsConfig() const { return levelVariationsConfig_; }
    const serial::Json& TitleNewsItems() const { return titleNewsItems_; }
    const serial::Json& DeepLinkNewsItems() const { return deepLinkNewsItems_; }
    const serial::Json& RegionsConfig() const { return regionsConfig_; }
    const serial::Json& CollectionsConfig() const { return collectionsConfig_; }
    const serial::Json& JournalsConfig() const { return journalsConfig_; }
    const std::shared_ptr<NewShopData>& Shop() const { return shop_; }
    void SetShop(std::shared_ptr<NewShopData> shop) { shop_ = std::move(shop); }
    const serial::Json& VizurXPConfig() const { return vizurXPConfig_; }
    const serial::Json& LetterPowers() const { return letterPowers_; }
    const serial::Json& EventsConfig() const { return eventsConfig_; }
    const serial::Json& FriendsConfig() const { return friendsConfig_; }
    const std::shared_ptr<::GemOverShootConfig>& GemOverShootConfig() const { return gemOverShootConfig_; }
    const serial::Json& Treasures() const { return treasures_; }
    const std::vector<serial::Json>& TrainUnits() const { return trainUnits_; }
    const serial::Json& NotificationData() const { return notificationData_; }
    const std::shared_ptr<SoftCurrencyConfig>& SoftCurrency() const { return softCurrency_; }
    void SetSoftCurrency(std::shared_ptr<SoftCurrencyConfig> config);
    const std::shared_ptr<DefaultPlayerData>& DefaultPlayer() const { return defaultPlayer_; }
    void SetDefaultPlayer(std::shared_ptr<DefaultPlayerData> player) { defaultPlayer_ = std::move(player); }

    // The codes of the enabled languages of the server record, in its order.
    std::vector<std::string> EnabledLanguages() const;

    // The "xp" needed for the last level of the XP road; nothing while no XP road is configured.
    std::optional<std::int32_t> TopVizurXP() const;

    void InitializeTitleData(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    // Called by the login integrity check; nothing to do on this platform.
    void UpdateForWindows() {}

    // Overrides translations: position i of a term's texts is the i-th language of the table; an empty
    // text keeps the old translation.
    static void UpdateTranslationsFromTitleData(const std::map<std::string, std::vector<std::string>>& translations);

    // The backend key of a configuration key; nothing when it counts as missing.
    static std::optional<std::string> GetKeyFromMap(std::string_view key, const TestKeyMap* testKeyMap,
                                                    const KeyMap* keyMap);
    // The key's text when its backend key is found and the text is not empty.
    static std::optional<std::string> GetJson(std::string_view key, const TestKeyMap* testKeyMap,
                                              const TitleDataMap& titleData, const KeyMap* keyMap);

    // The key read as T, or `fallback` when it is missing, empty, null or unreadable (reported).
    template <class T>
    static T InitializeObject(T fallback, std::string_view key, const TestKeyMap* testKeyMap,
                              const TitleDataMap& titleData, const KeyMap* keyMap) {
        const auto text = GetJson(key, testKeyMap, titleData, keyMap);
        if (!text) {
            return fallback;
        }
        return ReadOr(std::move(fallback), key, [&] { return serial::ParseText(*text); });
    }

    // The named member of the key's object read as T; `fallback` otherwise.
    template <class T>
    static T InitializeObject(T fallback, std::string_view key, std::string_view member,
                              const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap) {
        const auto text = GetJson(key, testKeyMap, titleData, keyMap);
        if (!text) {
            return fallback;
        }
        return ReadOr(std::move(fallback), key, [&] {
            serial::Doc whole = serial::ParseText(*text);
            if (!whole.is_object() || !whole.contains(member)) {
                return serial::Doc();
            }
            return serial::Doc(std::move(whole[std::string(member)]));
        });
    }

private:
    template <class T, class ParseDocument>
    static T ReadOr(T fallback, std::string_view key, ParseDocument parse) {
        try {
            const serial::Doc document = parse();
            if (document.is_null()) {
                return fallback;
            }
            return serial::FromJson<T>(document);
        } catch (const serial::Error& error) {
            ReportUnreadableKey(key, error.what());
            return fallback;
        }
    }

    static void ReportUnreadableKey(std::string_view key, std::string_view problem);

    void ReadServer(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void SortPlayerSegments() const;
    void ReadShop(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void AddTrainUnits(const std::vector<serial::Json>& units);

    std::shared_ptr<::ConfigValues> configValues_;
    std::vector<std::shared_ptr<EventCampainTriggerConfig>> eventCampainTriggersConfig_;
    serial::Json hintsConfig_;
    serial::Json levelVariationsConfig_;
    serial::Json titleNewsItems_ = serial::Json::array();
    serial::Json deepLinkNewsItems_ = serial::Json::array();
    serial::Json regionsConfig_;
    serial::Json collectionsConfig_ = serial::Json::array();
    serial::Json journalsConfig_ = serial::Json::object();
    std::shared_ptr<NewShopData> shop_;
    std::weak_ptr<NewShopData> shopWithLanguageItems_;
    serial::Json vizurXPConfig_ = serial::Json::object();
    serial::Json letterPowers_;
    serial::Json eventsConfig_ = serial::Json::object();
    serial::Json friendsConfig_ = serial::Json::object();
    std::shared_ptr<::GemOverShootConfig> gemOverShootConfig_;
    serial::Json treasures_;
    std::vector<serial::Json> trainUnits_;
    serial::Json notificationData_ = serial::Json::object();
    std::shared_ptr<SoftCurrencyConfig> softCurrency_ = std::make_shared<SoftCurrencyConfig>();
    std::shared_ptr<DefaultPlayerData> defaultPlayer_;
};
