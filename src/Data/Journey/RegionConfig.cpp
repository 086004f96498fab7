/*
 * Looks up a region's tasks and landmarks by id, walks its tasks up their unlock conditions and
 * finds shortest routes over its connections. Link cleans the lists first and then builds the
 * route graph; a route query made without it builds the graph itself. Dijkstra then runs in stages
 * that share the search memory: PrepareRouteSearch sets it up, RunRouteSearch fills in distances
 * and predecessors, and TraceRoute reads them back into a route. The task index, graph and search
 * memory are mutable and written by const methods, so calls from several threads on one region
 * need outside locking.
 */
#include "Data/Journey/RegionConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// Held in 64 bits so that sums of distances are compared with it before anything is narrowed to
// the 32-bit result.
constexpr int64_t kUnreached = RegionConfig::Unreachable;

// A linear scan that passes over null entries and returns the first match, so of two items with
// one id the later is never found here.
template <class T>
std::shared_ptr<T> FirstWithId(const std::vector<std::shared_ptr<T>>& items, std::string_view id) {
    for (const auto& item : items) {
        if (item != nullptr && item->id == id) {
            return item;
        }
    }
    return nullptr;
}

// Returns how many null entries were removed; the remaining ones keep their order.
template <class T>
std::size_t DropEmptyEntries(std::vector<std::shared_ptr<T>>& items) {
    return std::erase(items, nullptr);
}

// Logs before it stores, because the text is moved into the list and is no longer usable
// afterwards.
void Report(std::vector<std::string>& problems, std::string problem) {
    LVDebug::Verify(false, LogTag::TitleData, problem);
    problems.push_back(std::move(problem));
}

}  // namespace

// A task listed again is left out, the first definition kept: two tasks of one id would both be shown and
// played while the player's data can only record one of them. The log names them, once per region.
void RegionConfig::DropDuplicateTasks(const std::string& region, std::vector<std::string>& problems) {
    // Holds copies of the ids, since the task a view would point into may be destroyed while the
    // list is being compacted.
    std::unordered_set<std::string> taskIds;
    std::vector<std::string> dropped;
    // Reads each task's id without a null check, so Link must have dropped the empty entries
    // before. For ids a, b, a the third insert fails and only that entry goes.
    std::erase_if(tasks, [&](const TaskPtr& task) {
        if (taskIds.insert(task->id).second) {
            return false;
        }
        Report(problems, "Region " + region + " lists task " + Strings::Quoted(task->id) + " twice");
        dropped.push_back(Strings::Quoted(task->id));
        return true;
    });
    if (!dropped.empty()) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Region {} lists {} task(s) again; only the first of each is "
                                                         "kept: {}",
                                                         region, dropped.size(), fmt::join(dropped, ", ")));
    }
}

// The index answers what it knows, checked against the list; a definition it does not know, or one replaced
// in place since, is looked for in the list itself, so the answer is always the list's first match.
RegionConfig::TaskPtr RegionConfig::GetTask(std::string_view taskId) const {
    // The index holds positions, so a list with another address or length makes all of them
    // doubtful. An entry replaced in place changes neither, which is why the id at the found
    // position is compared again below.
    if (taskIndex_.data != tasks.data() || taskIndex_.size != tasks.size()) {
        IndexTasks();
    }
    if (const auto found = taskIndex_.positions.find(taskId); found != taskIndex_.positions.end()) {
        const TaskPtr& task = tasks[found->second];
        if (task != nullptr && task->id == taskId) {
            return task;
        }
    }
    auto task = FirstWithId(tasks, taskId);
    // Reaching this with a match means the index is out of date, so it is rebuilt for the next
    // lookup. An unknown id leaves the index alone and costs a full scan on each call.
    if (task != nullptr) {
        IndexTasks();
    }
    return task;
}

void RegionConfig::IndexTasks() const {
    taskIndex_.data = tasks.data();
    taskIndex_.size = tasks.size();
    taskIndex_.positions.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i] != nullptr) {
            // try_emplace does not overwrite, so a repeated id keeps its first position: a, b, a
            // gives a at 0 and b at 1.
            taskIndex_.positions.try_emplace(tasks[i]->id, i);
        }
    }
}

