#include "Data/Config/TitleDataManager.h"

#include <algorithm>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/GemOverShootConfig.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Config/LTNewsItem.h"
#include "Data/Config/LocalizedValue.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/NotificationData.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrency.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/TreasuresConfig.h"
#include "Data/Journey/VizurXPLevels.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/EventsConfig.h"
#include "Meta/FriendsConfig.h"
#include "Meta/JournalsConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/Text.h"
#include "Shop/NewShopData.h"
#include "Story/TrainUnitConfigs.h"
#include "Utilities/Enums.h"
#include "Utilities/LVDebug.h"

TitleDataManager::TitleDataManager()
    : ServerTitleData(std::make_shared<::ServerTitleData>()),
      hintsConfig_(std::make_unique<::HintsConfig>()),
      levelVariationsConfig_(std::make_unique<serial::Json>()),
      collectionsConfig_(std::make_shared<::CollectionsConfig>()),
      journalsConfig_(std::make_shared<::JournalsConfig>()),
      vizurXPConfig_(std::make_shared<VizurXPLevels>()),
      eventsConfig_(std::make_shared<::EventsConfig>()),
      friendsConfig_(std::make_shared<::FriendsConfig>()),
      trainUnits_(std::make_unique<TrainUnitConfigs>()),
      notificationData_(std::make_unique<NotificationTable>()),
      softCurrency_(std::make_shared<SoftCurrencyConfig>()),
      localizedMissionTypes_(std::make_unique<LocalizedValue<MissionTypeList>>()) {}

TitleDataManager::~TitleDataManager() = default;

template <class T>
T TitleDataManager::InitializeObject(T fallback, std::string_view key, const TestKeyMap* testKeyMap,
                                     const TitleDataMap& titleData, const KeyMap* keyMap) {
    const auto text = GetJson(key, testKeyMap, titleData, keyMap);
    if (!text) {
        return fallback;
    }
    return ReadOr(std::move(fallback), key, [&] { return serial::ParseText(*text); }, ReadAs<T>);
}

template <class T>
T TitleDataManager::InitializeObject(T fallback, std::string_view key, std::string_view member,
                                     const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                     const KeyMap* keyMap) {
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
    }, ReadAs<T>);
}

template <class T>
T TitleDataManager::ReadAs(serial::Doc document) {
    return serial::FromJson<T>(document);
}

template <class T, class ParseDocument, class Convert>
T TitleDataManager::ReadOr(T fallback, std::string_view key, ParseDocument parse, Convert convert) {
    try {
        serial::Doc document = parse();
        if (document.is_null()) {
            return fallback;
        }
        return convert(std::move(document));
    } catch (const serial::Error& error) {
        ReportUnreadableKey(key, error.what());
        return fallback;
    }
}

TitleDataManager* TitleDataManager::Instance() {
    const auto& source = InstanceSource();
    return source ? source() : nullptr;
}

// Not fresh state: set once at start-up, and every test world keeps it.
std::function<TitleDataManager*()>& TitleDataManager::InstanceSource() {
    static std::function<TitleDataManager*()> source;
    return source;
}

// Readers of the definitions rely on there always being a list, possibly empty.
void TitleDataManager::SetSoftCurrency(std::shared_ptr<SoftCurrencyConfig> config) {
    softCurrency_ = config ? std::move(config) : std::make_shared<SoftCurrencyConfig>();
}

// Readers of the XP road rely on there always being a table, possibly empty.
void TitleDataManager::SetVizurXPConfig(std::shared_ptr<VizurXPLevels> config) {
    vizurXPConfig_ = config ? std::move(config) : std::make_shared<VizurXPLevels>();
}

void TitleDataManager::SetEventsConfig(std::shared_ptr<::EventsConfig> config) {
    eventsConfig_ = config ? std::move(config) : std::make_shared<::EventsConfig>();
}

