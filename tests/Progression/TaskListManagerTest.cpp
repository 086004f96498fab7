/*
 * Checks the task list through the hub as a player meets it: what opening builds, what a tap on a
 * row's play button does, and how a new quest is announced. The tests prepare progress and flags
 * on the fixture, open the list without its slide, and advance the host's time where a delay or an
 * animation has to run before the outcome can be read. The play count, the active task and the
 * input block together tell whether a tap led to a play, to a change of task or to nothing.
 */
#include "Progression/TaskListFixture.h"

#include "Data/Journey/TaskData.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/NewActivityPopup.h"

namespace {

TEST_F(TaskListManagerTest, TheHubsListShowsASectionPerBlockAndARowPerTask) {
    TaskListManager& list = OpenList();
    EXPECT_EQ(hub_->TaskList.Get(), &list);
    EXPECT_TRUE(list.IsOpen());
    EXPECT_TRUE(list.gameObject()->activeSelf());
    EXPECT_EQ(SectionIds(list), (std::vector<std::string>{"q1", "lm1", "train"}));
    // Two rows under q1 and two under lm1, where "later" is listed though it is held back; the
    // train adds none.
    EXPECT_EQ(list.AllTaskWidgets().size(), 4U);
    EXPECT_NE(RowOf(list, "here"), nullptr);
    EXPECT_FALSE(list.Sections()[2]->gameObject()->activeSelf()) << "the empty train section hides";
    auto* quest = dynamic_cast<QuestTaskListSection*>(list.Sections()[0].Get());
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->m_TaskIndicators->Count(), 2U) << "a mark for each of the quest's steps";
    EXPECT_FALSE(quest->m_Footer->gameObject()->activeSelf()) << "the quest still lists its tasks";

    list.Close(false);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_TRUE(list.Sections().empty());
    EXPECT_FALSE(list.gameObject()->activeSelf());
}

TEST_F(TaskListManagerTest, WhileTheRewardScreenIsUpTheListBuildsNothing) {
    // The rewards come up first; opening the list after them is the case under test, and the call
    // returns with the list still closed.
    hub_->TryReceiveRewards({Resource::Make(ResType::Currency, 50, "CO")}, false, false, false, nullptr, {}, {}, {});
    TaskListManager& list = OpenList();
    EXPECT_FALSE(list.IsOpen());
    EXPECT_TRUE(list.Sections().empty());
}

TEST_F(TaskListManagerTest, TheActiveTasksPlayGoesToItsLevelAndTheListStays) {
    TaskListManager& list = OpenList();
    ui::Click(*RowOf(list, "q1_a")->m_PlayButton);
    EXPECT_TRUE(UIController::IsInputBlocked()) << "no second tap while the screen dims";
    // The play waits for the dimming, so it is counted only after time has passed; half a second
    // covers it, and the input block is lifted by then.
    host_.Advance(0.5F);
    EXPECT_EQ(plays_, 1);
    EXPECT_FALSE(UIController::IsInputBlocked());
    EXPECT_EQ(progress_->currentActiveTask, "q1_a");
    EXPECT_TRUE(list.IsOpen());
}

TEST_F(TaskListManagerTest, AnotherTasksPlayMakesItActiveFirstAndARefusedOneDoesNothing) {
    TaskListManager& list = OpenList();
    ui::Click(*RowOf(list, "later")->m_PlayButton);
    EXPECT_EQ(plays_, 0) << "a task held back cannot be made active";
    EXPECT_EQ(progress_->currentActiveTask, "q1_a");

    ui::Click(*RowOf(list, "here")->m_PlayButton);
    EXPECT_EQ(progress_->currentActiveTask, "here");
    EXPECT_FALSE(list.IsOpen()) << "the list slides away with the row";
    // The task becomes active at the tap, but its play comes later, after the list has slid away;
    // hence a longer wait than for the task that was active already.
    host_.Advance(1.5F);
    EXPECT_EQ(plays_, 1);
    EXPECT_FALSE(UIController::IsInputBlocked());
}

TEST_F(TaskListManagerTest, RowsShownAsNewOrCompletedLoseTheirMarkers) {
    StateFlagManager& flags = *User().StateFlags;
    flags.AddFlag(StateFlagManager::NewTask, "here");
    // A task without a goal counts as completed. The flag added beside it is what still earns the
    // finished task a row, for one opening.
    progress_->GetPlayerTask("q1_b")->Task->goal = nullptr;
    flags.AddFlag(StateFlagManager::CompletedTask, "q1_b");
    TaskListManager& list = OpenList();
    ASSERT_NE(RowOf(list, "q1_b"), nullptr) << "the completion is shown once";
    EXPECT_FALSE(RowOf(list, "q1_b")->m_PlayButton->gameObject()->activeSelf());
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewTask, "here", false));
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::CompletedTask, "q1_b", false));

    // The list is rebuilt from the flags the first opening used up: q1_b is finished with no
    // marker left and drops out, while "here" is unfinished and stays.
    list.Open(false, false);
    EXPECT_EQ(RowOf(list, "q1_b"), nullptr);
    EXPECT_NE(RowOf(list, "here"), nullptr);
}