std::shared_ptr<LandmarkConfig> RegionConfig::GetLandmark(std::string_view landmarkId) const {
    return FirstWithId(landmarks, landmarkId);
}

// The generator holds its own shared pointer to the start task, which keeps the conditions alive
// while the caller walks them. Conditions that are null, carry no task id or name a task the
// region does not have are passed over.
engine::Generator<RegionConfig::TaskPtr> RegionConfig::TaskParents(TaskPtr start) const {
    if (start == nullptr) {
        co_return;
    }
    for (const auto& condition : start->unlockConditions) {
        const auto parentId = condition != nullptr ? condition->TaskID() : std::nullopt;
        if (!parentId.has_value()) {
            continue;
        }
        if (auto parent = GetTask(*parentId)) {
            co_yield parent;
        }
    }
}

engine::Generator<RegionConfig::TaskPtr> RegionConfig::AllTaskParents(TaskPtr start, TaskFilter condition) const {
    // Lives in this outer generator because all nested walks refer to the same path; it must
    // outlast them.
    std::vector<const TaskData*> path;
    for (auto parent : AllTaskParentsOnPath(std::move(start), std::move(condition), path)) {
        co_yield parent;
    }
}

// Unlock conditions that loop back to a task already on the current path would walk forever; such a
// parent is yielded but not walked through again.
engine::Generator<RegionConfig::TaskPtr> RegionConfig::AllTaskParentsOnPath(TaskPtr start, TaskFilter condition,
                                                                            std::vector<const TaskData*>& path) const {
    // The path holds the tasks from the start down to the one being walked now, not everything
    // visited. That is what lets a task reached along two branches come twice.
    path.push_back(start.get());
    for (auto parent : TaskParents(start)) {
        // A parent the filter rejects also hides its ancestors on this branch, since the walk does
        // not pass through it. An empty filter accepts all parents.
        if (condition && !condition(parent)) {
            continue;
        }
        co_yield parent;
        // If A needs B and B needs A, a walk from A yields B, then A, and stops there because A is
        // already on the path.
        if (std::find(path.begin(), path.end(), parent.get()) != path.end()) {
            continue;
        }
        for (auto ancestor : AllTaskParentsOnPath(parent, condition, path)) {
            co_yield ancestor;
        }
    }
    // Takes this task off again so that a sibling branch may still walk through it.
    path.pop_back();
}

// The distance tells empty routes apart: 0 when start and end are equal or one of them is empty,
// Unreachable when the search found no way. The given landmarks limit the search, apart from the
// start, which is admitted even if not listed.
RegionConfig::Route RegionConfig::Dijkstra(const std::vector<std::string>& landmarkIds, std::string_view start,
                                           std::string_view end, int32_t& shortestDistance) const {
    shortestDistance = 0;
    if (start.empty()) {
        LVDebug::Verify(false, LogTag::Map2D, "'start' is empty (while trying to go to " + Strings::Quoted(end) + ")");
        return {};
    }
    if (end.empty()) {
        LVDebug::Verify(false, LogTag::Map2D,
                        "'end' is empty (while trying to go from " + Strings::Quoted(start) + ")");
        return {};
    }
    if (start == end) {
        return {};
    }
    // The graph is not rebuilt when the lists change later; Link has to run again, because the
    // graph refers to connections by position. Distances are read from the connections during the
    // search and need no rebuild.
    if (!graph_.built) {
        BuildRouteGraph();
    }
    PrepareRouteSearch(landmarkIds, start);
    RunRouteSearch(landmarkIds.size());
    const int32_t endNode = FindNode(end);
    const int32_t endEntry = endNode >= 0 ? search_.entryOfNode[static_cast<std::size_t>(endNode)] : -1;
    // An end outside the searched landmarks cannot be reached either.
    const int64_t distance = endEntry >= 0 ? search_.distance[static_cast<std::size_t>(endEntry)] : kUnreached;
    // Negative connections can push the total below the 32-bit range, so both ends are clamped
    // before the cast.
    shortestDistance =
        static_cast<int32_t>(std::clamp<int64_t>(distance, std::numeric_limits<int32_t>::min(), kUnreached));
    return distance < kUnreached ? TraceRoute(endEntry) : Route{};
}

