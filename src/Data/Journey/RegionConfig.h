#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Data/Journey/ConnectionConfig.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/TaskAnimationReference.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/Generator.h"
#include "Utilities/IDItem.h"

// One region of the journey: its landmarks, the track between them and its task definitions.
class RegionConfig : public IDItem {
public:
    using TaskPtr = std::shared_ptr<TaskData>;
    using TaskFilter = std::function<bool(const TaskPtr&)>;
    using Route = std::vector<std::shared_ptr<ConnectionConfig>>;

    // The distance of a landmark the route search cannot reach.
    static constexpr int32_t Unreachable = 2147483647;

    TaskAnimationReferences defaultBackgroundAnimationReference;
    std::vector<std::shared_ptr<LandmarkConfig>> landmarks;
    std::vector<std::shared_ptr<ConnectionConfig>> connections;
    std::vector<TaskPtr> tasks;

    TaskPtr GetTask(std::string_view taskId) const;
    std::shared_ptr<LandmarkConfig> GetLandmark(std::string_view landmarkId) const;

    // The region's tasks named by the unlock conditions of `start`, in condition order.
    engine::Generator<TaskPtr> TaskParents(TaskPtr start) const;
    // Depth first up the unlock conditions; a task reached along two paths comes once per path.
    engine::Generator<TaskPtr> AllTaskParents(TaskPtr start, TaskFilter condition = {}) const;

    // The shortest route from `start` to `end` over the connections between the given landmarks.
    Route Dijkstra(const std::vector<std::string>& landmarkIds, std::string_view start, std::string_view end,
                   int32_t& shortestDistance) const;

    // Checks the region for broken configuration (each problem is reported and returned), drops empty
    // entries and tasks listed again from its lists and builds the route graph. Run again after changing the
    // lists.
    std::vector<std::string> Link();

    // The desktop build's rewards for every task of the region.
    void UpdateForWindows();

    static auto SerialMembers() {
        using T = RegionConfig;
        return serial::Members(
            serial::Field("id", &T::id),
            serial::Field("defaultBackgroundAnimationReference", &T::defaultBackgroundAnimationReference),
            serial::Field("landmarks", &T::landmarks), serial::Field("connections", &T::connections),
            serial::Field("tasks", &T::tasks));
    }
    SERIAL_RECORD(RegionConfig);

private:
    void DropDuplicateTasks(const std::string& region, std::vector<std::string>& problems);

    struct Neighbour {
        int32_t connection;
        int32_t node;
    };
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    // The position of each task id's first definition in `tasks`, for the lookups the login repair makes by
    // the thousand. It describes the list as it was at `data`/`size`; a list grown, shrunk or moved since is
    // indexed again before use.
    struct TaskIndex {
        const TaskPtr* data = nullptr;
        std::size_t size = 0;
        std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> positions;
    };
    struct RouteGraph {
        bool built = false;
        std::unordered_map<std::string, int32_t, IdHash, std::equal_to<>> nodes;
        std::vector<std::vector<Neighbour>> neighbours;
    };
    // Working memory of the route search, kept between queries so that a query allocates only its result.
    struct RouteSearch {
        std::vector<int32_t> entryOfNode;
        std::vector<int32_t> nodeOfEntry;
        std::vector<int64_t> distance;
        std::vector<int32_t> viaConnection;
        std::vector<int32_t> viaEntry;
        std::vector<bool> finished;
    };

    void IndexTasks() const;
    engine::Generator<TaskPtr> AllTaskParentsOnPath(TaskPtr start, TaskFilter condition,
                                                    std::vector<const TaskData*>& path) const;
    void BuildRouteGraph() const;
    int32_t FindNode(std::string_view landmarkId) const;
    void PrepareRouteSearch(const std::vector<std::string>& landmarkIds, std::string_view start) const;
    void RunRouteSearch(std::size_t maxSteps) const;
    Route TraceRoute(int32_t endEntry) const;

    mutable TaskIndex taskIndex_;
    mutable RouteGraph graph_;
    mutable RouteSearch search_;
};
