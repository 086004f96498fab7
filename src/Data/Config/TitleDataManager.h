#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/MissionType.h"
#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "LetterPowers/Fwd.h"
#include "Meta/Fwd.h"
#include "Platform/Json/Record.h"
#include "Shop/Fwd.h"
#include "Story/Fwd.h"

// The root of the game's configuration read from the title data; one exists, owned by the backend
// manager. Every key is read by one generic operation, in a fixed order. A key that is missing, empty or
// unreadable keeps the member's previous value (an unreadable one is reported); only "server" is removed
// when it is absent. Records the game does not read member by member are kept as their raw JSON.
class TitleDataManager {
public:
    // Backend key to JSON text, as the backend or the device cache gave them.
    using TitleDataMap = std::map<std::string, std::string>;
    // Configuration key to another configuration key, for trying alternative configurations.
    using TestKeyMap = std::map<std::string, std::string>;
    // Configuration key to where its value is stored on the backend.
    using KeyMap = std::map<std::string, VersionKey>;
    using MissionTypeList = std::vector<std::shared_ptr<MissionTypeConfig>>;

    // The soft-currency modifier definitions (title-data key "softCurrency").
    class SoftCurrencyConfig {
    public:
        std::vector<std::shared_ptr<SCModifierConfig>> Modifiers;

        static auto SerialMembers() {
            return serial::Members(serial::Field("Modifiers", &SoftCurrencyConfig::Modifiers));
        }
        SERIAL_RECORD(SoftCurrencyConfig);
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
        SERIAL_RECORD(DefaultPlayerData);
    };

    // Every configuration in its state before the title data arrives.
    TitleDataManager();
    ~TitleDataManager();
    TitleDataManager(const TitleDataManager&) = delete;
    TitleDataManager& operator=(const TitleDataManager&) = delete;

    // The backend manager's title data, or nullptr while there is no backend manager. The manager owns it
    // and lives in the layer above, so it sets InstanceSource() once at start-up; unset, there is none.
    static TitleDataManager* Instance();
    static std::function<TitleDataManager*()>& InstanceSource();

    std::shared_ptr<::ServerTitleData> ServerTitleData;

    const std::shared_ptr<::ConfigValues>& ConfigValues() const { return configValues_; }
    void SetConfigValues(std::shared_ptr<::ConfigValues> values) { configValues_ = std::move(values); }
    const std::vector<std::shared_ptr<EventCampainTriggerConfig>>& EventCampainTriggersConfig() const {
        return eventCampainTriggersConfig_;
    }
    const ::HintsConfig& HintsConfig() const { return *hintsConfig_; }
    // The configuration of one hint type; nullptr when the title data has none for it.
    std::shared_ptr<HintConfig> FindHintConfig(std::string_view hintType) const;
    const serial::Json& LevelVariationsConfig() const { return *levelVariationsConfig_; }
    // The mission types of the player's language (empty: none).
    const MissionTypeList& MissionTypes() const { return missionTypes_; }
    void SetMissionTypes(MissionTypeList missionTypes) { missionTypes_ = std::move(missionTypes); }
    using NewsList = std::vector<std::shared_ptr<LTNewsItem>>;
    const NewsList& TitleNewsItems() const { return titleNewsItems_; }
    const NewsList& DeepLinkNewsItems() const { return deepLinkNewsItems_; }
    const std::shared_ptr<::RegionsConfig>& RegionsConfig() const { return regionsConfig_; }
    void SetRegionsConfig(std::shared_ptr<::RegionsConfig> config) { regionsConfig_ = std::move(config); }
    const std::shared_ptr<::CollectionsConfig>& CollectionsConfig() const { return collectionsConfig_; }
    const std::shared_ptr<::JournalsConfig>& JournalsConfig() const { return journalsConfig_; }
    const std::shared_ptr<NewShopData>& Shop() const { return shop_; }
    void SetShop(std::shared_ptr<NewShopData> shop) { shop_ = std::move(shop); }
    const std::shared_ptr<VizurXPLevels>& VizurXPConfig() const { return vizurXPConfig_; }
    void SetVizurXPConfig(std::shared_ptr<VizurXPLevels> config);
    // nullptr until the title data configures letter powers.
    const std::shared_ptr<LetterPowersConfig>& LetterPowers() const { return letterPowers_; }
    void SetLetterPowers(std::shared_ptr<LetterPowersConfig> config) { letterPowers_ = std::move(config); }
    const std::shared_ptr<::EventsConfig>& EventsConfig() const { return eventsConfig_; }
    void SetEventsConfig(std::shared_ptr<::EventsConfig> config);
    const std::shared_ptr<::FriendsConfig>& FriendsConfig() const { return friendsConfig_; }
    void SetFriendsConfig(std::shared_ptr<::FriendsConfig> config);
    const std::shared_ptr<::GemOverShootConfig>& GemOverShootConfig() const { return gemOverShootConfig_; }
    const std::shared_ptr<TreasuresConfig>& Treasures() const { return treasures_; }
    void SetTreasures(std::shared_ptr<TreasuresConfig> treasures) { treasures_ = std::move(treasures); }
    const TrainUnitConfigs& TrainUnits() const { return *trainUnits_; }
    const NotificationTable& NotificationData() const { return *notificationData_; }
    const std::shared_ptr<SoftCurrencyConfig>& SoftCurrency() const { return softCurrency_; }
    void SetSoftCurrency(std::shared_ptr<SoftCurrencyConfig> config);
    const std::shared_ptr<DefaultPlayerData>& DefaultPlayer() const { return defaultPlayer_; }
    void SetDefaultPlayer(std::shared_ptr<DefaultPlayerData> player) { defaultPlayer_ = std::move(player); }
    // The mission types of every language read, under "default" for the languages without their own.
    const LocalizedValue<MissionTypeList>& LocalizedMissionTypes() const { return *localizedMissionTypes_; }