void RegionConfig::BuildRouteGraph() const {
    graph_ = RouteGraph{};
    // Node numbers are handed out in order of first appearance, and each new node gets its
    // neighbour list at the same moment, so a node's number is also its position in the neighbour
    // lists.
    auto addNode = [this](const std::string& landmarkId) {
        const auto [it, added] = graph_.nodes.try_emplace(landmarkId, static_cast<int32_t>(graph_.nodes.size()));
        if (added) {
            graph_.neighbours.emplace_back();
        }
        return it->second;
    };
    for (const auto& landmark : landmarks) {
        if (landmark != nullptr && !landmark->id.empty()) {
            addNode(landmark->id);
        }
    }
    for (std::size_t index = 0; index < connections.size(); ++index) {
        const auto& connection = connections[index];
        // Connections that are null, lack an end or lead back to their own start are left out, but
        // the index still counts them, so it stays the position in the connections list.
        if (connection == nullptr || connection->start.empty() || connection->end.empty() ||
            connection->start == connection->end) {
            continue;
        }
        const int32_t from = addNode(connection->start);
        const int32_t to = addNode(connection->end);
        const auto connectionIndex = static_cast<int32_t>(index);
        // Entered at both ends, because track can be travelled in either direction.
        graph_.neighbours[static_cast<std::size_t>(from)].push_back({connectionIndex, to});
        graph_.neighbours[static_cast<std::size_t>(to)].push_back({connectionIndex, from});
    }
    graph_.built = true;
}

int32_t RegionConfig::FindNode(std::string_view landmarkId) const {
    const auto it = graph_.nodes.find(landmarkId);
    return it != graph_.nodes.end() ? it->second : -1;
}

// Each searched landmark gets one entry, in list order, duplicates once; the start is added when the list
// lacks it. Landmarks without any track can never be reached, so they need no entry.
void RegionConfig::PrepareRouteSearch(const std::vector<std::string>& landmarkIds, std::string_view start) const {
    RouteSearch& search = search_;
    // Nodes number the whole graph, entries only the landmarks of this query; -1 marks a node
    // outside the query. Assigning instead of creating new vectors reuses the memory of earlier
    // queries.
    search.entryOfNode.assign(graph_.nodes.size(), -1);
    search.nodeOfEntry.clear();
    auto addEntry = [&search](int32_t node) {
        search.entryOfNode[static_cast<std::size_t>(node)] = static_cast<int32_t>(search.nodeOfEntry.size());
        search.nodeOfEntry.push_back(node);
    };
    for (const std::string& landmarkId : landmarkIds) {
        const int32_t node = FindNode(landmarkId);
        if (node >= 0 && search.entryOfNode[static_cast<std::size_t>(node)] < 0) {
            addEntry(node);
        }
    }
    const int32_t startNode = FindNode(start);
    if (startNode >= 0 && search.entryOfNode[static_cast<std::size_t>(startNode)] < 0) {
        addEntry(startNode);
    }
    const std::size_t count = search.nodeOfEntry.size();
    search.distance.assign(count, kUnreached);
    search.viaConnection.assign(count, -1);
    search.viaEntry.assign(count, -1);
    search.finished.assign(count, false);
    // With a start the graph does not know, no entry has distance 0 and the search ends at its
    // first step.
    if (startNode >= 0) {
        search.distance[static_cast<std::size_t>(search.entryOfNode[static_cast<std::size_t>(startNode)])] = 0;
    }
}

