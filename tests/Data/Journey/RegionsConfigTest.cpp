/*
 * Checks how the journey's tasks are numbered and how the walks and lookups over the regions find
 * them. SortTasks is first held to hand-written orders, then compared with NumberByPasses, a plain
 * reference that states the order pass by pass, on small cases and on a generated journey.
 * TaskWalkTest builds one small graph over two regions and walks it upwards to parents and
 * downwards to children. The last two tests cover what Link reports and how UpdateForWindows
 * rewrites rewards.
 */
#include "Data/Journey/RegionsConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Platform/Engine/SeededRandom.h"

#include "Data/Journey/JourneyBuilders.h"

using namespace journey_test;

namespace {

// The list is in reverse, so each pass over it frees one task: A gets 0, then B gets 1, then C
// gets 2. C names B in a NotFinished activate condition, and that orders it after B just as a
// Finished unlock condition would.
TEST(SortTasks, NumbersTasksInDependencyOrder) {
    auto a = Task("A");
    auto b = Task("B", {Finished("A")});
    auto c = Task("C", {}, {NotFinished("B")});
    std::vector<std::shared_ptr<TaskData>> tasks = {c, b, a};
    RegionsConfig::SortTasks(tasks, 0);
    EXPECT_EQ(Ids(tasks), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(a->OrderingIndex, 0);
    EXPECT_EQ(b->OrderingIndex, 1);
    EXPECT_EQ(c->OrderingIndex, 2);
}

TEST(SortTasks, ATaskReadyLaterInAPassCountsAtOnce) {
    auto first = Task("first");
    auto second = Task("second", {Finished("first")});
    std::vector<std::shared_ptr<TaskData>> tasks = {first, second};
    // The second argument is the first index to hand out, so the two tasks get 10 and 11.
    RegionsConfig::SortTasks(tasks, 10);
    EXPECT_EQ(first->OrderingIndex, 10);
    EXPECT_EQ(second->OrderingIndex, 11);
}

// B and C name each other, so neither is ever ready and only A gets a number. The list is still
// sorted by index afterwards, 0 before the old 40 and 41.
TEST(SortTasks, CycleKeepsOldIndices) {
    auto a = Task("A");
    auto b = Task("B", {Finished("C")});
    auto c = Task("C", {}, {NotFinished("B")});
    b->OrderingIndex = 40;
    c->OrderingIndex = 41;
    std::vector<std::shared_ptr<TaskData>> tasks = {c, b, a};
    RegionsConfig::SortTasks(tasks, 0);
    EXPECT_EQ(a->OrderingIndex, 0);
    EXPECT_EQ(b->OrderingIndex, 40);
    EXPECT_EQ(c->OrderingIndex, 41);
    EXPECT_EQ(Ids(tasks), (std::vector<std::string>{"A", "B", "C"}));
}

// No task has the id "gone", and a date condition names no task, so neither can hold a task back.
// The null entry must not stop the sort.
TEST(SortTasks, ConditionsOnUnknownTasksNeverBlock) {
    auto a = Task("A", {Finished("gone")});
    auto time = std::make_shared<DateCondition>();
    auto b = Task("B", {time}, {Finished("A")});
    std::vector<std::shared_ptr<TaskData>> tasks = {b, nullptr, a};
    RegionsConfig::SortTasks(tasks, 0);
    EXPECT_EQ(Ids(tasks), (std::vector<std::string>{"A", "B"}));
}

// The dependency order as the passes over a work list define it, literally: the yardstick for the numbering.
void NumberByPasses(const std::vector<std::shared_ptr<TaskData>>& tasks) {
    // This copies the list but not the tasks: erasing leaves the caller's list alone, while the
    // indices are written to the caller's tasks.
    std::vector<std::shared_ptr<TaskData>> waiting = tasks;
    // Asks whether some task with this id is still unnumbered, so when several tasks share an id
    // all of them must be numbered first.
    auto waitsFor = [&](const std::string& id) {
        return std::any_of(waiting.begin(), waiting.end(), [&](const auto& task) { return task->id == id; });
    };
    // Only the id a condition names matters here, not its kind or which list holds it. The task
    // under test is itself still waiting, so one that names its own id is never ready.
    auto ready = [&](const TaskData& task) {
        for (const auto* conditions : {&task.activateConditions, &task.unlockConditions}) {
            for (const auto& condition : *conditions) {
                if (condition->TaskID() && waitsFor(*condition->TaskID())) {
                    return false;
                }
            }
        }
        return true;
    };
    int32_t next = 0;
    // A pass that numbers nothing ends the loop; without that check a cycle would keep it running
    // forever. The tasks left over keep the index they had.
    for (bool numbered = true; numbered && !waiting.empty();) {
        numbered = false;
        for (std::size_t i = 0; i < waiting.size();) {
            if (!ready(*waiting[i])) {
                ++i;
                continue;
            }
            waiting[i]->OrderingIndex = next++;
            // The next task slides into slot i, so i must not advance here. The numbered task is
            // gone at once: with a first and b waiting for a, a gets 0 and b gets 1 within the
            // same pass.
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            numbered = true;
        }
    }
}

// Lists the indices by position, so two lists can be compared only if their tasks stand in the
// same order.
std::vector<int32_t> Indices(const std::vector<std::shared_ptr<TaskData>>& tasks) {
    std::vector<int32_t> indices;
    for (const auto& task : tasks) {
        indices.push_back(task->OrderingIndex);
    }
    return indices;
}

TEST(SortTasks, NumbersAsThePassesOverTheWorkListDo) {
    using Tasks = std::vector<std::shared_ptr<TaskData>>;
    struct Case {
        const char* name;
        // Builds new tasks on each call, because both numberings write into the tasks and must not
        // see each other's results.
        std::function<Tasks()> make;
    };
    // In the repeated id case the list x, w, x, y ends as 0, 3, 2, 1: the first x goes at once,
    // but w has to wait for the second x, which waits for y.
    const std::vector<Case> cases = {
        {"a chain listed backwards takes a pass per link",
         [] { return Tasks{Task("d", {Finished("c")}), Task("c", {Finished("b")}), Task("b", {Finished("a")}), Task("a")}; }},
        {"a task waits for every task of the id it names",
         [] { return Tasks{Task("x"), Task("w", {Finished("x")}), Task("x", {Finished("y")}), Task("y")}; }},
        {"a task naming its own id never leaves, nor what waits for it",
         [] { return Tasks{Task("s", {Finished("s")}), Task("t", {Finished("s")}), Task("u")}; }},
        {"a diamond with parents on both sides of the child",
         [] {
             // Root gets 0 in the first pass. The second gives l 1, passes over leaf because r
             // still waits, and gives r 2, so leaf gets 3 in the third.
             return Tasks{Task("l", {Finished("root")}), Task("leaf", {Finished("l"), Finished("r")}),
                          Task("r", {}, {NotFinished("root")}), Task("root")};
         }},
        {"a condition repeated counts once as it is met",
         [] { return Tasks{Task("b", {Finished("a"), Finished("a")}, {Finished("a")}), Task("a")}; }},
    };
    for (const auto& c : cases) {
        Tasks expected = c.make();
        for (auto& task : expected) {
            // No numbering from 0 hands out -7, so a task that must stay unnumbered can be
            // recognised in both results.
            task->OrderingIndex = -7;
        }
        NumberByPasses(expected);
        Tasks sorted = c.make();
        for (auto& task : sorted) {
            task->OrderingIndex = -7;
        }
        // Keeps the original positions while sharing the tasks, since SortTasks reorders the
        // vector it is given.
        const Tasks listed = sorted;
        RegionsConfig::SortTasks(sorted, 0);
        std::vector<int32_t> expectedIndices = Indices(expected);
        EXPECT_EQ(Indices(listed), expectedIndices) << c.name;
        // The sorted list must show the same indices in ascending order, with unnumbered tasks in
        // front: the case with s, t and u gives -7, -7, 0.
        std::sort(expectedIndices.begin(), expectedIndices.end());
        EXPECT_EQ(Indices(sorted), expectedIndices) << c.name;
    }
}

// The fixed seed repeats the same journey on every run. Ids come from a smaller range than the
// number of tasks, so some are bound to repeat, and conditions draw from a wider range, so they
// can name tasks that do not exist.
TEST(SortTasks, AGeneratedJourneyNumbersAsThePassesDo) {
    engine::SeededRandom rng(20261228);
    std::vector<std::shared_ptr<TaskData>> expected;
    std::vector<std::shared_ptr<TaskData>> sorted;
    for (int i = 0; i < 300; ++i) {
        std::vector<std::shared_ptr<Condition>> unlock;
        std::vector<std::shared_ptr<Condition>> activate;
        for (int n = rng.Next(3); n > 0; --n) {
            unlock.push_back(Finished("t" + std::to_string(rng.Next(320))));
        }
        if (rng.Next(4) == 0) {
            activate.push_back(NotFinished("t" + std::to_string(rng.Next(320))));
        }
        const std::string id = "t" + std::to_string(rng.Next(290));
        // The two lists share conditions but not tasks, so numbering one leaves the other
        // untouched.
        expected.push_back(Task(id, unlock, activate));
        sorted.push_back(Task(id, unlock, activate));
    }
    const auto listed = sorted;
    NumberByPasses(expected);
    RegionsConfig::SortTasks(sorted, 0);
    EXPECT_EQ(Indices(listed), Indices(expected));
}

// The members point at the same tasks the configuration holds, so a test that edits a condition
// through them changes what the walks see. Each test gets a graph of its own.
class TaskWalkTest : public ::testing::Test {
protected:
    // root <- left, right <- leaf (over two regions); "gate" depends on leaf only through an activate condition.
    void SetUp() override {
        root = Task("root");
        left = Task("left", {Finished("root")});
        right = Task("right", {Finished("root")});
        leaf = Task("leaf", {Finished("left"), Finished("right")});
        gate = Task("gate", {}, {Finished("leaf")});
        config.regions = {Region("r1", {}, {}, {root, left}), Region("r2", {}, {}, {right, leaf, gate})};
    }

    RegionsConfig config;
    std::shared_ptr<TaskData> root, left, right, leaf, gate;
};

// Root is reached through both left and right but is listed once, after both of them. The first
// flag decides whether the starting task is included.
TEST_F(TaskWalkTest, ParentsComeOnceDepthFirst) {
    EXPECT_EQ(CollectIds(config.GetParentsOf(leaf, true, false)),
              (std::vector<std::string>{"leaf", "left", "right", "root"}));
    EXPECT_EQ(CollectIds(config.GetParentsOf(leaf, false, false)), (std::vector<std::string>{"left", "right", "root"}));
}

TEST_F(TaskWalkTest, ParentsFollowActivateConditionsOnlyWhenAsked) {
    EXPECT_TRUE(CollectIds(config.GetParentsOf(gate, false, false)).empty());
    EXPECT_EQ(CollectIds(config.GetParentsOf(gate, false, true)),
              (std::vector<std::string>{"leaf", "left", "right", "root"}));
}

// A refused task is neither listed nor walked through; root still appears because left leads to it
// as well.
TEST_F(TaskWalkTest, ParentsStopAtRejectedTasks) {
    auto notRight = [](const std::shared_ptr<TaskData>& task) { return task->id != "right"; };
    EXPECT_EQ(CollectIds(config.GetParentsOf(leaf, false, false, notRight)),
              (std::vector<std::string>{"left", "root"}));
}

TEST_F(TaskWalkTest, ChildrenComeOnce) {
    EXPECT_EQ(CollectIds(config.GetChildrenOf(root, false, false)),
              (std::vector<std::string>{"left", "right", "leaf"}));
    EXPECT_EQ(CollectIds(config.GetChildrenOf(root, true, true)),
              (std::vector<std::string>{"root", "left", "right", "leaf", "gate"}));
    // A null start yields nothing, even when the start itself is asked for.
    EXPECT_TRUE(CollectIds(config.GetParentsOf(nullptr, true, true)).empty());
}

TEST_F(TaskWalkTest, WalksReadTheConfigurationOnlyWhenStepped) {
    auto parents = config.GetParentsOf(leaf, false, false);
    // The edit comes after the walk was created and still decides its result, so the conditions
    // are read while stepping. A caller must not change them halfway and expect the old answer.
    leaf->unlockConditions = {Finished("root")};
    EXPECT_EQ(CollectIds(parents), (std::vector<std::string>{"root"}));
}

// Root now waits for leaf, which closes a loop. Both walks end, and neither lists its own start
// when the loop leads back to it.
TEST_F(TaskWalkTest, CyclesEnd) {
    root->unlockConditions = {Finished("leaf")};
    EXPECT_EQ(CollectIds(config.GetParentsOf(leaf, false, false)), (std::vector<std::string>{"left", "right", "root"}));
    EXPECT_EQ(CollectIds(config.GetChildrenOf(leaf, false, false)),
              (std::vector<std::string>{"root", "left", "right"}));
}

TEST_F(TaskWalkTest, LookupsAcrossRegions) {
    EXPECT_EQ(config.GetTask("leaf"), leaf);
    EXPECT_EQ(config.GetForTask("leaf"), config.regions[1]);
    EXPECT_EQ(config.GetRegion("r1"), config.regions[0]);
    EXPECT_EQ(config.GetRegion("r3"), nullptr);
    EXPECT_EQ(config.GetForTask("nothing"), nullptr);
}

TEST(RegionsLink, ReportsIdsRepeatedAcrossRegions) {
    RegionsConfig config;
    config.regions = {Region("r1", {Landmark("a")}, {}, {Task("t")}), nullptr,
                      Region("r1", {Landmark("a")}, {}, {Task("t")})};
    // The three reports are for the region id, the landmark id and the task id. Link drops the
    // null region but keeps the repeated one, hence two regions remain.
    EXPECT_EQ(config.Link().size(), 3U);
    EXPECT_EQ(config.regions.size(), 2U);
}

TEST(RegionsConfigWindows, EveryTaskOfEveryRegionPaysInTheDesktopForms) {
    const auto config = RegionsConfig::FromText(R"({"regions": [
        {"id": "r1", "landmarks": [{"id": "a"}], "tasks": [{"id": "t1", "landmark": "a", "rewards": [{"DI": 3}, {"CO": 5}]}]},
        {"id": "r2", "landmarks": [{"id": "b"}], "tasks": [{"id": "t2", "landmark": "b", "rewards": [{"DI": 1}]},
                                                         {"id": "t3", "landmark": "b"}]}]})");
    config->UpdateForWindows();
    const auto describe = [&](const char* id) {
        std::string text;
        for (const auto& reward : config->GetTask(id)->rewards) {
            text += (text.empty() ? "" : ", ") + reward->ID() + " " + std::to_string(reward->Amount);
        }
        return text;
    };
    // Each DI becomes 100 CO, so 3 turn into 300, while the reward already in CO keeps its amount
    // and its place.
    EXPECT_EQ(describe("t1"), "CO 300, CO 5");
    EXPECT_EQ(describe("t2"), "CO 100");
    EXPECT_EQ(describe("t3"), "");
}

}  // namespace
