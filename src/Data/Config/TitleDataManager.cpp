/*
 * Turns the backend's map of key to JSON text into the configuration members. A configuration key
 * is first translated to its backend key, then its text is looked up and parsed, with the member's
 * present value passed along as the fallback, so a load can be repeated over an earlier one.
 * InitializeTitleData drives this in an order that matters: the server record supplies the
 * languages for later sections, and linking and caching come after the reads they use. Text
 * overrides do not stay here but go into the global localization table and onto the labels on
 * show.
 */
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
#include "Data/Config/TitleDataReading.h"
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
#include "Platform/Json/Serial.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/Text.h"
#include "Shop/NewShopData.h"
#include "Story/TrainUnitConfigs.h"
#include "Utilities/Enums.h"
#include "Utilities/LVDebug.h"

// The records made here are dereferenced or handed out without a null test, so they must exist
// before the first load. The members left out, such as the shop, the regions, the letter powers
// and the default player, start as null or empty, and their readers have to allow for that.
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

// Defined here, where the record types are included: the unique_ptr members need complete types to
// delete what they own, and the header takes many of those types from forward declarations.
TitleDataManager::~TitleDataManager() = default;

TitleDataManager* TitleDataManager::Instance() {
    // Calling an empty std::function throws, so an unset source is tested first and gives nullptr.
    const auto& source = InstanceSource();
    return source ? source() : nullptr;
}

