#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Journey/TreasurePlayerTask.h"

// A signed-in player with one region: six landmarks on a line lm1 - lm2 - ... - lm6, 10 apart, and the
// task definitions a test gives. The region progress is the player's own (UserData's section).
class RegionTest : public EconomyTest {
protected:
    std::shared_ptr<RegionConfig> region_;

    std::shared_ptr<RegionPlayerData> Progress(std::vector<std::shared_ptr<TaskData>> tasks, int landmarkCount = 6) {
        std::vector<std::shared_ptr<LandmarkConfig>> landmarks;
        std::vector<std::shared_ptr<ConnectionConfig>> connections;
        for (int i = 1; i <= landmarkCount; ++i) {
            landmarks.push_back(journey_test::Landmark(LandmarkId(i)));
            if (i > 1) {
                connections.push_back(journey_test::Connection(LandmarkId(i - 1), LandmarkId(i), 10));
            }
        }
        region_ = journey_test::Region("r1", std::move(landmarks), std::move(connections), std::move(tasks));
        region_->Link();
        auto progress = std::make_shared<RegionPlayerData>("r1");
        progress->Region = region_;
        User().Regions->regions = {progress};
        User().Regions->activeRegion = "r1";
        User().CurrentRegion = progress;
        return progress;
    }

    static std::string LandmarkId(int i) { return "lm" + std::to_string(i); }

    static std::shared_ptr<TaskData> Def(const std::string& id, const std::string& type,
                                         std::vector<std::string> landmarks) {
        auto task = journey_test::Task(id);
        task->type = type;
        task->landmarks = std::move(landmarks);
        return task;
    }

    // A definition completed from the start has no goal, any other a goal of 5; a held-back one waits on an
    // activate condition that is not met (a date in 2100) and has no special circumstances.
    static void SetCompletedAndHeldBack(TaskData& definition, bool completed, bool heldBack) {
        if (!completed) {
            definition.goal = std::make_shared<TaskCurrentAmountCondition>(5);
        }
        if (heldBack) {
            auto later = std::make_shared<DateCondition>();
            later->date = 4'102'444'800'000;
            definition.activateConditions = {later};
        }
    }

    // An unlocked plain task of a definition, linked by hand.
    std::shared_ptr<PlayerTask> Unlocked(RegionPlayerData& progress, const std::shared_ptr<TaskData>& definition) {
        auto task = std::make_shared<PlayerTask>();
        task->id = definition->id;
        task->Task = definition;
        for (const auto& landmark : definition->landmarks) {
            task->Landmarks.push_back(progress.GetLandmark(landmark));
        }
        progress.unlockedTasks.push_back(task);
        return task;
    }

    static std::shared_ptr<TravelPlayerTask> Travel(const std::string& start, const std::string& end) {
        auto travel = std::make_shared<TravelPlayerTask>();
        travel->id = "travel_" + end;
        travel->startLandmark = start;
        travel->endLandmark = end;
        travel->task->id = travel->id;
        travel->task->type = std::string(TaskData::TravelType);
        return travel;
    }

    void Break(const std::string& landmark, int counter = 1) { region_->GetLandmark(landmark)->brokenCounter = counter; }
};
