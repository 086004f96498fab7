/*
 * Builds the small world the journey tests run in: a region of landmarks on a line, its progress
 * installed as the signed-in player's, and tasks and conditions made by hand. The usual order is
 * Def for the definitions, Progress to build region_ from them, then Unlocked to list tasks; Break
 * also needs the region that Progress makes.
 */
#include "Data/Journey/RegionFixture.h"

#include <utility>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TaskData.h"

// With a count of 3 this makes lm1, lm2, lm3 and two connections of 10, so lm1 to lm3 is 20 long.
std::shared_ptr<RegionPlayerData> RegionTest::Progress(std::vector<std::shared_ptr<TaskData>> tasks,
                                                       int landmarkCount) {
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
    // Set by hand instead of through Load, so a test decides itself when loading happens.
    progress->Region = region_;
    // The section and CurrentRegion share one object, so changes a test makes are seen through
    // both.
    User().Regions->regions = {progress};
    User().Regions->activeRegion = "r1";
    User().CurrentRegion = progress;
    return progress;
}

std::shared_ptr<Condition> RegionTest::Amount(int32_t amount) {
    return std::make_shared<TaskCurrentAmountCondition>(amount);
}

std::shared_ptr<Condition> RegionTest::NotBefore(int64_t date) {
    auto condition = std::make_shared<DateCondition>();
    condition->date = date;
    return condition;
}

std::shared_ptr<TaskData> RegionTest::Def(const std::string& id, const std::string& type,
                                          std::vector<std::string> landmarks) {
    auto task = journey_test::Task(id);
    task->type = type;
    task->landmarks = std::move(landmarks);
    return task;
}

// Nothing is cleared: a completed definition keeps the goal it came with, so it has to be passed
// without one.
void RegionTest::SetCompletedAndHeldBack(TaskData& definition, bool completed, bool heldBack) {
    if (!completed) {
        definition.goal = std::make_shared<TaskCurrentAmountCondition>(5);
    }
    if (heldBack) {
        auto later = std::make_shared<DateCondition>();
        later->date = 4'102'444'800'000;
        definition.activateConditions = {later};
    }
}

std::shared_ptr<PlayerTask> RegionTest::Unlocked(RegionPlayerData& progress,
                                                 const std::shared_ptr<TaskData>& definition) {
    auto task = std::make_shared<PlayerTask>();
    task->id = definition->id;
    task->Task = definition;
    // One entry is added per id, so positions match the definition's list.
    for (const auto& landmark : definition->landmarks) {
        task->Landmarks.push_back(progress.GetLandmark(landmark));
    }
    progress.unlockedTasks.push_back(task);
    return task;
}

std::shared_ptr<TravelPlayerTask> RegionTest::Travel(const std::string& start, const std::string& end) {
    auto travel = std::make_shared<TravelPlayerTask>();
    // Built from the end alone, so two travels to one landmark share an id.
    travel->id = "travel_" + end;
    travel->startLandmark = start;
    travel->endLandmark = end;
    travel->task->id = travel->id;
    travel->task->type = std::string(TaskData::TravelType);
    return travel;
}

void RegionTest::Break(const std::string& landmark, int counter) {
    // The landmark has to be in the region, as the result is used unchecked.
    region_->GetLandmark(landmark)->brokenCounter = counter;
}
