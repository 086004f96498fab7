/*
 * Picks at most one unlocked, unseen feature that the coming level can really use, and marks it
 * seen in the player's data. Introduce() walks the catalogue and asks LevelCanUse() last for each
 * candidate. Since a successful call changes that data, it is not a plain query to repeat freely.
 */
#include "LevelStartFeatures.h"

#include <algorithm>
#include <memory>

#include "Data/Config/HintsConfig.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/UserData.h"

namespace {

// A hint's feature is of use where the level offers the hint and the player can pay its price now; a feature
// that unlocks no hint is of use anywhere.
bool LevelCanUse(PlayerTask& task, const std::string& featureId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Without title data nothing counts as usable, so no feature is marked seen on a guess.
    if (titleData == nullptr) {
        return false;
    }
    const auto& hints = titleData->HintsConfig();
    const auto hint = std::find_if(hints.begin(), hints.end(), [&featureId](const auto& entry) {
        return entry.second != nullptr && entry.second->featureId == featureId;
    });
    if (hint == hints.end()) {
        return true;
    }
    const std::shared_ptr<LevelData> level = task.FindCurrentLevelData();
    const auto missionType = level != nullptr ? titleData->GetMissionType(level->MissionType) : nullptr;
    if (missionType == nullptr ||
        std::find(missionType->hints.begin(), missionType->hints.end(), hint->first) == missionType->hints.end()) {
        return false;
    }
    // A hint without an active price counts as unusable, just like one the player cannot afford.
    const ResourcePtr price = hint->second->GetActivePrice();
    return price != nullptr && price->CanPay();
}

}  // namespace

std::vector<std::string> LevelStartFeatures::Introduce(PlayerTask& task) {
    const auto& features = UserData::Instance().Features;
    if (features == nullptr || (task.levelState != nullptr && !task.levelState->wordsMade.empty())) {
        return {};
    }
    for (const auto& item : UnlockedFeatures::EnumFeatureItems()) {
        const std::string& id = item->ItemId;
        // A feature that fails only the last test is not marked, so it stays available for a later
        // level.
        if (FeatureID::LevelIntroductionFeatures.contains(id) && UnlockedFeatures::IsUnlockedAndNotSeen(id) &&
            LevelCanUse(task, id)) {
            features->SetSeen(id);
            return {id};
        }
    }
    return {};
}
