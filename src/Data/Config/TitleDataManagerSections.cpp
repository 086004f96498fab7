// The title data's sections that take more than one read: the server record, the mission types by
// language, the regions, the shop and the train units.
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
