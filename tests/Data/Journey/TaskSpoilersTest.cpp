/*
 * Checks which tasks and quests hide their real titles as spoilers and what text is shown instead.
 * The methods under test take no player; they look at the current user's region, so Progress has
 * to be called before them. Quest builds a definition, Unlocked gives it a player task, and
 * Complete records its id as done. Texts come from Localization, which is reached through static
 * calls and is therefore shared state: a test that depends on a translation sets it with Translate
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Localization/Localization.h"

using namespace journey_test;

namespace {

// Spoiler and quest texts over the player's own region progress.
class TaskSpoilersTest : public RegionTest {
protected:
    // The task is placed at lm2, which the tests about the train's whereabouts rely on. An empty
    // quest means the task belongs to none.
    static std::shared_ptr<TaskData> Quest(const std::string& id, const std::string& type, const std::string& quest,
                                           bool spoiler = false) {
        auto task = Def(id, type, {"lm2"});
        task->questTaskId = quest;
        task->spoiler = spoiler;
        return task;
    }

    // Completion is recorded by id alone, so a task can be completed here without having been
    // unlocked.
    static void Complete(RegionPlayerData& progress, const std::string& taskId) { progress.AddCompletedTask(taskId); }

    // The terms are stored under the same language code that is then made current; with two
    // different codes the lookups would not find them.
    static void Translate(const loc::Localization::Terms& terms) {
        loc::Localization::AddTerms("en-US", terms);
        loc::Localization::SetCurrentLanguage("en-US");
    }
};

TEST_F(TaskSpoilersTest, TheFirstTaskOfAQuestIsOneBeforeAnyOtherRealTaskOfItIsDone) {
    struct Case {
        const char* name;
        std::string quest;
        std::vector<std::string> completed;
        bool first;
    };
    // The task "story" has the type "instant" and does not count as a real task of its quest.
    // Completing "elsewhere" changes nothing either, because it belongs to quest "p".
    const Case cases[] = {
        {"no quest", "", {}, false},
        {"nothing done yet", "q", {}, true},
        {"only the quest's story is done", "q", {"story"}, true},
        {"a real task of the quest is done", "q", {"other"}, false},
        {"a task of another quest is done", "q", {"elsewhere"}, true},
    };
    for (const Case& c : cases) {
        auto task = Quest("t", "pickup", c.quest);
        // The region lists the same four tasks in each case and only the completed ids vary. A
        // fresh progress per case keeps completions from leaking into the next.
        auto progress = Progress({task, Quest("story", "instant", "q"), Quest("other", "pickup", "q"),
                                  Quest("elsewhere", "pickup", "p")});
        for (const auto& id : c.completed) {
            Complete(*progress, id);
        }
        EXPECT_EQ(task->IsFirstTaskInQuest(), c.first) << c.name;
    }
}

TEST_F(TaskSpoilersTest, ASpoilerHidesTheTaskUntilItStartsOrIsDone) {
    struct Case {
        const char* name;
        bool spoiler;
        bool unlocked;
        int32_t levelsPlayed;
        bool completed;
        bool hidden;
    };
    // A spoiler is lifted by a played level or by completion. Being unlocked is not enough, and a
    // completed task shows its title even without a player task.
    const Case cases[] = {
        {"no spoiler", false, true, 0, false, false},
        {"not unlocked yet", true, false, 0, false, true},
        {"unlocked, not started", true, true, 0, false, true},
        {"started", true, true, 1, false, false},
        {"completed", true, false, 0, true, false},
    };
    for (const Case& c : cases) {
        // The quest is left empty, so the rule about a quest's opening story cannot influence the
        // result.
        auto task = Quest("t", "pickup", "", c.spoiler);
        auto progress = Progress({task});
        if (c.unlocked) {
            Unlocked(*progress, task)->status.levelsPlayed = c.levelsPlayed;
        }
        if (c.completed) {
            Complete(*progress, "t");
        }
        EXPECT_EQ(task->ShouldShowSpoilerTextForTask(), c.hidden) << c.name;
    }
}

TEST_F(TaskSpoilersTest, TheOpeningStoryOfAQuestKeepsItsFirstTaskHiddenUntilTheStoryIsDone) {
    auto task = Quest("t", "pickup", "q", true);
    // Both tasks are named as conditions, but just "intro" is an instant task of the same quest.
    // "plain" comes first, so the search for the opening story has to look past a condition that
    // does not fit.
    task->activateConditions = {Finished("plain"), Finished("intro")};
    auto progress = Progress({task, Quest("plain", "pickup", "p"), Quest("intro", "instant", "q")});
    // Three played levels would lift the spoiler on their own, so the hidden state that follows
    // can only come from the unfinished story.
    Unlocked(*progress, task)->status.levelsPlayed = 3;
    EXPECT_TRUE(task->ShouldShowSpoilerTextForTask()) << "started, but its opening story is not done";
    EXPECT_TRUE(task->ShouldShowSpoilerTextForQuest());
    // "plain" stays undone, yet both texts are revealed: the other activate condition has no part
    // in this.
    Complete(*progress, "intro");
    EXPECT_FALSE(task->ShouldShowSpoilerTextForTask());
    EXPECT_FALSE(task->ShouldShowSpoilerTextForQuest());
}

TEST_F(TaskSpoilersTest, OnlyTheFirstTaskOfAQuestHidesTheQuest) {
    auto task = Quest("t", "pickup", "q", true);
    auto progress = Progress({task, Quest("other", "pickup", "q")});
    Unlocked(*progress, task);
    EXPECT_TRUE(task->ShouldShowSpoilerTextForQuest());
    // With "other" done, the task is no longer the first of its quest. It goes on hiding its own
    // title but no longer hides the quest's.
    Complete(*progress, "other");
    EXPECT_TRUE(task->ShouldShowSpoilerTextForTask());
    EXPECT_FALSE(task->ShouldShowSpoilerTextForQuest());
}

TEST_F(TaskSpoilersTest, TheShownTitleHighlightsTheHiddenPartOfAnActiveSpoiler) {
    struct Case {
        const char* spoilerText;
        bool active;
        const char* shown;
    };
    // Think of the text as split at the question marks. An active spoiler shows the second piece
    // in colour with its marks put back, followed by the third piece: "a?b?c?d" gives a coloured
    // "?b?" and then "c". A single mark yields just two pieces, so "Who is it?" stays as it is,
    // and an inactive spoiler is never altered.
    const Case cases[] = {
        {"?Old Mill?", true, "<color=#FFF220>?Old Mill?</color>"},
        {"?Old Mill?", false, "?Old Mill?"},
        {"Meet ?someone? at the mill", true, "<color=#FFF220>?someone?</color> at the mill"},
        {"a?b?c?d", true, "<color=#FFF220>?b?</color>c"},
        {"Who is it?", true, "Who is it?"},
    };
    auto task = Quest("t", "pickup", "", true);
    auto progress = Progress({task});
    Unlocked(*progress, task);
    for (const Case& c : cases) {
        // Each pass replaces the previous dummy text under the same term, while the task and its
        // progress are kept.
        Translate({{"Tasks/taskTitle_t", "Fix the mill"}, {"Tasks/taskTitle_t_dummy", c.spoilerText}});
        EXPECT_EQ(task->SpoilerFreeTaskTitle(c.active), c.shown) << c.spoilerText;
    }
}

TEST_F(TaskSpoilersTest, WithoutItsOwnSpoilerTextTheTitleSaysWhereTheTaskIs) {
    // There is no "Tasks/taskTitle_t_dummy" among these terms, which is what sends the title to
    // the general texts.
    Translate({{"Tasks/taskTitle_t", "Fix the mill"},
               {"Tasks/taskTitle_mystery", "A ?mystery?"},
               {"Tasks/taskTitle_travel_here", "Travel here"}});
    auto task = Quest("t", "pickup", "", true);
    auto progress = Progress({task});
    Unlocked(*progress, task);
    // The task is at lm2, so with the train at lm1 the player is told to travel. That text has no
    // question marks and stays without colour even though the title is asked for as active.
    progress->currentLandmark = "lm1";
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "Travel here");
    progress->currentLandmark = "lm2";
    // The general text goes through the same highlighting as a task's own: the "A " before the
    // first mark is left out.
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "<color=#FFF220>?mystery?</color>");
    EXPECT_EQ(task->SpoilerFreeTaskTitle(false), "A ?mystery?");
}

TEST_F(TaskSpoilersTest, TheRealTitleShowsWithoutAPlayerTaskOrSpoilerAndALockedSpoilerIsNotHighlighted) {
    Translate({{"Tasks/taskTitle_t", "Fix the mill"}, {"Tasks/taskTitle_t_dummy", "?Old Mill?"}});
    auto task = Quest("t", "pickup", "", true);
    auto locked = std::make_shared<VizurLevelCondition>();
    locked->level = 5;
    // The condition only affects highlighting here. Unlocked still creates the player task below
    // level 5, so the title is already hidden but not yet coloured, although the caller passes
    // true.
    task->unlockConditions = {locked};
    auto progress = Progress({task});
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "Fix the mill") << "no player task";
    Unlocked(*progress, task);
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "?Old Mill?") << "below the Vizur level it needs";
    User().Progress->vizurLevel = 5;
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "<color=#FFF220>?Old Mill?</color>");
    task->spoiler = false;
    EXPECT_EQ(task->SpoilerFreeTaskTitle(true), "Fix the mill");
}

TEST_F(TaskSpoilersTest, TheQuestTitleStaysHiddenWhileItsFirstTaskHidesIt) {
    // The dummy title of quest "p" is translated to an empty text. That counts as having none, and
    // the general "Quests/quest_dummy" is used.
    Translate({{"Quests/questTitle_q_dummy", "A new adventure"}, {"Quests/questTitle_p_dummy", ""}});
    struct Case {
        const char* name;
        std::string quest;
        bool unlocked;
        int32_t levelsPlayed;
        bool goalMet;
        const char* term;
    };
    // The quest is hidden only while its first task is unlocked, has no played level and has not
    // met its goal. A task that is not unlocked yet hides nothing. The expected values are terms,
    // not translated texts.
    const Case cases[] = {
        {"hidden, with the quest's own dummy title", "q", true, 0, false, "Quests/questTitle_q_dummy"},
        {"hidden, the quest has no dummy title", "p", true, 0, false, "Quests/quest_dummy"},
        {"the first task has started", "q", true, 1, false, "Quests/questTitle_q"},
        {"the first task is not unlocked yet", "q", false, 0, false, "Quests/questTitle_q"},
        {"the first task is done but not claimed", "q", true, 0, true, "Quests/questTitle_q"},
    };
    for (const Case& c : cases) {
        auto task = Quest("t", "pickup", c.quest, true);
        // The current amount stays at 0, so a goal of 0 is met at once and a goal of 5 is not.
        task->goal = std::make_shared<TaskCurrentAmountCondition>(c.goalMet ? 0 : 5);
        auto progress = Progress({task});
        if (c.unlocked) {
            Unlocked(*progress, task)->status.levelsPlayed = c.levelsPlayed;
        }
        EXPECT_EQ(TaskData::GetQuestLocalizationTerm(c.quest), c.term) << c.name;
    }
}

TEST_F(TaskSpoilersTest, TheQuestTitleIsPlainOutsideAnyRegion) {
    auto task = Quest("t", "pickup", "q", true);
    task->goal = std::make_shared<TaskCurrentAmountCondition>(5);
    // The pointer returned by Progress is dropped after this statement; the progress lives on
    // through the user.
    Unlocked(*Progress({task}), task);
    // The general term is expected because no dummy title is set for "q". This first makes sure
    // the quest really is hidden, since otherwise the plain term below would prove nothing about
    // the missing region.
    ASSERT_EQ(TaskData::GetQuestLocalizationTerm("q"), "Quests/quest_dummy");
    User().CurrentRegion = nullptr;
    EXPECT_EQ(TaskData::GetQuestLocalizationTerm("q"), "Quests/questTitle_q");
}

}  // namespace
