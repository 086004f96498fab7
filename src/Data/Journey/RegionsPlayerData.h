#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsConfig.h"
#include "Platform/Json/Record.h"

class CollectionsPlayerData;

// The saved section "regionsData" (save-mask bit 4): the player's progress in every region.
class RegionsPlayerData {
public:
    using RegionPtr = std::shared_ptr<RegionPlayerData>;

    // A repair marker kept and written back; nothing on the device reads or sets it.
    bool fixedCollectionLevelStatusBug = false;
    std::string activeRegion;
    std::vector<RegionPtr> regions;

    // Loads the progress of every configured region (new progress for a region the player has not been to)
    // and returns the current one: the active region's, else the first loaded one, which becomes the active
    // region. Without a configured region nothing can be played: that is reported, the section stays as it
    // is and the answer is nullptr.
    RegionPtr Load(const std::shared_ptr<RegionsConfig>& regionConfig,
                   const std::shared_ptr<CollectionsPlayerData>& collectionsPlayerData);

    // The first loaded region progress whose configuration defines the task, or nullptr. Saved progress of a
    // region that is no longer configured has no configuration and is skipped by every lookup.
    RegionPtr GetForTask(std::string_view taskId) const;
    // The first loaded region progress whose configuration holds a definition of that quest, or nullptr.
    RegionPtr GetForQuest(std::string_view questId) const;
    std::shared_ptr<PlayerTask> GetPlayerTask(std::string_view taskId) const;
    bool IsPlayerTaskCompleted(std::string_view taskId) const;

    // The whole section as sparse JSON. The section keeps no dirty flag: every call that changes task progress
    // names the regions bit itself, so the argument changes nothing.
    std::string GetJson(bool markNotDirty) const;

    static auto SerialMembers() {
        using T = RegionsPlayerData;
        return serial::Members(serial::Field("fixedCollectionLevelStatusBug", &T::fixedCollectionLevelStatusBug),
                               serial::Field("activeRegion", &T::activeRegion), serial::Field("regions", &T::regions));
    }
    SERIAL_RECORD(RegionsPlayerData);

private:
    RegionPtr FindRegion(std::string_view regionId) const;
};
