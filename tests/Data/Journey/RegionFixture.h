#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Journey/TreasurePlayerTask.h"

// A signed-in player with one region: six landmarks on a line lm1 - lm2 - ... - lm6, 10 apart, and the
// task definitions a test gives. The region progress is the player's own (UserData's section). The helpers
// are compiled once, beside the model's test world, not in every journey test.
class RegionTest : public EconomyTest {
protected:
    std::shared_ptr<RegionConfig> region_;

    std::shared_ptr<RegionPlayerData> Progress(std::vector<std::shared_ptr<TaskData>> tasks, int landmarkCount = 6);

    // An amount goal; a date still ahead, which blocks a task until then and has no special circumstances.
    static std::shared_ptr<Condition> Amount(int32_t amount);
    static std::shared_ptr<Condition> NotBefore(int64_t date);

    static std::string LandmarkId(int i) { return "lm" + std::to_string(i); }

    static std::shared_ptr<TaskData> Def(const std::string& id, const std::string& type,
                                         std::vector<std::string> landmarks);

    // A definition completed from the start has no goal, any other a goal of 5; a held-back one waits on an
    // activate condition that is not met (a date in 2100) and has no special circumstances.
    static void SetCompletedAndHeldBack(TaskData& definition, bool completed, bool heldBack);

    // An unlocked plain task of a definition, linked by hand.
    std::shared_ptr<PlayerTask> Unlocked(RegionPlayerData& progress, const std::shared_ptr<TaskData>& definition);

    static std::shared_ptr<TravelPlayerTask> Travel(const std::string& start, const std::string& end);

    void Break(const std::string& landmark, int counter = 1);
};