void TitleDataManager::SetFriendsConfig(std::shared_ptr<::FriendsConfig> config) {
    friendsConfig_ = config ? std::move(config) : std::make_shared<::FriendsConfig>();
}

std::optional<std::int32_t> TitleDataManager::TopVizurXP() const {
    if (vizurXPConfig_->levels.empty()) {
        return std::nullopt;
    }
    return vizurXPConfig_->levels.back()->xp;
}

std::shared_ptr<HintConfig> TitleDataManager::FindHintConfig(std::string_view hintType) const {
    const auto found = hintsConfig_->find(std::string(hintType));
    return found == hintsConfig_->end() ? nullptr : found->second;
}

std::vector<std::string> TitleDataManager::EnabledLanguages() const {
    std::vector<std::string> enabled;
    if (ServerTitleData) {
        for (const auto& language : ServerTitleData->languages) {
            if (language && language->isEnabled) {
                enabled.push_back(language->id);
            }
        }
    }
    return enabled;
}

std::optional<std::string> TitleDataManager::GetKeyFromMap(std::string_view key, const TestKeyMap* testKeyMap,
                                                           const KeyMap* keyMap) {
    if (testKeyMap) {
        if (const auto replaced = testKeyMap->find(std::string(key)); replaced != testKeyMap->end()) {
            if (!keyMap) {
                return replaced->second;
            }
            if (const auto found = keyMap->find(replaced->second); found != keyMap->end()) {
                return found->second.key;
            }
        }
    }
    if (!keyMap) {
        return std::string(key);
    }
    if (const auto found = keyMap->find(std::string(key)); found != keyMap->end()) {
        return found->second.key;
    }
    return std::nullopt;
}

