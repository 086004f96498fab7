/*
 * Checks how progress and state flags become the sections and rows of the task list, without a hub
 * or any widget. Model builds a fresh TaskListModel from the fixture's progress_ and flags_ on
 * each call, and the tests compare its section ids, task ids and row count. The call is not a pure
 * read: holding back a new quest consumes its task markers and sets a quest marker, so a second
 * call can give another answer. ClassifyForReveal likewise uses up markers, and it changes the
 * task's priming too. Several checks on one state therefore read from one kept model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/TaskData.h"
#include "Progression/TaskListModel.h"

namespace {

// The train stands at lm1. Quest "q1" has two tasks at lm1, quest "q2" one; "here" is a plain task at lm1,
// "aboard" one on the train, "far" one at lm3 and "story" an instant task at lm1.
class TaskListModelTest : public RegionTest {
protected:
    std::shared_ptr<RegionPlayerData> progress_;
    StateFlagManager flags_;

    void SetUp() override {
        RegionTest::SetUp();
        const std::vector<std::shared_ptr<TaskData>> definitions = {
            QuestDef("q1_a", "q1", "lm1"), QuestDef("q1_b", "q1", "lm1"), QuestDef("q2_a", "q2", "lm1"),
            Plain("here", "lm1"),          Plain("aboard", "train"),      Plain("far", "lm3"),
            Instant("story", "lm1")};
        progress_ = Progress(definitions);
        progress_->currentLandmark = "lm1";
        for (const auto& definition : definitions) {
            Unlocked(*progress_, definition);
        }
    }

    static std::shared_ptr<TaskData> Plain(const std::string& id, const std::string& landmark) {
        auto definition = Def(id, "pickup", {landmark});
        SetCompletedAndHeldBack(*definition, false, false);
        return definition;
    }
    static std::shared_ptr<TaskData> QuestDef(const std::string& id, const std::string& quest, const std::string& landmark) {
        auto definition = Plain(id, landmark);
        definition->questTaskId = quest;
        return definition;
    }
    static std::shared_ptr<TaskData> Instant(const std::string& id, const std::string& landmark) {
        auto definition = Def(id, std::string(TaskData::InstantType), {landmark});
        return definition;
    }

    // Finishes the task by dropping its goal. It sets no completion marker, so a test adds that
    // itself when the completion is still to be shown.
    void Complete(const std::string& taskId) { progress_->GetPlayerTask(taskId)->Task->goal = nullptr; }

    TaskListModel Model() { return TaskListModel::Sections(*progress_, flags_); }

    static std::vector<std::string> SectionIds(const TaskListModel& model) {
        std::vector<std::string> ids;
        for (const auto& section : model.sections) {
            ids.push_back(section.SectionId);
        }
        return ids;
    }

    static bool HasSection(const TaskListModel& model, const std::string& sectionId) {
        const std::vector<std::string> ids = SectionIds(model);
        return std::find(ids.begin(), ids.end(), sectionId) != ids.end();
    }

    // Gives the ids sorted, so a comparison does not depend on the order of rows. An id without a
    // section gives an empty vector, the same as a section without tasks; HasSection tells the two
    // apart.
    static std::vector<std::string> TaskIdsOf(const TaskListModel& model, const std::string& sectionId) {
        std::vector<std::string> ids;
        for (const auto& section : model.sections) {
            if (section.SectionId == sectionId) {
                for (const auto& task : section.PlayerTasks) {
                    ids.push_back(task->id);
                }
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(TaskListModelTest, EachTaskIsListedOnceUnderItsQuestItsLandmarkOrTheTrain) {
    const TaskListModel model = Model();
    ASSERT_EQ(model.sections.size(), 4U);
    EXPECT_EQ(model.sections[2].SectionId, "lm1");
    EXPECT_EQ(model.sections[3].SectionId, "train");
    EXPECT_EQ(TaskIdsOf(model, "q1"), (std::vector<std::string>{"q1_a", "q1_b"}));
    EXPECT_EQ(TaskIdsOf(model, "q2"), (std::vector<std::string>{"q2_a"}));
    EXPECT_EQ(TaskIdsOf(model, "lm1"), (std::vector<std::string>{"here"}));
    EXPECT_EQ(TaskIdsOf(model, "train"), (std::vector<std::string>{"aboard"}));
    // q1_a, q1_b, q2_a, "here" and "aboard" make five of the seven unlocked tasks.
    EXPECT_EQ(model.RowCount(), 5U) << "the task far away and the instant task are not listed";
    EXPECT_EQ(model.newQuestUnlockedTask, nullptr);
}

TEST_F(TaskListModelTest, TheQuestHoldingTheActiveTaskComesFirstEvenWithNothingNew) {
    for (const char* active : {"q1_b", "q2_a"}) {
        SCOPED_TRACE(active);
        progress_->currentActiveTask = active;
        // The first two characters of the task id are its quest: "q1_b" gives "q1".
        const std::string quest = std::string(active).substr(0, 2);
        EXPECT_EQ(SectionIds(Model()).front(), quest);
    }
}

TEST_F(TaskListModelTest, AQuestWithANewTaskComesBeforeOneThatIsOnlyPlayable) {
    flags_.AddFlag(StateFlagManager::NewTask, "q2_a");
    // A completed step makes q2 a quest already under way. Without one, its new task would mark it
    // as just unlocked, and it would be held back for its announcement instead of being listed
    // first.
    progress_->completedTasks = {"q2_done"};
    auto done = QuestDef("q2_done", "q2", "lm1");
    region_->tasks.push_back(done);
    progress_->BuildCompletedTaskDataState(true);
    EXPECT_EQ(SectionIds(Model()).front(), "q2");
    EXPECT_TRUE(flags_.HasFlag(StateFlagManager::NewTask, "q2_a", false)) << "the row shows it as new";
}

TEST_F(TaskListModelTest, AJustUnlockedQuestIsHeldBackForItsAnnouncementThenListed) {
    flags_.AddFlag(StateFlagManager::NewTask, "q1_a");
    flags_.AddFlag(StateFlagManager::NewTask, "q1_b");
    flags_.AddFlag(StateFlagManager::NewTask, "here");
    // Building this model sets the NewQuest marker and removes NewTask from both quest tasks. That
    // is why the next build lists q1 and reports no new quest.
    const TaskListModel first = Model();
    EXPECT_EQ(TaskIdsOf(first, "q1"), std::vector<std::string>{});
    EXPECT_FALSE(HasSection(first, "q1"));
    ASSERT_NE(first.newQuestUnlockedTask, nullptr);
    EXPECT_EQ(first.newQuestUnlockedTask->id, "q1_a");
    EXPECT_TRUE(flags_.HasFlag(StateFlagManager::NewQuest, "q1", false));
    EXPECT_FALSE(flags_.HasFlag(StateFlagManager::NewTask, "q1_a", false));
    EXPECT_FALSE(flags_.HasFlag(StateFlagManager::NewTask, "q1_b", false));
    EXPECT_TRUE(flags_.HasFlag(StateFlagManager::NewTask, "here", false)) << "only the quest's markers go";

    const TaskListModel next = Model();
    EXPECT_EQ(TaskIdsOf(next, "q1"), (std::vector<std::string>{"q1_a", "q1_b"}));
    EXPECT_EQ(next.newQuestUnlockedTask, nullptr);
}

TEST_F(TaskListModelTest, AFinishedQuestShowsOnlyWhileItsCompletionIsStillToBeShown) {
    Complete("q2_a");
    EXPECT_FALSE(HasSection(Model(), "q2"));

    flags_.AddFlag(StateFlagManager::CompletedTask, "q2_a");
    const TaskListModel shown = Model();
    EXPECT_EQ(SectionIds(shown).front(), "q2");
    EXPECT_EQ(TaskIdsOf(shown, "q2"), std::vector<std::string>{"q2_a"});
    EXPECT_TRUE(TaskListModel::ShowsRow(*progress_->GetPlayerTask("q2_a"), flags_));
    // With the marker gone and the goal still null, the row is refused: for a finished task the
    // marker decides.
    flags_.RemoveFlags(StateFlagManager::CompletedTask, "q2_a", false);
    EXPECT_FALSE(TaskListModel::ShowsRow(*progress_->GetPlayerTask("q2_a"), flags_));
}

TEST_F(TaskListModelTest, WithoutARegionsTasksOnlyTheEmptySectionsAreMade) {
    progress_->unlockedTasks.clear();
    const TaskListModel model = Model();
    EXPECT_EQ(SectionIds(model), (std::vector<std::string>{"lm1", "train"}));
    EXPECT_EQ(model.RowCount(), 0U);
}

// A row is sorted into what it reveals once: the markers that told it go with the sorting.
TEST_F(TaskListModelTest, ARowRevealsItsCompletionItsNewnessOrItsLockGoneOnce) {
    using Reveal = TaskListModel::Reveal;
    struct Case {
        const char* name;
        bool completed;
        bool newMarker;
        bool lockedNow;
        // Primed means the task was shown as new while locked, so that the lock's going is still
        // to be revealed; primedAfter is the value expected once the call has run.
        bool primedLocked;
        Reveal reveal;
        bool primedAfter;
    };
    // The order of precedence shows in the first case: completed, new and primed at once gives
    // Completed and clears the priming. New behind a lock gives New and primes the task; once that
    // lock is gone, a primed task gives BannerRemove, as in the fourth case.
    for (const Case c : {
             Case{"completed", true, true, false, true, Reveal::Completed, false},
             Case{"new and open", false, true, false, false, Reveal::New, false},
             Case{"new behind its lock", false, true, true, false, Reveal::New, true},
             Case{"its lock gone since it was shown new", false, false, false, true, Reveal::BannerRemove, false},
             Case{"still behind its lock", false, false, true, true, Reveal::None, true},
             Case{"nothing to show", false, false, false, false, Reveal::None, false},
         }) {
        SCOPED_TRACE(c.name);
        auto task = progress_->GetPlayerTask("here");
        task->Task->goal = c.completed ? nullptr : std::make_shared<TaskCurrentAmountCondition>(5);
        task->Task->activateConditions.clear();
        if (c.lockedNow) {
            // "far" is unlocked but unfinished, so this condition keeps the task locked.
            task->Task->activateConditions = {journey_test::Finished("far")};
        }
        task->IsPrimedToShowLockedBannerRemove = c.primedLocked;
        if (c.newMarker) {
            flags_.AddFlag(StateFlagManager::NewTask, "here");
        }
        // Each case gets this marker, finished or not, to show that an unfinished task leaves it
        // in place.
        flags_.AddFlag(StateFlagManager::CompletedTask, "here");
        EXPECT_EQ(TaskListModel::ClassifyForReveal(*task, flags_, 1), c.reveal);
        EXPECT_EQ(task->IsPrimedToShowLockedBannerRemove, c.primedAfter);
        EXPECT_FALSE(flags_.HasFlag(StateFlagManager::NewTask, "here", false));
        EXPECT_EQ(flags_.HasFlag(StateFlagManager::CompletedTask, "here", false), !c.completed)
            << "only a finished task's completion is used up";
        // An unfinished case leaves the marker behind, so it is removed before the second call and
        // the next case.
        flags_.RemoveFlags(StateFlagManager::CompletedTask, "here", false);
        // Completion is read from the missing goal, so a finished task classifies as Completed
        // again. The other cases fall to None: the new marker is gone, and any priming that is
        // left belongs to a task still locked.
        EXPECT_EQ(TaskListModel::ClassifyForReveal(*task, flags_, 1),
                  c.reveal == Reveal::Completed ? Reveal::Completed : Reveal::None)
            << "the second opening has nothing left to reveal";
    }
}

TEST_F(TaskListModelTest, RunningEventsGetTheirSectionFirstAndAListOfThemAloneHasNoTaskRow) {
    progress_->unlockedTasks.clear();
    EXPECT_TRUE(Model().ShowsNoTaskRow(flags_));
    Give("default_seasonEvents");
    // Two events are configured and one of them has yet to start, which makes the count of one
    // below a test of the filter.
    Manager().TitleData().InitializeTitleData(
        nullptr, {{"events", R"({"events": [{"id": "spring", "duration": 7, "startDate": "2024-03-05T07:00:00Z"},
                                            {"id": "later", "duration": 7, "startDate": "2030-01-01"}]})"}},
        nullptr);
    const TaskListModel events = Model();
    EXPECT_EQ(SectionIds(events), (std::vector<std::string>{"events", "lm1", "train"}));
    ASSERT_EQ(events.sections[0].Events.size(), 1U) << "only the event running now";
    // An event is no task row, so a list with one event and no tasks still answers true.
    EXPECT_TRUE(events.ShowsNoTaskRow(flags_));

    Unlocked(*progress_, region_->GetTask("here"));
    EXPECT_FALSE(Model().ShowsNoTaskRow(flags_));
}

}  // namespace
