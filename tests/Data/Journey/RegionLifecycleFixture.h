#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/RegionFixture.h"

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

    // The tasks announced active, which the backend is told of ("activateTask", with the regions).
    std::vector<std::string> Activations() {
        std::vector<std::string> ids;
        for (const Announcement& heard : Announced().Of("TaskActivated")) {
            ids.push_back(heard.values.front());
        }
        return ids;
    }

    // The parameters of the last analytics event of that name; nullopt when none was sent.
    std::optional<AFData> LastEvent(std::string_view name) {
        const auto events = Announced().Analytics(name);
        return events.empty() ? std::nullopt : std::optional<AFData>(events.back());
    }
};
