/*
 * Checks what the open task list plays, and where a row's play button leads when the task cannot
 * simply be played. Opening sorts the rows into banner removals, completions and new tasks and
 * plays them in that order with input blocked; a new quest comes in through its popup. The later
 * tests follow the ways out of the list: the map for a task elsewhere, the question and payment
 * for a spent slot, the shop when the diamonds fall short. Time is moved by hand, and the waits
 * are chosen to fall between two steps of an animation, so a changed duration can upset them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Tween/Library.h"
#include "PlayFab/CloudCallRecorder.h"
#include "Progression/RewardSequence.h"
#include "Progression/TaskListNodes.h"
#include "Progression/TaskListFixture.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Progression/NewActivityPopup.h"
#include "Shop/NewShop.h"
#include "UI/SafeArea.h"
#include "UI/YesNoTab.h"
#include "World/ExploreMap.h"

namespace {

// The list of TaskListManagerTest: what it reveals once open and where a row's play leads.
class TaskListRevealTest : public TaskListManagerTest {
protected:
    // The reveals the list started, in order, by kind.
    static std::vector<std::string> RevealsStarted() {
        // Both completion animations, the section's own and the reward sequence's, are reported as
        // "completed", so a test need not know which one a row takes. Tweens with other ids are
        // left out, and the order is the one ActiveIds gives.
        std::vector<std::string> reveals;
        for (const std::string& id : tween::Library::ActiveIds()) {
            if (id == "TaskListSection.AnimateRemoveBanner") {
                reveals.emplace_back("banner");
            } else if (id == "TaskListSection.AnimateTaskCompleted" || id == "RewardSequence.AnimateTaskCompleted") {
                reveals.emplace_back("completed");
            } else if (id == "TaskListWidget.AnimateNewTasks") {
                reveals.emplace_back("new");
            }
        }
        return reveals;
    }

    // Three marks together: the null goal finishes the task, the id in completedTasks records it,
    // and the CompletedTask flag keeps its row in the list until the completion has been played.
    void Complete(const std::string& taskId) {
        progress_->GetPlayerTask(taskId)->Task->goal = nullptr;
        progress_->completedTasks.push_back(taskId);
        User().StateFlags->AddFlag(StateFlagManager::CompletedTask, taskId);
    }

    // Two levels a slot, none left in this one; the slot ends in `hours`.
    std::shared_ptr<PlayerTask> SpentSlot(const std::string& taskId, int hours) {
        auto task = progress_->GetPlayerTask(taskId);
        task->Task->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60 * 24});
        // None of two levels left makes the slot spent; buying it off has to bring levelsLeft back
        // to levelAmount, here 2.
        task->Task->levelAmount = 2;
        task->timerStatus = std::make_shared<TimerStatus>();
        task->timerStatus->levelsLeft = 0;
        // Times are in milliseconds: 3 hours put the end 10,800,000 after kStart.
        task->timerStatus->unlockedTimestamp = kStart + hours * 3'600'000LL;
        return task;
    }

    void SetDiamonds(int amount) {
        User().Currency->InitializeCurrencies(nullptr);
        User().Currency->GrantCurrency(Resource(ResType::Currency, amount, "DI"));
    }

    std::vector<YesNoTab*> Questions() const { return hub_->gameObject()->GetComponentsInChildren<YesNoTab>(); }

    // Counts the skips reported since the recorder held that many calls. A test takes the size
    // beforehand, so calls recorded while the hub and the list were set up do not count; the index
    // must not exceed the present number of calls.
    static std::size_t SkipCallsSince(std::size_t from) {
        const auto& calls = CloudCallRecorder::Calls();
        return static_cast<std::size_t>(std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(),
                                                      [](const auto& call) {
                                                          return call.functionName == "softCurrencyChanged";
                                                      }));
    }
};

TEST_F(TaskListRevealTest, AllBannerRemovalsPlayThenAllCompletionsThenAllNewTasks) {
    StateFlagManager& flags = *User().StateFlags;
    Complete("q1_b");
    flags.AddFlag(StateFlagManager::NewTask, "here");
    // "later" was shown new behind its lock; the lock is gone now.
    auto later = progress_->GetPlayerTask("later");
    // Both changes are needed: without conditions the task is open, and the priming says it was
    // last shown locked. Open and not primed, it would have no banner to remove.
    later->Task->activateConditions.clear();
    later->IsPrimedToShowLockedBannerRemove = true;

    TaskListManager& list = OpenList();
    // The banner is in the landmark's section, after the quest's: the kind decides, not the section.
    EXPECT_EQ(RevealsStarted(), (std::vector<std::string>{"banner", "completed", "new"}));
    EXPECT_TRUE(UIController::IsInputBlocked()) << "nothing is tapped while the list reveals";
    EXPECT_FALSE(later->IsPrimedToShowLockedBannerRemove) << "the removal plays once";
    ASSERT_NE(RowOf(list, "here"), nullptr);
    EXPECT_FLOAT_EQ(RowOf(list, "here")->transform()->localScale().y, 0.0F) << "a new row waits folded";

    // The ribbon goes first; the completed row's stamp lands once it has, and the list shakes under it.
    ASSERT_NE(RowOf(list, "later"), nullptr);
    EXPECT_NE(RowOf(list, "later")->LockedRibbon(), nullptr) << "the row takes its ribbon off itself";
    // At 1.5 seconds no stamp has landed yet; at 2.1 the ribbon is gone and the stamp is down,
    // which starts the shake.
    host_.Advance(1.5F);
    EXPECT_FALSE(tween::Library::IsTweening("TaskListManager.ShakeList"));
    host_.Advance(0.6F);
    EXPECT_EQ(RowOf(list, "later")->LockedRibbon(), nullptr);
    EXPECT_TRUE(tween::Library::IsTweening("TaskListManager.ShakeList"));
    ASSERT_NE(RowOf(list, "q1_b"), nullptr) << "the stamped row stays a moment before it folds";
    EXPECT_TRUE(RowOf(list, "q1_b")->m_Stamp->gameObject()->activeInHierarchy());
    // 5.1 seconds in, the completed row has folded, the new row has unfolded from 0 to its full
    // height and the input block is lifted.
    host_.Advance(3.0F);
    EXPECT_EQ(RowOf(list, "q1_b"), nullptr) << "the completion is stamped out of the list";
    EXPECT_FLOAT_EQ(RowOf(list, "here")->transform()->localScale().y, 1.0F);
    EXPECT_FALSE(UIController::IsInputBlocked());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey)) << "the markers are saved";
    auto* quest = dynamic_cast<QuestTaskListSection*>(list.GetQuestSection("q1"));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->m_TaskIndicators->IsTicked(0)) << "the completed step is ticked as it goes";
}

TEST_F(TaskListRevealTest, WithNothingPendingTheRevealEndsAtOnceAndSavesNothing) {
    OpenList();
    EXPECT_TRUE(RevealsStarted().empty());
    EXPECT_FALSE(UIController::IsInputBlocked());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateFlagManager::StateFlagsPlayerPrefsKey));
}

TEST_F(TaskListRevealTest, OverTheShopOrTheRewardScreenTheListBuildsNothing) {
    struct Case {
        const char* name;
        std::function<void()> cover;
    };
    // The reward case has to stand last: the loop closes the shop after each case but leaves the
    // reward screen up, and a case after it would find the list covered for the wrong reason.
    for (const Case& c : {Case{"the shop showing", [] { NewShop::SetShowing(true); }},
                          Case{"the reward screen open", [this] {
                                   hub_->TryReceiveRewards({Resource::Make(ResType::Currency, 50, "CO")}, false, false,
                                                           false, nullptr, {}, {}, {});
                               }}}) {
        SCOPED_TRACE(c.name);
        c.cover();
        TaskListManager& list = OpenList();
        EXPECT_FALSE(list.IsOpen());
        EXPECT_TRUE(list.Sections().empty());
        NewShop::CloseShop();
    }
}

TEST_F(TaskListRevealTest, AnAnimatedOpeningSlidesThePanelUpThenReveals) {
    TaskListManager* list = hub_->LoadTaskList();
    list->Open(true, false);
    // The state reads Opening until the slide ends, within half a second. Closing passes through
    // its own state in the same way, and the object is switched off at the end of it, not at the
    // call.
    EXPECT_EQ(list->OpenState, OpenCloseState::Opening);
    host_.Advance(0.5F);
    EXPECT_EQ(list->OpenState, OpenCloseState::Open);
    list->Close(true);
    EXPECT_EQ(list->OpenState, OpenCloseState::Closing);
    host_.Advance(0.5F);
    EXPECT_EQ(list->OpenState, OpenCloseState::Closed);
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(TaskListRevealTest, AJustUnlockedQuestJoinsTheListAfterTheRevealWithItsShine) {
    StateFlagManager& flags = *User().StateFlags;
    // One new task is enough: q1_b carries no marker, yet with no step of q1 completed the quest
    // counts as just unlocked.
    flags.AddFlag(StateFlagManager::NewTask, "q1_a");
    progress_->currentActiveTask = "here";
    TaskListManager& list = OpenList();
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewQuest, "q1", false)) << "announced at once: nothing else to show";
    EXPECT_EQ(list.GetQuestSection("q1"), nullptr) << "the quest waits for its popup's close";
    auto* popup = engine::Object::FindObjectOfType<NewActivityPopup>();
    ASSERT_NE(popup, nullptr) << "the popup announces it";
    // The icon leaves the popup for the flight, so it is watched by a reference of its own, which
    // turns false when the icon is destroyed on landing.
    engine::Ref<ui::Image> flying = popup->m_ActivityIcon;
    popup->OnClickClose();
    // The waits add up to the flight: 0.1, then 0.9, then FlightSeconds less 0.9, which ends 0.1
    // past the landing. The popup outlives the icon and is gone after a further CloseSeconds plus
    // 0.1.
    host_.Advance(0.1F);
    auto* quest = list.GetQuestSection("q1");
    ASSERT_NE(quest, nullptr) << "the quest joins the list once announced";
    ASSERT_NE(quest->ItemIcon(), nullptr);
    EXPECT_FALSE(quest->ItemIcon()->gameObject()->activeSelf()) << "its icon waits for the popup's";
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->transform()->parent(), hub_->SafeArea()->rectTransform.Get()) << "the icon left the popup";
    host_.Advance(0.9F);
    EXPECT_TRUE(quest->m_ShineHolder->gameObject()->activeSelf()) << "its shine sweeps over it";
    EXPECT_FLOAT_EQ(popup->m_CanvasGroup->alpha(), 0.0F) << "the popup faded under the flight";
    host_.Advance(NewActivityPopup::FlightSeconds - 0.9F);
    EXPECT_FALSE(flying) << "landed";
    ASSERT_NE(engine::Object::FindObjectOfType<NewActivityPopup>(), nullptr) << "the popup waits a moment";
    host_.Advance(NewActivityPopup::CloseSeconds + 0.1F);
    EXPECT_EQ(engine::Object::FindObjectOfType<NewActivityPopup>(), nullptr);
    EXPECT_FALSE(UIController::IsInputBlocked());
    host_.Advance(1.0F);
    EXPECT_FALSE(quest->m_ShineHolder->gameObject()->activeSelf());
}

TEST_F(TaskListRevealTest, WithNoTaskRowTheMessageOfNoTasksShowsAndLeadsToTheMap) {
    // No task remains but an event is running, so the list has something to show and still needs
    // the message.
    region_->tasks.clear();
    progress_->unlockedTasks.clear();
    Give("default_seasonEvents");
    Manager().TitleData().InitializeTitleData(
        nullptr, {{"events", R"({"events": [{"id": "spring", "duration": 7, "startDate": "2024-03-05T07:00:00Z"}]})"}},
        nullptr);
    TaskListManager& list = OpenList();
    EXPECT_EQ(SectionIds(list), (std::vector<std::string>{"events", "lm1", "train", ""}));
    TaskListSection* message = list.NoTasksMessageSection();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->ForcedActive);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    ui::Click(*message->gameObject()->GetComponentInChildren<ui::Button>());
    ASSERT_NE(ExploreMap::Instance(), nullptr);
    EXPECT_EQ(ExploreMap::Instance()->OpenedAt(), (std::vector<std::string>{""}));
}

TEST_F(TaskListRevealTest, ATaskThatCannotBePlayedWhereTheTrainStandsOpensTheMapAtItsLandmark) {
    auto away = Quest("q1_away");
    // Quest puts its tasks at lm1; these landmarks replace that, and the train stands at neither.
    // As a step of q1 the task still has a row, and the map is opened at the first of the two.
    away->landmarks = {"lm3", "lm4"};
    region_->tasks.push_back(away);
    Unlocked(*progress_, away);
    TaskListManager& list = OpenList();
    TaskWidget* row = RowOf(list, "q1_away");
    ASSERT_NE(row, nullptr);
    list.OnPlayButtonClicked(*row);
    ASSERT_NE(ExploreMap::Instance(), nullptr);
    EXPECT_EQ(ExploreMap::Instance()->OpenedAt(), (std::vector<std::string>{"lm3"}));
    EXPECT_EQ(list.OpenState, OpenCloseState::Closed) << "closed at once, without its slide";
    EXPECT_EQ(plays_, 0);
    EXPECT_EQ(progress_->currentActiveTask, "q1_a");
}

TEST_F(TaskListRevealTest, ASpentSlotIsBoughtOffAfterTheQuestionAndTheBackendIsTold) {
    auto task = SpentSlot("here", 3);
    SetDiamonds(10);
    TaskListManager& list = OpenList();
    const std::size_t callsBefore = CloudCallRecorder::Calls().size();
    ui::Click(*RowOf(list, "here")->m_PlayButton);
    const std::vector<YesNoTab*> questions = Questions();
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0]->m_Text->text().rfind("Skip the wait", 0), 0U) << questions[0]->m_Text->text();
    EXPECT_EQ(User().Currency->GetAmount("DI"), 10) << "nothing paid before the answer";

    // The payment hangs on the answer: yes takes 7 of the 10 diamonds for the three hours left,
    // refills the slot and reports the skip once. It does not start the task, which needs another
    // tap.
    questions[0]->m_Yes->Press();
    host_.Frames(1);
    EXPECT_EQ(User().Currency->GetAmount("DI"), 3);
    EXPECT_EQ(task->timerStatus->levelsLeft, 2) << "a fresh slot";
    EXPECT_EQ(SkipCallsSince(callsBefore), 1U);
    EXPECT_EQ(plays_, 0) << "bought off, the task waits for its play";
}

// Bought off, the row is drawn anew at once under a second row of the old look, bound to the same task, which
// the swipe wipes off from the right and then takes away; the copy takes no touch and does not follow the task.
TEST_F(TaskListRevealTest, ABoughtOffRowIsUncoveredByASwipeOfItsOldLook) {
    auto task = SpentSlot("here", 3);
    SetDiamonds(10);
    TaskListManager& list = OpenList();
    TaskWidget& row = *RowOf(list, "here");
    ASSERT_FALSE(row.IsActive());
    // Called past the question, with the row passed in as the one to uncover. 7 of 10 diamonds can
    // be paid, so the row is already redrawn when the call returns.
    list.PayForTaskUnlock(Resource::Make(ResType::Currency, 7, "DI"), task, &row);
    TaskWidget* copy = row.SwipeCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(row.IsActive()) << "the row is drawn anew at once";
    // Both rows hold the same task, yet one reports active and the other does not: the copy keeps
    // the state it was drawn with and must not be refreshed when the task changes.
    EXPECT_EQ(copy->Task(), task);
    EXPECT_FALSE(copy->IsActive()) << "the copy shows the wait that was bought off";
    EXPECT_TRUE(copy->IsTimerActive());
    EXPECT_FALSE(copy->m_PlayButton->IsInteractable());
    EXPECT_EQ(copy->transform()->position(), row.transform()->position());
    // Were the copy counted, a lookup by task id could return it in place of the row, as both
    // carry the same id.
    const std::vector<TaskWidget*> rows = list.AllTaskWidgets();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), copy), rows.end()) << "the copy is no row of the list";
    EXPECT_TRUE(row.m_SwipeParent->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row.m_SwipeParent->sizeDelta().x, TaskWidget::SwipeWidth);

    host_.Advance(TaskWidget::SwipeSeconds / 2);
    const float halfway = row.m_SwipeParent->sizeDelta().x;
    EXPECT_LT(halfway, TaskWidget::SwipeWidth);
    EXPECT_GT(halfway, 0.0F);
    EXPECT_LT(row.m_SwipeSwoosh->anchoredPosition().x, TaskWidget::SwooshFromX) << "the swoosh runs with the edge";
    EXPECT_FALSE(copy->IsActive()) << "a second later the copy still shows the old look";

    host_.Advance(TaskWidget::SwipeSeconds / 2 + 0.1F);
    EXPECT_EQ(row.SwipeCopy(), nullptr);
    EXPECT_FALSE(row.m_SwipeParent->gameObject()->activeSelf());
    EXPECT_FALSE(row.m_SwipeSwooshMask->gameObject()->activeSelf());
    EXPECT_TRUE(row.IsActive());
}

TEST_F(TaskListRevealTest, ASpentSlotThePlayerCannotPayForLeadsToTheShop) {
    SpentSlot("here", 3);
    // The same three hours cost 7 in the test of the question, so 2 diamonds fall short and the
    // tap goes to the shop without asking.
    SetDiamonds(2);
    TaskListManager& list = OpenList();
    const std::size_t shopBefore = NewShop::Requests().size();
    ui::Click(*RowOf(list, "here")->m_PlayButton);
    EXPECT_TRUE(Questions().empty()) << "no question for a price out of reach";
    ASSERT_EQ(NewShop::Requests().size(), shopBefore + 1);
    ASSERT_NE(NewShop::Requests().back().scrollToOfferThatGives, nullptr);
    EXPECT_EQ(NewShop::Requests().back().scrollToOfferThatGives->ID(), "DI");
    EXPECT_FALSE(hub_->gameObject()->GetComponentsInChildren<TextFloater>().empty()) << "the not-enough floater";
    EXPECT_TRUE(tween::Library::IsTweening("BlinkColor")) << "the diamonds blink red";
    EXPECT_TRUE(tween::Library::IsTweening("BounceScale")) << "and bounce";
    EXPECT_EQ(User().Currency->GetAmount("DI"), 2);
    // The shop has no screen to show, so it never stands between the player and the list.
    EXPECT_FALSE(NewShop::IsShowing());
    // The reference is still used after the second opening, which relies on the hub handing out
    // the same list object again.
    list.Close(false);
    OpenList();
    EXPECT_TRUE(list.IsOpen()) << "the list opens again after the way to the shop";
}

// The question was answered after the diamonds had gone elsewhere: the payment fails, and nothing of the skip
// may happen as if it had gone through.
TEST_F(TaskListRevealTest, AFailedPaymentLeavesTheSlotSpentAndTellsTheBackendNothing) {
    auto task = SpentSlot("here", 3);
    SetDiamonds(2);
    TaskListManager& list = OpenList();
    const std::size_t callsBefore = CloudCallRecorder::Calls().size();
    const std::size_t shopBefore = NewShop::Requests().size();
    // Calling the payment directly stands for an answer given too late: 7 are asked and 2 are
    // there. Slot, balance and backend must stay untouched, so the payment has to succeed before
    // any of them changes.
    list.PayForTaskUnlock(Resource::Make(ResType::Currency, 7, "DI"), task, RowOf(list, "here"));
    EXPECT_EQ(task->timerStatus->levelsLeft, 0);
    EXPECT_EQ(User().Currency->GetAmount("DI"), 2);
    EXPECT_EQ(SkipCallsSince(callsBefore), 0U);
    EXPECT_EQ(NewShop::Requests().size(), shopBefore + 1) << "the way to more diamonds instead";
}

TEST_F(TaskListRevealTest, TheNextStepIsTickedWithAPunchOnceItsCompletionPlays) {
    auto* section = ScreenLoader::Make<QuestTaskListSection>(kQuestTaskListSection, nullptr);
    ASSERT_NE(section, nullptr);
    TaskIndicators& indicators = *section->m_TaskIndicators;
    // Five marks with 2 and true: index 1 starts unticked, as the step whose completion is still
    // to be played, and it is the one the next animation ticks. Index 2 stays open.
    indicators.Init(5, 2, true, -120.0F);
    ASSERT_FALSE(indicators.IsTicked(1));
    // The delay is 0.5: at 0.2 nothing has happened, at 0.6 the mark is ticked and in its punch,
    // and at 1.1 its scale is back to 1.
    indicators.AnimateNextCheckmarkActive(0.5F);
    host_.Advance(0.2F);
    EXPECT_FALSE(indicators.IsTicked(1)) << "it waits for the row's stamp";
    host_.Advance(0.4F);
    EXPECT_TRUE(indicators.IsTicked(1));
    EXPECT_FALSE(indicators.IsTicked(2));
    EXPECT_NE(indicators.Indicator(1)->transform()->localScale().y, 1.0F) << "punched";
    host_.Advance(0.5F);
    EXPECT_FLOAT_EQ(indicators.Indicator(1)->transform()->localScale().y, 1.0F);

    // All five steps are done, so the active index is 5, one past the last mark; the call must
    // leave it there and tick nothing.
    indicators.Init(5, 5, false, -120.0F);
    indicators.AnimateNextCheckmarkActive(0.0F);
    host_.Advance(0.5F);
    EXPECT_EQ(indicators.ActiveIndex(), 5) << "past the last step nothing more is ticked";
}

TEST_F(TaskListRevealTest, AnUnfinishedTravelGetsTheExploreSectionWhoseButtonOpensTheMap) {
    progress_->travelTask = Travel("lm1", "lm2");
    // A goal of 10 that is not yet reached keeps the travel unfinished. Task is then pointed at
    // the definition held in task, so both lead to this goal.
    progress_->travelTask->task->goal = std::make_shared<TaskCurrentAmountCondition>(10);
    progress_->travelTask->Task = progress_->travelTask->task;
    EXPECT_EQ(SectionIds(OpenList()).front(), "q1") << "no travel section while the explore map is locked";

    Give("default_explore");
    User().StateFlags->AddFlag("newlandmarkf", "lm2");
    TaskListManager& list = OpenList();
    ASSERT_EQ(SectionIds(list).front(), "travel");
    auto* travel = dynamic_cast<ExploreTaskListSection*>(list.Sections().front().Get());
    ASSERT_NE(travel, nullptr);
    EXPECT_TRUE(travel->ListItems().empty()) << "the travel is chosen on the map, not from a row";
    EXPECT_TRUE(travel->gameObject()->activeSelf());
    EXPECT_TRUE(travel->m_NewSticker->activeSelf()) << "a landmark is new on the map";
    ui::Click(*travel->m_Button);
    ASSERT_NE(ExploreMap::Instance(), nullptr);
    EXPECT_EQ(ExploreMap::Instance()->OpenedAt(), (std::vector<std::string>{""})) << "focused on no landmark";
}

}  // namespace