TEST_F(TaskListManagerTest, WithNoSectionToShowTheLandmarksEmptySectionIsForced) {
    region_->tasks.clear();
    progress_->unlockedTasks.clear();
    // A list without its message of no tasks, which would otherwise show.
    hub_->LoadTaskList()->m_NoTasksMessageSectionPrefab = nullptr;
    TaskListManager& list = OpenList();
    EXPECT_FLOAT_EQ(list.UpdateTaskListLayout(), 240.0F);
    ASSERT_EQ(SectionIds(list), (std::vector<std::string>{"lm1", "train"}));
    EXPECT_TRUE(list.Sections()[0]->ForcedActiveBecauseListEmpty);
    EXPECT_TRUE(list.Sections()[0]->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(TaskListManagerTest, ARowThatCannotBePlayedSaysWhyWhereItIsTapped) {
    // A step of the quest held back until "here" is finished: no date to wait for.
    auto after = Quest("after_here");
    // "here" is unlocked but not finished, so this condition is unmet in each of the cases.
    after->activateConditions = {journey_test::Finished("here")};
    region_->tasks.push_back(after);
    Unlocked(*progress_, after);
    struct Case {
        const char* name;
        const char* task;
        bool travelling;
        const char* says;
    };
    for (const Case c : {Case{"waiting for its date", "later", false, "Not yet: this task opens later"},
                         Case{"held back by another task", "after_here", false, "This task cannot be played here"},
                         Case{"held back by another task while the train travels", "after_here", true,
                              "Not while the train is travelling"}}) {
        SCOPED_TRACE(c.name);
        // The cases share one progress, so the travel set by one must not reach the next.
        progress_->travelTask = nullptr;
        if (c.travelling) {
            progress_->travelTask = Travel("lm1", "lm2");
            progress_->travelTask->task->goal = std::make_shared<TaskCurrentAmountCondition>(10);
            progress_->travelTask->Task = progress_->travelTask->task;
        }
        TaskListManager& list = OpenList();
        TaskWidget* row = RowOf(list, c.task);
        ASSERT_NE(row, nullptr);
        ui::Click(*row->m_PlayButton);
        EXPECT_EQ(plays_, 0);
        ASSERT_NE(row->LastFloater(), nullptr);
        EXPECT_EQ(row->LastFloater()->Label()->text(), c.says);
        EXPECT_EQ(row->LastFloater()->transform()->parent(), row->transform()) << "shown on the row";
    }
}

// A quest whose first task was just unlocked stays out of the list until its popup has announced it: the
// popup's close opens the list again with the quest, holding all input until the popup is gone.
TEST_F(TaskListManagerTest, ANewQuestIsAnnouncedByItsPopupWhoseCloseListsIt) {
    loc::Localization::AddTerms("en-US", {{TaskData::GetQuestLocalizationTerm("q1"), "The harbour"}});
    StateFlagManager& flags = *User().StateFlags;
    // With both of the quest's tasks marked new and none completed, q1 counts as just unlocked and
    // is held out of the list.
    flags.AddFlag(StateFlagManager::NewTask, "q1_a");
    flags.AddFlag(StateFlagManager::NewTask, "q1_b");
    TaskListManager& list = OpenList();
    EXPECT_EQ(RowOf(list, "q1_a"), nullptr) << "the quest waits for its announcement";
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewQuest, "q1", false)) << "announced now";
    auto* popup = engine::Object::FindObjectOfType<NewActivityPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->QuestId(), "q1");
    EXPECT_EQ(popup->m_BodyText->text(), "The harbour") << "the quest's own text";
    host_.Advance(1.5F);
    EXPECT_FLOAT_EQ(popup->m_Header->anchoredPosition().y, NewActivityPopup::m_HeaderPosIn);

    // The reference turns false once the popup is destroyed, which lets the checks after the close
    // ask about it without touching a dead object.
    const engine::Ref<NewActivityPopup> shown(popup);
    ui::Click(*popup->m_CloseButton);
    EXPECT_TRUE(UIController::IsInputBlocked()) << "from the close on";
    host_.Frames(2);
    EXPECT_NE(RowOf(list, "q1_a"), nullptr) << "the list is open again with the quest";
    EXPECT_TRUE(shown) << "over the list until its close has played";
    // The popup lives for its icon's flight and then its own closing; the extra 0.1 second steps
    // past the end of both.
    host_.Advance(NewActivityPopup::FlightSeconds + NewActivityPopup::CloseSeconds + 0.1F);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(UIController::IsInputBlocked());
    EXPECT_EQ(engine::Object::FindObjectOfType<NewActivityPopup>(), nullptr) << "one popup per quest";
}

TEST_F(TaskListManagerTest, AQuestWithoutTextKeepsThePopupsOwnAndItsCallbackRunsAfterTheClose) {
    // No localization term is added for q9, in contrast to q1 in the test above, so the popup has
    // no quest text to put in.
    auto definition = Def("q9_a", "pickup", {"lm1"});
    definition->questTaskId = "q9";
    auto task = Unlocked(*progress_, definition);
    OpenList();
    int closed = 0;
    NewActivityPopup* popup = NewActivityPopup::Show(task, [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_BodyText->text(), "A new story waits among your tasks");
    ui::Click(*popup->m_CloseButton);
    host_.Frames(2);
    EXPECT_EQ(closed, 0);
    host_.Advance(NewActivityPopup::FlightSeconds + NewActivityPopup::CloseSeconds + 0.1F);
    EXPECT_EQ(closed, 1);
}

}  // namespace