// Each step finishes the nearest open entry. As many steps as listed landmarks are enough even
// when the start was added on top: the one entry then left open has already been offered a
// distance by all the others.
void RegionConfig::RunRouteSearch(std::size_t maxSteps) const {
    RouteSearch& search = search_;
    for (std::size_t step = 0; step < maxSteps; ++step) {
        int32_t current = -1;
        for (std::size_t entry = 0; entry < search.distance.size(); ++entry) {
            // The strict comparison lets the earlier entry win a tie, so equal distances are
            // resolved the same way each time.
            if (!search.finished[entry] && search.distance[entry] < kUnreached &&
                (current < 0 || search.distance[entry] < search.distance[static_cast<std::size_t>(current)])) {
                current = static_cast<int32_t>(entry);
            }
        }
        if (current < 0) {
            return;
        }
        const auto currentIndex = static_cast<std::size_t>(current);
        search.finished[currentIndex] = true;
        const auto node = static_cast<std::size_t>(search.nodeOfEntry[currentIndex]);
        for (const Neighbour& neighbour : graph_.neighbours[node]) {
            const int32_t next = search.entryOfNode[static_cast<std::size_t>(neighbour.node)];
            if (next < 0 || search.finished[static_cast<std::size_t>(next)]) {
                continue;
            }
            const auto nextIndex = static_cast<std::size_t>(next);
            const int64_t candidate =
                search.distance[currentIndex] + connections[static_cast<std::size_t>(neighbour.connection)]->distance;
            // With A-B 5, B-C 3 and A-C 10, C first gets 10 from A and then 8 through B, which
            // replaces its predecessor. An equally long later way does not replace the first.
            if (candidate < search.distance[nextIndex]) {
                search.distance[nextIndex] = candidate;
                search.viaConnection[nextIndex] = neighbour.connection;
                search.viaEntry[nextIndex] = current;
            }
        }
    }
}

// Walks back from the end twice: once to size the route, so that it is allocated exactly once, then to fill
// it from the back. The walk is bounded by the landmark count, whatever the predecessors say.
RegionConfig::Route RegionConfig::TraceRoute(int32_t endEntry) const {
    const std::size_t maxLength = search_.nodeOfEntry.size();
    auto walkBack = [this, endEntry, maxLength](auto&& visit) {
        std::size_t steps = 0;
        for (int32_t entry = endEntry; entry >= 0 && steps < maxLength; ++steps) {
            const auto index = static_cast<std::size_t>(entry);
            // The start has no incoming connection, which ends the walk.
            if (search_.viaConnection[index] < 0) {
                break;
            }
            visit(steps, search_.viaConnection[index]);
            entry = search_.viaEntry[index];
        }
        return steps;
    };
    const std::size_t length = walkBack([](std::size_t, int32_t) {});
    Route route(length);
    walkBack([&](std::size_t step, int32_t connection) {
        // Step 0 is the connection into the end, so it belongs in the last place: for A-B, B-C the
        // walk meets B-C first and writes it to position 1.
        route[length - 1 - step] = connections[static_cast<std::size_t>(connection)];
    });
    return route;
}

void RegionConfig::UpdateForWindows() {
    // Null entries are skipped, so this also works on a region not yet linked.
    for (const auto& task : tasks) {
        if (task != nullptr) {
            task->UpdateForWindows();
        }
    }
}

std::vector<std::string> RegionConfig::Link() {
    std::vector<std::string> problems;
    const std::string region = Strings::Quoted(id);
    // Has to come first: the checks below use the entries without testing for null.
    if (const std::size_t dropped =
            DropEmptyEntries(landmarks) + DropEmptyEntries(connections) + DropEmptyEntries(tasks)) {
        Report(problems, "Region " + region + " has " + std::to_string(dropped) + " empty entries");
    }
    if (landmarks.empty()) {
        Report(problems, "Region " + region + " has no landmarks");
    }
    // The views point into the landmarks' own ids, so the landmark list must stay unchanged until
    // the connections are checked.
    std::unordered_set<std::string_view> landmarkIds;
    for (const auto& landmark : landmarks) {
        if (!landmarkIds.insert(landmark->id).second) {
            Report(problems, "Region " + region + " lists landmark " + Strings::Quoted(landmark->id) + " twice");
        }
    }
    DropDuplicateTasks(region, problems);
    for (const auto& connection : connections) {
        const std::string link = Strings::Quoted(connection->start) + " - " + Strings::Quoted(connection->end);
        if (!landmarkIds.contains(connection->start) || !landmarkIds.contains(connection->end)) {
            // Reported only. The connection stays in the list and the graph gives the unknown end
            // a node of its own.
            Report(problems, "Region " + region + ": connection " + link + " names an unknown landmark");
        }
        if (connection->distance < 0) {
            Report(problems, "Region " + region + ": connection " + link + " has a negative distance");
        }
    }
    // Built after the empty entries are gone, since the graph stores positions in the connections
    // list.
    BuildRouteGraph();
    return problems;
}

SERIAL_DEFINE(RegionConfig)