    // The codes of the enabled languages of the server record, in its order.
    std::vector<std::string> EnabledLanguages() const;

    // The "xp" needed for the last level of the XP road; nothing while the road has no level.
    std::optional<std::int32_t> TopVizurXP() const;

    void InitializeTitleData(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    // The mission types of the player's language, else the "default" ones, else none.
    void CacheForCurrentLanguage();
    // The first mission type of the player's language of that kind, or nullptr.
    std::shared_ptr<MissionTypeConfig> GetMissionType(MissionType type) const;
    // Adds the language's record of each name in order (the "default" ones for an empty language); the
    // first name without a readable key ends the list for that language.
    void AddMissionTypeConfig(const std::string& language, const std::vector<std::string>& names,
                              const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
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
                              const TitleDataMap& titleData, const KeyMap* keyMap);
    // The named member of the key's object read as T; `fallback` otherwise.
    template <class T>
    static T InitializeObject(T fallback, std::string_view key, std::string_view member,
                              const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);

private:
    template <class T>
    static T ReadAs(serial::Doc document);
    template <class T, class ParseDocument, class Convert>
    static T ReadOr(T fallback, std::string_view key, ParseDocument parse, Convert convert);

    static void ReportUnreadableKey(std::string_view key, std::string_view problem);

    void ReadServer(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void ReadMissionTypes(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void ReadRegions(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void SortPlayerSegments() const;
    void ReadShop(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap);
    void AddTrainUnits(const std::vector<std::shared_ptr<TrainUnitConfig>>& units);

    std::shared_ptr<::ConfigValues> configValues_;
    std::vector<std::shared_ptr<EventCampainTriggerConfig>> eventCampainTriggersConfig_;
    std::unique_ptr<::HintsConfig> hintsConfig_;
    std::unique_ptr<serial::Json> levelVariationsConfig_;
    NewsList titleNewsItems_;
    NewsList deepLinkNewsItems_;
    MissionTypeList missionTypes_;
    std::shared_ptr<::RegionsConfig> regionsConfig_;
    std::shared_ptr<::CollectionsConfig> collectionsConfig_;
    std::shared_ptr<::JournalsConfig> journalsConfig_;
    std::shared_ptr<NewShopData> shop_;
    std::weak_ptr<NewShopData> shopWithLanguageItems_;
    std::shared_ptr<VizurXPLevels> vizurXPConfig_;
    std::shared_ptr<LetterPowersConfig> letterPowers_;
    std::shared_ptr<::EventsConfig> eventsConfig_;
    std::shared_ptr<::FriendsConfig> friendsConfig_;
    std::shared_ptr<::GemOverShootConfig> gemOverShootConfig_;
    std::shared_ptr<TreasuresConfig> treasures_;
    std::unique_ptr<TrainUnitConfigs> trainUnits_;
    std::unique_ptr<NotificationTable> notificationData_;
    std::shared_ptr<SoftCurrencyConfig> softCurrency_;
    std::shared_ptr<DefaultPlayerData> defaultPlayer_;
    std::unique_ptr<LocalizedValue<MissionTypeList>> localizedMissionTypes_;
};
