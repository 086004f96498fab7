/*
 * Answers questions about a map landmark: the keys for its texts and unlock item, the main
 * landmark behind a junction, and its broken state. Keys are built from the landmark id by static
 * helpers, so callers holding only an id get the same strings as the members. The broken counter
 * and breaking task change together through the reset, increment and decrement methods, and
 * GetBrokenText reads both to choose a message.
 */
#include "Data/Journey/LandmarkConfig.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Strings.h"

namespace {

void DropIfEmpty(std::optional<std::vector<std::string>>& tiles) {
    if (tiles.has_value() && tiles->empty()) {
        tiles.reset();
    }
}

std::string Translate(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(""); }

}  // namespace

bool LandmarkConfig::IsJunction() const {
    // Either sign is enough: a configured junction target, or "junction" in the id in upper or
    // lower case.
    return !junction.empty() || Strings::ToLowercase(id).find("junction") != std::string::npos;
}

std::string LandmarkConfig::GetCatalogID(std::string_view landmarkId) {
    // The same key looks up the unlocked feature and the reward on the XP road, so changing its
    // form affects both. The id "lm3" gives "landmark_lm3".
    return std::string("landmark_").append(landmarkId);
}

bool LandmarkConfig::IsUnlockedByFeature(std::string_view landmarkId) {
    return UnlockedFeatures::IsUnlocked(GetCatalogID(landmarkId));
}

int32_t LandmarkConfig::UnlocksAtVizurLevel() const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& road = titleData != nullptr ? titleData->VizurXPConfig() : nullptr;
    const auto level = road != nullptr ? road->LevelWithRewardID(GetCatalogID(id)) : nullptr;
    return level != nullptr ? level->ForReachingLevel : 0;
}

std::string LandmarkConfig::GetTileName(std::string_view landmarkId) {
    return std::string("tileName_").append(landmarkId);
}

std::string LandmarkConfig::GetTitleLocalizationTerm(std::string_view landmarkId) {
    return "Landmarks/" + GetTileName(landmarkId);
}

std::string LandmarkConfig::GetTravelLocalizationTerm(std::string_view landmarkId) {
    return std::string("Tasks/taskTitle_travel_").append(landmarkId);
}

std::string LandmarkConfig::GetMainID(const RegionConfig* region) const {
    if (!IsJunction() || region == nullptr) {
        return id;
    }
    const auto main = region->GetLandmark(junction);
    // When the main landmark cannot be found or has no id, the junction stands for itself, so
    // callers still get an id to build keys from.
    return main != nullptr && !main->id.empty() ? main->id : id;
}

void LandmarkConfig::ResetBrokenCounter() {
    // Starts from the configured count, so a landmark can be broken from the outset without a
    // breaking task; readers of breakingTask must expect null.
    brokenCounter = brokenCount;
    breakingTask.reset();
}

void LandmarkConfig::IncBrokenCounter(const std::shared_ptr<TaskData>& task) {
    ++brokenCounter;
    // The first task to break the landmark keeps its place and supplies the message; later ones
    // only raise the count.
    if (breakingTask == nullptr) {
        breakingTask = task;
    }
}

void LandmarkConfig::DecBrokenCounter() {
    --brokenCounter;
    // The breaking task is held until the last break is repaired, so the message stays the same
    // while any remain.
    if (brokenCounter <= 0) {
        breakingTask.reset();
    }
}

std::shared_ptr<TaskAnimationReference> LandmarkConfig::DefaultBackgroundAnimation() const {
    auto reference = std::make_shared<TaskAnimationReference>();
    reference->tileId = tileId;
    reference->backgroundAnimation = "default";
    reference->cutsceneId = "BackgroundLoops";
    return reference;
}

void LandmarkConfig::PrepareForSerialization() {
    DropIfEmpty(topConnectionTiles);
    DropIfEmpty(bottomConnectionTiles);
}

std::string LandmarkConfig::GetNameText(const RegionConfig* region) const {
    const auto title = loc::Localization::GetTranslation(GetTitleLocalizationTerm(GetMainID(region)));
    return Strings::ReplaceAll(title.value_or(""), "<br>", " ");
}

std::string LandmarkConfig::GetBrokenText(const RegionConfig* /*region*/, const RegionPlayerData* playerRegion) const {
    const int32_t fixing = playerRegion != nullptr ? playerRegion->GetNumberOfTaskFixingLandmark(id) : 0;
    // One repairing task against a counter of 2 gives "broken_nofix"; two give "broken".
    const std::string state = fixing < brokenCounter ? "broken_nofix" : "broken";
    const std::string breakingId = breakingTask != nullptr ? breakingTask->id : std::string();
    // Terms run from most to least specific. A missing translation comes back as an empty string,
    // which moves the search on to the next term.
    for (const std::string& term : {"Tasks/taskTitle_" + breakingId + "_" + state,
                                    "Landmarks/" + GetTileName(id) + "_" + state, "Landmarks/tileName_" + state}) {
        if (std::string text = Translate(term); !text.empty()) {
            return text;
        }
    }
    // Last resort, used when none of the three terms has a text; the result is empty if this one
    // has none either.
    return Translate("Tasks/taskTitle_obstructed");
}

SERIAL_DEFINE(LandmarkConfig)
