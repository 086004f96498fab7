/*
 * Checks how PlayerTask::SortTasks ranks a task list and when IsNewUser still sees an untouched
 * first task. A short Shape describes each task, and Make turns it into a definition in the region
 * plus an unlocked player task in the given progress. The sort tests then compare ids, which keeps
 * the expected order readable. Tests create the progress with Progress({}) before calling Make,
 * because Make needs it to unlock the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"

namespace {

// The order of the task list, and the first task's test for a player who has not begun the journey.
class TaskListOrderTest : public RegionTest {
protected:
    // The cases fill this by position: id, completed, held back, story, landmark. Reordering the
    // members would silently change what the cases mean, since three neighbours are bools.
    struct Shape {
        const char* id;
        bool completed = false;
        // Held back by an activate condition (a date still ahead), so its widget is not active.
        bool heldBack = false;
        bool story = false;
        // The default lies away from lm2, the landmark passed to the sort, so a task counts as
        // being here only when its case says so.
        const char* landmark = "lm3";
    };

    std::shared_ptr<PlayerTask> Make(RegionPlayerData& progress, const Shape& shape) {
        auto definition = Def(shape.id, shape.story ? "story" : "pickup", {shape.landmark});
        // The conditions go onto the definition before the player task is made from it.
        SetCompletedAndHeldBack(*definition, shape.completed, shape.heldBack);
        region_->tasks.push_back(definition);
        return Unlocked(progress, definition);
    }

    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<PlayerTask>>& tasks) {
        std::vector<std::string> ids;
        for (const auto& task : tasks) {
            // An empty entry gets a visible name, so a test can state where it ends up.
            ids.push_back(task != nullptr ? task->id : "null");
        }
        return ids;
    }
};

// Each case puts two tasks in both orders; the region's active task is "current" and the train is at lm2.
TEST_F(TaskListOrderTest, TheFirstRuleInWhichTwoTasksDifferDecides) {
    struct Case {
        const char* name;
        Shape first;
        Shape second;
    };
    // Each case lets a weaker rule speak for the second task. In the first, "current" is the
    // active task, a story and at lm2, yet the completed task from lm3 still leads. In the third,
    // being the region's active task does not help while it is held back.
    const std::vector<Case> cases = {
        {"completed before the active task here", {"done", true}, {"current", false, false, true, "lm2"}},
        {"the active task before a story here", {"current"}, {"here", false, false, true, "lm2"}},
        {"an active task here before a held-back active task",
         {"here", false, false, false, "lm2"},
         {"current", false, true, false, "lm2"}},
        {"an active task here before a story elsewhere", {"here", false, false, false, "lm2"}, {"tale", false, false, true}},
        {"a held-back story here before an active task", {"tale", false, true, true, "lm2"}, {"plain"}},
        {"an active task before a held-back one", {"plain"}, {"waiting", false, true}},
    };
    for (const auto& c : cases) {
        // Running both input orders makes sure the result comes from the comparison. A sort that
        // left the list untouched would pass one order and fail the other.
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", listed the other way round" : ""));
            auto progress = Progress({});
            // This holds a task id, so it has an effect just in the cases that contain a task
            // called "current".
            progress->currentActiveTask = "current";
            auto first = Make(*progress, c.first);
            auto second = Make(*progress, c.second);
            std::vector<std::shared_ptr<PlayerTask>> list =
                swapped ? std::vector{second, first} : std::vector{first, second};
            PlayerTask::SortTasks(list, progress.get(), "lm2");
            EXPECT_EQ(Ids(list), (std::vector<std::string>{c.first.id, c.second.id}));
        }
    }
}

TEST_F(TaskListOrderTest, AWholeListWithoutARegionAndWithAnEmptyEntry) {
    auto progress = Progress({});
    progress->currentActiveTask = "current";
    std::vector<std::shared_ptr<PlayerTask>> list = {Make(*progress, {"waiting", false, true}), nullptr,
                                                     Make(*progress, {"current"}), Make(*progress, {"tale", false, false, true}),
                                                     Make(*progress, {"here", false, false, false, "lm2"}),
                                                     Make(*progress, {"done", true})};
    // Without a region there is no active task to favour, so "current" ranks as an ordinary task.
    // "here" leads the unfinished ones by its landmark, "tale" follows as a story, then the active
    // "current" comes before the held-back "waiting". The null entry goes last and must not be
    // dereferenced.
    PlayerTask::SortTasks(list, nullptr, "lm2");
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"done", "here", "tale", "current", "waiting", "null"}));
}

TEST_F(TaskListOrderTest, ANewUserHasNotTouchedTheFirstTask) {
    struct Case {
        const char* name;
        const char* id;
        int32_t levelsPlayed;
        int32_t progress;
        int levelState;  // 0 none, 1 without words, 2 with a word made
        bool expected;
    };
    // Amounts alone do not end the new-user state: 3 gems still count as untouched, while 5
    // complete the task. A begun level counts only once it holds a word.
    const std::vector<Case> cases = {
        {"fresh", "lm1_1", 0, 0, 0, true},
        {"a level begun without a word", "lm1_1", 0, 0, 1, true},
        {"gems without a won level", "lm1_1", 0, 3, 0, true},
        {"a word made", "lm1_1", 0, 0, 2, false},
        {"a level won", "lm1_1", 1, 0, 0, false},
        {"the first task completed", "lm1_1", 0, 5, 0, false},
        {"another task", "lm1_2", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto progress = Progress({});
        auto task = Make(*progress, {c.id, false, false, true, "lm1"});
        task->status.levelsPlayed = c.levelsPlayed;
        task->status.currentAmount = c.progress;
        if (c.levelState > 0) {
            // The level state has to be created before a word can be added to it. State 1 stops
            // here and leaves the word list empty.
            task->CreateLevelState("lvl_1");
            if (c.levelState == 2) {
                task->levelState->allWords.push_back("ring");
            }
        }
        EXPECT_EQ(task->IsNewUser(), c.expected);
    }
}

TEST_F(TaskListOrderTest, AFirstTaskTheRegionListsAsClaimedIsNoNewUser) {
    auto progress = Progress({});
    auto task = Make(*progress, {"lm1_1", false, false, true, "lm1"});
    // The task's own status stays at zero and only the region's record says it is done, so
    // IsNewUser has to consult that record too. It is added after the player task exists, which
    // shows the lookup happens at the call.
    progress->AddCompletedTask("lm1_1");
    EXPECT_FALSE(task->IsNewUser());
}

}  // namespace