// Not fresh state: set once at start-up, and every test world keeps it.
std::function<TitleDataManager*()>& TitleDataManager::InstanceSource() {
    // A function-local static is built on first use, so the source can be set even during static
    // initialization of another file.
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

// Null becomes an empty record here too, so eventsConfig_ can be used without a test.
void TitleDataManager::SetEventsConfig(std::shared_ptr<::EventsConfig> config) {
    eventsConfig_ = config ? std::move(config) : std::make_shared<::EventsConfig>();
}

void TitleDataManager::SetFriendsConfig(std::shared_ptr<::FriendsConfig> config) {
    friendsConfig_ = config ? std::move(config) : std::make_shared<::FriendsConfig>();
}

std::optional<std::int32_t> TitleDataManager::TopVizurXP() const {
    // back() on an empty list is undefined. The last listed level counts, not the largest xp:
    // levels with 100, 300 and 200 give 200.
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
    // The server record is null after a load without the "server" key. No language is enabled
    // then, so the mission types get just their default list and the shop gets no language
    // widgets.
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
    // The test replacement is tried first, then the key itself. With the test entry "shop" to
    // "shopB" and a key map holding "shop" as "s1" and "shopB" as "s2", the result is "s2". If the
    // key map lacks "shopB", the replacement is dropped and the result is "s1". Without a key map
    // the result is "shopB".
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
    // Without a key map, keys are stored under their own names. With one, a key it does not list
    // counts as missing, even if the title data holds that name.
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
    // An empty text is treated like an absent key, so it never reaches the parser as a syntax
    // error.
    if (found == titleData.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}

namespace {

// Tells a literal JSON null from a missing key, which a read does not: both just return the
// fallback.
bool HoldsNull(const std::optional<std::string>& text) {
    if (!text) {
        return false;
    }
    try {
        return serial::ParseText(*text).is_null();
    } catch (const serial::Error&) {
        return false;  // an unreadable text is reported by its reader
    }
}

}  // namespace

void TitleDataManager::ReportUnreadableKey(std::string_view key, std::string_view problem) {
    LVDebug::LogError(LogTag::TitleData,
                      fmt::format("Title data \"{}\" could not be read and keeps its previous value: {}", key, problem));
}

void TitleDataManager::InitializeTitleData(const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                           const KeyMap* keyMap) {
    // The fallback is taken by value, so the member passed in stays intact until the result is
    // assigned to it.
    const auto read = [&](auto fallback, std::string_view key) {
        return InitializeObject(std::move(fallback), key, testKeyMap, titleData, keyMap);
    };
    // Must come first: the mission types and the shop ask EnabledLanguages(), which reads this
    // record.
    ReadServer(testKeyMap, titleData, keyMap);
    configValues_ = read(configValues_, "configValues");
    // Needs the configValues just read, because their segmentOrder gives the sort order.
    SortPlayerSegments();
    ReadMissionTypes(testKeyMap, titleData, keyMap);
    // Starts from an empty map, not from earlier overrides, so a missing "text" key changes no
    // translation.
    UpdateTranslationsFromTitleData(read(std::map<std::string, std::vector<std::string>>{}, "text"));
    letterPowers_ = read(letterPowers_, "letterPowers");
    eventCampainTriggersConfig_ = read(eventCampainTriggersConfig_, "eventCampainTriggersConfig");
    *hintsConfig_ = read(*hintsConfig_, "hintsConfig");
    gemOverShootConfig_ = read(gemOverShootConfig_, "gemOvershootConfig");
    *levelVariationsConfig_ = read(*levelVariationsConfig_, "variationsConfig");
    *notificationData_ = read(*notificationData_, "notifications");
    // Goes through the setter, as do the other records that must not become null.
    SetVizurXPConfig(read(vizurXPConfig_, "vizurXP"));
    SetSoftCurrency(read(softCurrency_, "softCurrency"));
    defaultPlayer_ = read(defaultPlayer_, "defaultPlayer");
    // A null leaves the previous value in place without a word, so it is looked for separately and
    // reported.
    if (HoldsNull(GetJson("defaultPlayer", testKeyMap, titleData, keyMap))) {
        ReportUnreadableKey("defaultPlayer", "it is null: a new player would start with nothing");
    }
    treasures_ = read(treasures_, "treasures");
    SetEventsConfig(read(eventsConfig_, "events"));
    SetFriendsConfig(read(friendsConfig_, "friends"));
    journalsConfig_ = read(journalsConfig_, "journals");
    ReadShop(testKeyMap, titleData, keyMap);
    ReadRegions(testKeyMap, titleData, keyMap);
    // Replaces the list inside the shared record, so holders of that record see the new
    // collections.
    collectionsConfig_->collections = read(collectionsConfig_->collections, "collectionsConfig");
    titleNewsItems_ = InitializeObject(titleNewsItems_, "newsConfig", "news", testKeyMap, titleData, keyMap);
    deepLinkNewsItems_ = InitializeObject(deepLinkNewsItems_, "deepLinkConfig", "news", testKeyMap, titleData, keyMap);
    // The empty fallback means a missing key adds nothing; units from an earlier load stay.
    AddTrainUnits(read(std::vector<std::shared_ptr<TrainUnitConfig>>{}, "trainUnits"));
    // Has to follow the regions and collections reads, since the journals are built from both. The
    // regions may still be null if no load has supplied them.
    if (journalsConfig_) {
        journalsConfig_->CreateJournalData(regionsConfig_, collectionsConfig_);
    }
    // Until this runs, missionTypes_ still holds the list of the previous load.
    CacheForCurrentLanguage();
}

namespace {

// Every language gets the term, empty where it has none, so that position i of a term's texts is always
// the i-th language of the table.
void AddTermWhereMissing(const std::string& term, const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        // An existing translation is left alone; only a missing one is filled in.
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
        // All languages are compared, not just the current one, so a label that still shows
        // another language's text is found too.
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
    // Avoids the search through all label objects when there is nothing to override.
    if (translations.empty()) {
        return;
    }
    const std::vector<std::string> languages = loc::Localization::GetAllLanguagesCode();
    const std::vector<loc::Localize*> labels = engine::Object::FindObjectsOfType<loc::Localize>(true);
    for (const auto& [term, texts] : translations) {
        AddTermWhereMissing(term, languages);
        // Must run before the new texts are stored: afterwards a label's old text would match no
        // translation and the label would not be refreshed.
        const std::vector<loc::Localize*> showing = LabelsShowingTranslation(term, labels, languages);
        // The shorter list sets the limit. For languages en, de, fr and the texts "Play", "",
        // "Jouer", en and fr change and de keeps its text; a fourth text would be ignored.
        const std::size_t count = std::min(languages.size(), texts.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!texts[i].empty()) {
                loc::Localization::AddTerms(languages[i], {{term, texts[i]}});
            }
        }
        // Refreshed once all languages of the term are stored, so a label cannot pick up a
        // half-updated term.
        for (loc::Localize* label : showing) {
            label->DoLocalize(true);
        }
    }
}

// Selects from the lists already read, so it can be called again after a language change without
// another load.
void TitleDataManager::CacheForCurrentLanguage() { missionTypes_ = localizedMissionTypes_->Get(false); }
