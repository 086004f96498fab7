#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/RegionFixture.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"

// A region's life cycle: its progress loaded, tasks unlocked and activated, travels taken and given up.
class RegionLifecycleTest : public RegionTest {
protected:
    // A definition finished once its amount reaches `goal`.
    static std::shared_ptr<TaskData> WithGoal(std::shared_ptr<TaskData> task, int32_t goal) {
        task->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        return task;
    }

    // A travel linked to its own definition, whose goal is the route's distance.
    static std::shared_ptr<TravelPlayerTask> TravelOf(const std::string& start, const std::string& end, int32_t goal) {
        auto travel = Travel(start, end);
        travel->LinkTaskData(travel->task, false);
        travel->SetAmountGoal(goal);
        return travel;
    }

    // Loads the progress from scratch, as sign-in does after reading it.
    void Reload(RegionPlayerData& progress) {
        progress.Region = nullptr;
        progress.Load(region_, User().Collections);
    }

    std::vector<PendingCloudCall> ActivateCalls() {
        std::vector<PendingCloudCall> calls;
        for (const auto& call : CloudCallRecorder::Calls()) {
            if (call.functionName == "activateTask") {
                calls.push_back(call);
            }
        }
        return calls;
    }

    static const sdk::analytics::LoggedEvent* LastEvent(std::string_view name) {
        const auto& events = sdk::analytics::LoggedEvents();
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->name == name) {
                return &*event;
            }
        }
        return nullptr;
    }

    static std::string Text(const sdk::analytics::LoggedEvent& event, const std::string& key) {
        const auto found = event.parameters.find(key);
        return found != event.parameters.end() ? std::get<std::string>(found->second) : "<absent>";
    }
};