std::optional<std::string> TitleDataManager::GetJson(std::string_view key, const TestKeyMap* testKeyMap,
                                                     const TitleDataMap& titleData, const KeyMap* keyMap) {
    const auto backendKey = GetKeyFromMap(key, testKeyMap, keyMap);
    if (!backendKey) {
        return std::nullopt;
    }
    const auto found = titleData.find(*backendKey);
    if (found == titleData.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}

void TitleDataManager::ReportUnreadableKey(std::string_view key, std::string_view problem) {
    LVDebug::LogError(LogTag::TitleData,
                      fmt::format("Title data \"{}\" could not be read and keeps its previous value: {}", key, problem));
}

void TitleDataManager::InitializeTitleData(const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                           const KeyMap* keyMap) {
    const auto read = [&](auto fallback, std::string_view key) {
        return InitializeObject(std::move(fallback), key, testKeyMap, titleData, keyMap);
    };
    ReadServer(testKeyMap, titleData, keyMap);
    configValues_ = read(configValues_, "configValues");
    SortPlayerSegments();
    ReadMissionTypes(testKeyMap, titleData, keyMap);
    UpdateTranslationsFromTitleData(read(std::map<std::string, std::vector<std::string>>{}, "text"));
    letterPowers_ = read(letterPowers_, "letterPowers");
    eventCampainTriggersConfig_ = read(eventCampainTriggersConfig_, "eventCampainTriggersConfig");
    *hintsConfig_ = read(*hintsConfig_, "hintsConfig");
    gemOverShootConfig_ = read(gemOverShootConfig_, "gemOvershootConfig");
    *levelVariationsConfig_ = read(*levelVariationsConfig_, "variationsConfig");
    *notificationData_ = read(*notificationData_, "notifications");
    SetVizurXPConfig(read(vizurXPConfig_, "vizurXP"));
    SetSoftCurrency(read(softCurrency_, "softCurrency"));
    defaultPlayer_ = read(defaultPlayer_, "defaultPlayer");
    treasures_ = read(treasures_, "treasures");
    SetEventsConfig(read(eventsConfig_, "events"));
    SetFriendsConfig(read(friendsConfig_, "friends"));
    journalsConfig_ = read(journalsConfig_, "journals");
    ReadShop(testKeyMap, titleData, keyMap);
    ReadRegions(testKeyMap, titleData, keyMap);
    collectionsConfig_->collections = read(collectionsConfig_->collections, "collectionsConfig");
    titleNewsItems_ = InitializeObject(titleNewsItems_, "newsConfig", "news", testKeyMap, titleData, keyMap);
    deepLinkNewsItems_ = InitializeObject(deepLinkNewsItems_, "deepLinkConfig", "news", testKeyMap, titleData, keyMap);
    AddTrainUnits(read(std::vector<std::shared_ptr<TrainUnitConfig>>{}, "trainUnits"));
    if (journalsConfig_) {
        journalsConfig_->CreateJournalData(regionsConfig_, collectionsConfig_);
    }
    CacheForCurrentLanguage();
}

// Only an absent "server" removes the record; an unreadable one keeps the last good one.
void TitleDataManager::ReadServer(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap) {
    if (!GetJson("server", testKeyMap, titleData, keyMap)) {
        ServerTitleData = nullptr;
        return;
    }
    ServerTitleData = InitializeObject(ServerTitleData, "server", testKeyMap, titleData, keyMap);
}

// An absent or empty list keeps the mission types read before.
void TitleDataManager::ReadMissionTypes(const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                        const KeyMap* keyMap) {
    const auto names =
        InitializeObject(std::vector<std::string>{}, "gameplayTypes", testKeyMap, titleData, keyMap);
    if (names.empty()) {
        return;
    }
    localizedMissionTypes_->Clear();
    AddMissionTypeConfig("", names, testKeyMap, titleData, keyMap);
    for (const std::string& language : EnabledLanguages()) {
        AddMissionTypeConfig(language, names, testKeyMap, titleData, keyMap);
    }
}

void TitleDataManager::AddMissionTypeConfig(const std::string& language, const std::vector<std::string>& names,
                                            const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                            const KeyMap* keyMap) {
    for (const std::string& name : names) {
        const std::string key = language.empty() ? name : language + "_" + name;
        const auto backendKey = GetKeyFromMap(key, testKeyMap, keyMap);
        if (!backendKey || backendKey->empty()) {
            return;
        }
        auto config = InitializeObject(std::shared_ptr<MissionTypeConfig>(), key, testKeyMap, titleData, keyMap);
        if (!config) {
            return;
        }
        Enums::TryFind(name, config->type, config->type);
        for (std::size_t size = 0; size < config->levelsByWordSize.size(); ++size) {
            const auto& levels = config->levelsByWordSize[size];
            for (std::size_t index = 0; index < levels.size(); ++index) {
                if (levels[index]) {
                    levels[index]->name = fmt::format("{0}_{1}_{2}", name, size + 3, index + 1);
                    levels[index]->MissionType = config->type;
                }
            }
        }
        config->id = name;
        localizedMissionTypes_->GetOrAdd(language.empty() ? "default" : language).push_back(std::move(config));
    }
}

std::shared_ptr<MissionTypeConfig> TitleDataManager::GetMissionType(MissionType type) const {
    const auto found = std::find_if(missionTypes_.begin(), missionTypes_.end(),
                                    [type](const auto& config) { return config && config->type == type; });
    return found != missionTypes_.end() ? *found : nullptr;
}

// The journey is linked as it is read; a task definition that cannot be read is reported and left out.
void TitleDataManager::ReadRegions(const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                   const KeyMap* keyMap) {
    const auto text = GetJson("regionsConfig", testKeyMap, titleData, keyMap);
    if (!text) {
        return;
    }
    regionsConfig_ = ReadOr(regionsConfig_, "regionsConfig", [&] { return serial::ParseText(*text); },
                            [this](serial::Doc document) {
                                auto read = ::RegionsConfig::FromJson(std::move(document));
                                return read ? read : regionsConfig_;
                            });
}

void TitleDataManager::SortPlayerSegments() const {
    const std::vector<std::string>* order = configValues_ ? &configValues_->segmentOrder : nullptr;
    PlayFabSegments::Sort(PlayFabSegments::UserSegments(), order);
    PlayFabSegments::Sort(PlayFabSegments::UserExperiments(), order);
}

// The language widgets go onto a shop record once: a shop kept from an earlier load already has them, and
// was linked then.
void TitleDataManager::ReadShop(const TestKeyMap* testKeyMap, const TitleDataMap& titleData, const KeyMap* keyMap) {
    shop_ = InitializeObject(shop_, "shop", testKeyMap, titleData, keyMap);
    if (!shop_ || shopWithLanguageItems_.lock() == shop_) {
        return;
    }
    for (const std::string& language : EnabledLanguages()) {
        auto widgets = InitializeObject(std::vector<std::shared_ptr<NewShopWidgetData>>{},
                                        language + "_localizedShopItems", testKeyMap, titleData, keyMap);
        for (auto& widget : widgets) {
            if (widget) {
                widget->language = language;
                shop_->widgets.push_back(std::move(widget));
            }
        }
    }
    shop_->Init();
    shopWithLanguageItems_ = shop_;
}

// A unit already known is not added again; the first one stays. An entry without a default look names no
// unit: it is reported and left out.
void TitleDataManager::AddTrainUnits(const std::vector<std::shared_ptr<TrainUnitConfig>>& units) {
    for (const auto& unit : units) {
        if (!unit || !unit->defaultTrainItem) {
            LVDebug::LogError(LogTag::TitleData,
                              "Title data \"trainUnits\" has an entry without \"defaultTrainItem\": left out");
            continue;
        }
        trainUnits_->AddTrainUnit(unit);
    }
}

namespace {

// Every language gets the term, empty where it has none, so that position i of a term's texts is always
// the i-th language of the table.
void AddTermWhereMissing(const std::string& term, const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        if (!loc::Localization::GetTranslationIn(language, term)) {
            loc::Localization::AddTerms(language, {{term, std::string()}});
        }
    }
}

// The labels of the term that still show one of its translations; a label showing a text of its own
// keeps it.
std::vector<loc::Localize*> LabelsShowingTranslation(const std::string& term, const std::vector<loc::Localize*>& labels,
                                                     const std::vector<std::string>& languages) {
    std::vector<loc::Localize*> showing;
    for (loc::Localize* localize : labels) {
        const ui::Text* label = localize->Term() == term ? localize->GetComponent<ui::Text>() : nullptr;
        if (label && std::any_of(languages.begin(), languages.end(), [&](const std::string& language) {
                return loc::Localization::GetTranslationIn(language, term) == label->text();
            })) {
            showing.push_back(localize);
        }
    }
    return showing;
}

}  // namespace

void TitleDataManager::UpdateTranslationsFromTitleData(
    const std::map<std::string, std::vector<std::string>>& translations) {
    if (translations.empty()) {
        return;
    }
    const std::vector<std::string> languages = loc::Localization::GetAllLanguagesCode();
    const std::vector<loc::Localize*> labels = engine::Object::FindObjectsOfType<loc::Localize>(true);
    for (const auto& [term, texts] : translations) {
        AddTermWhereMissing(term, languages);
        const std::vector<loc::Localize*> showing = LabelsShowingTranslation(term, labels, languages);
        const std::size_t count = std::min(languages.size(), texts.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!texts[i].empty()) {
                loc::Localization::AddTerms(languages[i], {{term, texts[i]}});
            }
        }
        for (loc::Localize* label : showing) {
            label->DoLocalize(true);
        }
    }
}

void TitleDataManager::CacheForCurrentLanguage() { missionTypes_ = localizedMissionTypes_->Get(false); }

SERIAL_DEFINE(TitleDataManager::SoftCurrencyConfig)
SERIAL_DEFINE(TitleDataManager::DefaultPlayerData)
