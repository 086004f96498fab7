#include "Data/Journey/RegionsConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/Journey/Condition.h"

namespace {

using TaskPtr = RegionsConfig::TaskPtr;

// The dependency order is defined as repeated passes over a work list: a task is numbered, and leaves the
// list, once no task still in the list has an id its finished-task conditions name. Run literally that costs
// a pass per level of the dependency chain and an erase per task. The same numbering follows from each
// task's pass alone: a task leaves in the first pass after everything it waits for has left, or in the same
// pass when all it waits for stands before it in the list. The passes are worked out here in one walk over
// the dependencies (as in a topological sort), so the order costs O(tasks + conditions) plus one sort.
class DependencyPasses {
public:
    // The pass in which each task leaves the work list, by position; 0 for a task that never does (a
    // dependency cycle, or waiting on one).
    static std::vector<int32_t> Of(const std::vector<TaskPtr>& tasks) {
        DependencyPasses passes(tasks);
        passes.Run();
        return std::move(passes.pass_);
    }

private:
    // The tasks that share one id: a condition naming the id waits for all of them.
    struct IdGroup {
        std::vector<int32_t> members;     // positions, ascending
        std::vector<int32_t> dependents;  // one entry per condition naming the id
        int32_t membersLeft = 0;
        // Over the members in position order, once all have left: the highest pass up to a member and from
        // a member on.
        std::vector<int32_t> highestBefore;
        std::vector<int32_t> highestFrom;
    };

    explicit DependencyPasses(const std::vector<TaskPtr>& tasks)
        : pass_(tasks.size(), 0), waitsFor_(tasks.size()), conditionsLeft_(tasks.size(), 0), groupOf_(tasks.size()) {
        std::unordered_map<std::string_view, int32_t> groupIds;
        groupIds.reserve(tasks.size());
        for (std::size_t position = 0; position < tasks.size(); ++position) {
            const auto [found, added] = groupIds.try_emplace(tasks[position]->id, static_cast<int32_t>(groups_.size()));
            if (added) {
                groups_.emplace_back();
            }
            groupOf_[position] = found->second;
            groups_[static_cast<std::size_t>(found->second)].members.push_back(static_cast<int32_t>(position));
        }
        for (auto& group : groups_) {
            group.membersLeft = static_cast<int32_t>(group.members.size());
        }
        for (std::size_t position = 0; position < tasks.size(); ++position) {
            auto link = [&](const std::vector<std::shared_ptr<Condition>>& conditions) {
                for (const auto& condition : conditions) {
                    const auto taskId = condition != nullptr ? condition->TaskID() : std::nullopt;
                    const auto group = taskId ? groupIds.find(*taskId) : groupIds.end();
                    if (group == groupIds.end()) {
                        continue;
                    }
                    waitsFor_[position].push_back(group->second);
                    groups_[static_cast<std::size_t>(group->second)].dependents.push_back(static_cast<int32_t>(position));
                    ++conditionsLeft_[position];
                }
            };
            link(tasks[position]->activateConditions);
            link(tasks[position]->unlockConditions);
        }
    }

    void Run() {
        for (std::size_t position = 0; position < pass_.size(); ++position) {
            if (conditionsLeft_[position] == 0) {
                ready_.push_back(static_cast<int32_t>(position));
            }
        }
        while (!ready_.empty()) {
            const int32_t position = ready_.back();
            ready_.pop_back();
            Leave(position);
        }
    }

    void Leave(int32_t position) {
        int32_t pass = 1;
        for (const int32_t group : waitsFor_[static_cast<std::size_t>(position)]) {
            pass = std::max(pass, PassAfter(groups_[static_cast<std::size_t>(group)], position));
        }
        pass_[static_cast<std::size_t>(position)] = pass;
        IdGroup& own = groups_[static_cast<std::size_t>(groupOf_[static_cast<std::size_t>(position)])];
        if (--own.membersLeft == 0) {
            Complete(own);
        }
    }

    void Complete(IdGroup& group) {
        const std::size_t count = group.members.size();
        group.highestBefore.assign(count + 1, 0);
        group.highestFrom.assign(count + 1, 0);
        for (std::size_t i = 0; i < count; ++i) {
            group.highestBefore[i + 1] = std::max(group.highestBefore[i], PassAt(group.members[i]));
        }
        for (std::size_t i = count; i-- > 0;) {
            group.highestFrom[i] = std::max(group.highestFrom[i + 1], PassAt(group.members[i]));
        }
        for (const int32_t dependent : group.dependents) {
            if (--conditionsLeft_[static_cast<std::size_t>(dependent)] == 0) {
                ready_.push_back(dependent);
            }
        }
    }

    // The earliest pass in which a task at `position` may leave once every member of the group has: the
    // pass of the last member before it, or the pass after that of the last member behind it.
    static int32_t PassAfter(const IdGroup& group, int32_t position) {
        const auto behind = std::upper_bound(group.members.begin(), group.members.end(), position);
        const auto split = static_cast<std::size_t>(behind - group.members.begin());
        const int32_t highestBehind = group.highestFrom[split];
        return std::max(group.highestBefore[split], highestBehind > 0 ? highestBehind + 1 : 0);
    }

    int32_t PassAt(int32_t position) const { return pass_[static_cast<std::size_t>(position)]; }

    std::vector<int32_t> pass_;
    std::vector<std::vector<int32_t>> waitsFor_;
    std::vector<int32_t> conditionsLeft_;
    std::vector<int32_t> groupOf_;
    std::vector<IdGroup> groups_;
    std::vector<int32_t> ready_;
};

}  // namespace

void RegionsConfig::SortTasks(std::vector<TaskPtr>& allTasks, int32_t orderingIndex) {
    std::erase(allTasks, nullptr);
    const std::vector<int32_t> passes = DependencyPasses::Of(allTasks);
    std::vector<std::pair<int32_t, std::size_t>> numbered;
    numbered.reserve(allTasks.size());
    for (std::size_t position = 0; position < allTasks.size(); ++position) {
        if (passes[position] > 0) {
            numbered.emplace_back(passes[position], position);
        }
    }
    std::sort(numbered.begin(), numbered.end());
    for (const auto& [pass, position] : numbered) {
        allTasks[position]->OrderingIndex = orderingIndex++;
    }
    std::stable_sort(allTasks.begin(), allTasks.end(),
                     [](const TaskPtr& a, const TaskPtr& b) { return a->OrderingIndex < b->OrderingIndex; });
}
