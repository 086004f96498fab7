/*
 * Moves a treasure chest from landmark to landmark: ChangeLandmark places and fills it, and
 * OnLevelWon pays it out, empties it and has the region place chests again. Once linked, the
 * chest's place is kept in the definition's landmark list; the `landmark` field only carries a
 * saved value until LinkTaskData hands it over.
 */
#include "Data/Journey/TreasurePlayerTask.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TreasuresConfig.h"
#include "Data/ServerClock.h"
#include "Platform/Json/RecordCodec.h"

std::string TreasurePlayerTask::SavedLandmark() const {
    if (Task == nullptr) {
        return landmark;
    }
    return Task->landmarks.empty() ? std::string() : Task->landmarks.front();
}

void TreasurePlayerTask::LinkTaskData(std::shared_ptr<TaskData> taskData, bool created) {
    PlayerTask::LinkTaskData(std::move(taskData), false);
    if (Task != nullptr) {
        if (created) {
            // The definition is shared and may still hold an earlier landmark, which a new chest
            // must not take over.
            Task->landmarks.clear();
        } else if (!landmark.empty()) {
            Task->landmarks = {landmark};
        }
    }
    landmark.clear();
}

void TreasurePlayerTask::SetNewRewards(engine::SeededRandom& rng) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& treasures = titleData != nullptr ? titleData->Treasures() : nullptr;
    rewards = treasures != nullptr ? treasures->GetContents(TreasuresConfig::Default, rng) : ResourceList();
}

bool TreasurePlayerTask::ChangeLandmark(const std::string& lm, engine::SeededRandom& rng) {
    if (Task != nullptr) {
        Task->landmarks = {lm};
    }
    const auto region = RegionPlayerData();
    Landmarks = {region != nullptr ? region->GetLandmark(lm) : nullptr};
    // A chest taken off the map returns before the draw, so its rewards stay as they were.
    if (lm.empty()) {
        return false;
    }
    SetNewRewards(rng);
    return true;
}

ResourceList TreasurePlayerTask::OnLevelWon() {
    ResourceList won = PlayerTask::OnLevelWon();
    won.push_back(Resource::Make(ResType::Chest, 1, std::string(ChestID)));
    if (rewards.empty()) {
        engine::SeededRandom rng(static_cast<int32_t>(ServerClock::Now()));
        SetNewRewards(rng);
    }
    for (const auto& reward : rewards) {
        if (reward != nullptr) {
            won.push_back(reward);
        }
    }
    const auto region = RegionPlayerData();
    if (region != nullptr) {
        // SavedLandmark reads the definition, so the landmark has to be retired before the list is
        // cleared below.
        region->RetireTreasureChestAtLandmark(SavedLandmark());
    }
    if (Task != nullptr) {
        Task->landmarks.clear();
    }
    rewards.clear();
    landmark.clear();
    if (region != nullptr) {
        // Spawning comes last: contents drawn for a newly placed chest would otherwise be wiped by
        // the clearing above.
        region->SpawnTreasureChestTasks();
    }
    return won;
}

SERIAL_DEFINE(TreasurePlayerTask)
