/*
 * Matches the player's saved region progress with the configured regions and answers lookups
 * across it. Load comes first: it hands each configured region its progress, adds progress where
 * none was saved and settles activeRegion. The lookups then walk the regions in list order, pass
 * over entries without a linked configuration and return the first match, so before Load they find
 * nothing unless a region was linked some other way.
 */
#include "Data/Journey/RegionsPlayerData.h"

#include <algorithm>

#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

namespace {

bool IsLoaded(const RegionsPlayerData::RegionPtr& region) { return region != nullptr && region->Region != nullptr; }

}  // namespace

RegionsPlayerData::RegionPtr RegionsPlayerData::Load(const std::shared_ptr<RegionsConfig>& regionConfig,
                                                     const std::shared_ptr<CollectionsPlayerData>& collectionsPlayerData) {
    // Returning here also protects the steps below: front() needs an entry, and the fallback at
    // the end needs a region that the loop has loaded.
    if (regionConfig == nullptr || regionConfig->regions.empty()) {
        LVDebug::Verify(false, LogTag::Tasks, "No region is configured: the region progress is not loaded");
        return nullptr;
    }
    if (activeRegion.empty()) {
        activeRegion = regionConfig->regions.front()->id;
    }
    RegionPtr current;
    for (const auto& config : regionConfig->regions) {
        // FindRegion ignores whether a region is loaded, because saved progress has no
        // configuration yet at this point. New progress goes behind the saved entries, so list
        // order can differ from configuration order.
        auto progress = FindRegion(config->id);
        if (progress == nullptr) {
            progress = std::make_shared<RegionPlayerData>(config->id);
            regions.push_back(progress);
        }
        progress->Load(config, collectionsPlayerData);
        if (current == nullptr && progress->id == activeRegion) {
            current = progress;
        }
    }
    // Saved progress of a region no longer configured stays unloaded and cannot be played in.
    if (current == nullptr) {
        // With saved progress for "b" and only "a" configured, the list becomes b, a: b has no
        // configuration and is skipped, a is returned and activeRegion changes from "b" to "a".
        current = *std::find_if(regions.begin(), regions.end(), IsLoaded);
        activeRegion = current->id;
    }
    return current;
}

RegionsPlayerData::RegionPtr RegionsPlayerData::FindRegion(std::string_view regionId) const {
    const auto found = std::find_if(regions.begin(), regions.end(),
                                    [regionId](const RegionPtr& region) { return region != nullptr && region->id == regionId; });
    return found != regions.end() ? *found : nullptr;
}

RegionsPlayerData::RegionPtr RegionsPlayerData::GetForTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        // Asks the configuration, so a task counts even when the player has no record of it;
        // GetPlayerTask below asks the progress instead.
        if (IsLoaded(region) && region->Region->GetTask(taskId) != nullptr) {
            return region;
        }
    }
    return nullptr;
}

RegionsPlayerData::RegionPtr RegionsPlayerData::GetForQuest(std::string_view questId) const {
    for (const auto& region : regions) {
        if (!IsLoaded(region)) {
            continue;
        }
        const auto& tasks = region->Region->tasks;
        if (std::any_of(tasks.begin(), tasks.end(), [questId](const auto& task) { return task->questTaskId == questId; })) {
            return region;
        }
    }
    return nullptr;
}

std::shared_ptr<PlayerTask> RegionsPlayerData::GetPlayerTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (!IsLoaded(region)) {
            continue;
        }
        if (auto task = region->GetPlayerTask(taskId)) {
            return task;
        }
    }
    return nullptr;
}

bool RegionsPlayerData::IsPlayerTaskCompleted(std::string_view taskId) const {
    return std::any_of(regions.begin(), regions.end(),
                       [taskId](const RegionPtr& region) { return IsLoaded(region) && region->HasCompletedTask(taskId); });
}

std::string RegionsPlayerData::GetJson(bool /*markNotDirty*/) const { return serial::ToText(*this, serial::Mode::Sparse); }

SERIAL_DEFINE(RegionsPlayerData)
