/*
 * Checks the task row, its lock ribbon and the step marks of a quest section by building them from
 * their registered tables and reading the resulting nodes. The row fixture makes a task in a
 * chosen state, and Row then loads the widget, gives it the sepia material and calls Init, so the
 * state must be set before Row runs. Tests read texts, fill, colours and active flags, and press
 * buttons directly. Animations and countdowns are driven by advancing the test host, and the
 * server time is moved separately where a timer depends on it. The choice of reward picture is
 * tested on its own, without a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "Progression/ProgressionScreens.h"
#include "UI/UIScreens.h"
#include "Progression/TaskIndicators.h"
#include "Progression/TaskListNodes.h"
#include "Progression/TaskListSection.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/TaskWidget.h"
#include "Progression/TaskWidgetNodes.h"
#include "Progression/VizurLevelTaskRibbon.h"
#include "Progression/RotateSticker.h"
#include "Platform/Engine/Material.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventHandlers.h"
#include "UI/TextFloater.h"
#include "Utilities/Timing.h"
#include "Data/Player/ProgressData.h"
#include "Data/Journey/TaskData.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// Puts one unit, one unit part and one story item in the catalogue, so that an item's class can be
// looked up by its id. The id "unknown" is left out on purpose for the case of a missing item.
class RewardContainerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddToCatalog(Item("wagon_blue", "TrainUnit"));
        AddToCatalog(Item("wagon_wheel", "TrainUnitPart"));
        AddToCatalog(Item("story_extra", "Story"));
    }
};

// Builds a reward list in a fixed order: currencies, then the sticker, then items. Currencies
// alternate between CO and DI, so three of them give CO, DI, CO with 10 each.
ResourceList Rewards(int currencies, bool sticker, std::vector<std::string> items = {}) {
    ResourceList list;
    for (int i = 0; i < currencies; ++i) {
        list.push_back(Resource::Make(ResType::Currency, 10, i % 2 == 0 ? "CO" : "DI"));
    }
    if (sticker) {
        list.push_back(Resource::Make(ResType::StickerAward, 1, "sticker"));
    }
    // The vector is this function's own copy, so its strings can be moved out without touching the
    // caller's.
    for (auto& item : items) {
        list.push_back(Resource::Make(ResType::CatalogItem, 1, std::move(item)));
    }
    return list;
}

// Currencies and the sticker count together towards the big chest: 4 + 0 and 3 + 1 both reach it.
// Below that the sticker decides, as 2 + 1 gives the souvenir chest but 3 + 0 gives nothing. A
// story, by item or by flag, goes before the chests, and a unit with a part gives a box whose kind
// depends on the screen.
TEST_F(RewardContainerTest, ThePictureFollowsWhatTheRewardsHold) {
    struct Case {
        const char* name;
        ResourceList rewards;
        // Passed as the second argument; it turns three currencies, which alone have no picture,
        // into a story.
        bool storyEnd;
        // On the reward screen a unit with a part gets the train part box instead of the wagon
        // box, and a lone unit beside four currencies leaves the big chest in place.
        bool forRewardScreen;
        RewardContainerType expected;
    };
    const std::vector<Case> cases = {
        {"four currencies", Rewards(4, false), false, false, RewardContainerType::BigChest},
        {"three currencies and a sticker", Rewards(3, true), false, false, RewardContainerType::BigChest},
        {"two currencies and a sticker", Rewards(2, true), false, false, RewardContainerType::SouvenirChest},
        {"three currencies", Rewards(3, false), false, false, RewardContainerType::None},
        {"three currencies and an end story", Rewards(3, false), true, false, RewardContainerType::Story},
        {"a unit and a part", Rewards(1, false, {"wagon_blue", "wagon_wheel"}), false, false, RewardContainerType::WagonBox},
        {"a unit and a part on the reward screen", Rewards(1, false, {"wagon_blue", "wagon_wheel"}), false, true,
         RewardContainerType::TrainPartBox},
        {"a unit on the reward screen", Rewards(4, false, {"wagon_blue"}), false, true, RewardContainerType::BigChest},
        {"a story item", Rewards(4, false, {"story_extra"}), false, false, RewardContainerType::Story},
        {"an item the catalogue lacks", Rewards(3, false, {"unknown"}), false, false, RewardContainerType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskWidget::GetRewardContainerType(&c.rewards, c.storyEnd, c.forRewardScreen), c.expected) << c.name;
    }
    // A missing list gives no picture even with the story flag set, so null is not treated like a
    // list that ends a story.
    EXPECT_EQ(TaskWidget::GetRewardContainerType(nullptr, true, false), RewardContainerType::None);
}

// A row made from its table for a task at lm1 of the fixture's region.
class TaskWidgetTest : public RegionTest {
protected:
    // The tables have to be registered before Row asks the loader for kTaskWidget.
    void SetUp() override {
        RegionTest::SetUp();
        RegisterUIScreens();
        RegisterProgressionScreens();
    }

    // The sepia look rows copy, in a state of its own so that a copy that changed it shows.
    std::shared_ptr<engine::Material> sepia_ = [] {
        auto material = std::make_shared<engine::Material>("sepia");
        material->SetColor("_LerpColor", {0.5F, 0.5F, 0.5F, 0.5F});
        return material;
    }();

    // Returns null when the widget can't be made, which is why callers assert on the result before
    // using it. The sepia material goes in before Init, so that the copy the row draws through is
    // taken from this one.
    TaskWidget* Row(const std::shared_ptr<PlayerTask>& task, TaskWidget::ClickHandler onPlay = {}) {
        TaskWidget* row = ScreenLoader::Make<TaskWidget>(kTaskWidget, nullptr);
        if (row != nullptr) {
            row->m_Sepia = sepia_;
            row->Init(task, std::move(onPlay));
        }
        return row;
    }

    // A goal of 0 gives the definition no goal at all, not a goal with the amount 0.
    std::shared_ptr<PlayerTask> TaskWithGoal(int goal, int done) {
        auto definition = Def("lm1_9", "pickup", {"lm1"});
        if (goal > 0) {
            definition->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        } else {
            definition->goal = nullptr;
        }
        auto progress = Progress({definition});
        auto task = Unlocked(*progress, definition);
        // Written straight into the status after unlocking, so the amount may exceed the goal, as
        // in TaskWithGoal(5, 9).
        task->status.currentAmount = done;
        return task;
    }

    // A task at lm1 that needs XP level 5 (the player has 1), or waits for a date far ahead, or both.
    std::shared_ptr<PlayerTask> Locked(bool byXPLevel, bool byCondition) {
        auto definition = Def("lm1_9", "pickup", {"lm1"});
        definition->goal = std::make_shared<TaskCurrentAmountCondition>(5);
        // The two locks sit in different lists: the level goes into unlockConditions, while the
        // date is one of the activateConditions, where the countdown test later fetches it.
        if (byXPLevel) {
            auto level = std::make_shared<VizurLevelCondition>();
            level->level = 5;
            definition->unlockConditions.push_back(level);
        }
        SetCompletedAndHeldBack(*definition, false, byCondition);
        // Set on each call, so that a task made after another test step still meets a player below
        // level 5.
        User().Progress->vizurLevel = 1;
        auto progress = Progress({definition});
        progress->currentLandmark = "lm1";
        return Unlocked(*progress, definition);
    }
};

TEST_F(TaskWidgetTest, TheRowShowsItsProgressAndItsPlayButtonHandsItOver) {
    const auto task = TaskWithGoal(5, 3);
    TaskWidget* pressed = nullptr;
    TaskWidget* row = Row(task, [&pressed](TaskWidget& widget) { pressed = &widget; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Progress->text(), "3/5");
    EXPECT_TRUE(row->HasProgressBar());
    // 3 of 5 is 0.6, drawn as 0.05 + 0.54 = 0.59. The margin of 0.05 at either end applies to a
    // part-filled bar; a finished one is expected at a full 1.0, not 0.95.
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 0.05F + 0.9F * 0.6F) << "a part-filled bar is pinched";
    // The handler runs within the click and is handed the row itself, so the pointer can be
    // compared straight away.
    ui::Click(*row->m_PlayButton);
    EXPECT_EQ(pressed, row);
}

TEST_F(TaskWidgetTest, AGoalOfNoAmountFillsTheBarAndHidesIt) {
    TaskWidget* row = Row(TaskWithGoal(0, 0));
    ASSERT_NE(row, nullptr);
    // Without a goal the target is 0 and 0/0 has no ratio, so the fill is expected to be full
    // rather than computed from the amounts.
    EXPECT_EQ(row->TargetAmount(), 0);
    EXPECT_FALSE(row->HasProgressBar());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0F);
    EXPECT_FALSE(row->m_ProgressBar->gameObject()->activeSelf());
    EXPECT_FALSE(row->m_RewardItem->gameObject()->activeSelf()) << "no bar, no reward icon";
    EXPECT_FALSE(row->m_PlayButton->gameObject()->activeSelf()) << "a task with nothing left to do";
}

TEST_F(TaskWidgetTest, ProgressBeyondTheGoalStopsAtIt) {
    TaskWidget* row = Row(TaskWithGoal(5, 9));
    ASSERT_NE(row, nullptr);
    // Both the text and the fill are capped. Uncapped, 9 of 5 would read "9/5", and the
    // part-filled formula would give 0.05 + 0.9 * 1.8 = 1.67.
    EXPECT_EQ(row->m_Progress->text(), "5/5");
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0F);
}

// What a row shows for a task locked by the XP level it needs, by an activate condition, by both, or by a lock
// that just went but that the list is still to animate away.
TEST_F(TaskWidgetTest, ALockedRowShowsOneRibbonInSepia) {
    // There is at most one ribbon on a row. Its kind is told by m_VizurLevel, which the level
    // ribbon has and the condition ribbon lacks.
    enum class Shows { None, LevelRibbon, ConditionRibbon };
    struct Case {
        const char* name;
        bool xpLocked;
        bool conditionLocked;
        // Marks a lock that no longer holds but whose ribbon must stay up until the list has
        // animated it away.
        bool primedToRemoveXPLock;
        Shows ribbon;
    };
    const Case cases[] = {
        {"open", false, false, false, Shows::None},
        {"locked by XP level", true, false, false, Shows::LevelRibbon},
        {"locked by a condition", false, true, false, Shows::ConditionRibbon},
        {"locked by both", true, true, false, Shows::ConditionRibbon},
        {"XP lock gone, its removal still to show", false, false, true, Shows::LevelRibbon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto task = Locked(c.xpLocked, c.conditionLocked);
        // Has to be set before the row is made, since Init already decides which ribbon to show.
        task->IsPrimedToShowVizurLevelBannerRemove = c.primedToRemoveXPLock;
        TaskWidget* row = Row(task);
        ASSERT_NE(row, nullptr);
        VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
        ASSERT_EQ(ribbon != nullptr, c.ribbon != Shows::None);
        // A lerp colour of all ones is the full-colour look, and all zeros is the sepia one. The
        // checks after this block read the ribbon, so an open row ends here.
        if (ribbon == nullptr) {
            EXPECT_EQ(row->m_Description->color(), engine::Color::white());
            EXPECT_EQ(row->SepiaCopy()->GetColor("_LerpColor"), (engine::Color{1, 1, 1, 1}));
            continue;
        }
        // With both locks in force the condition ribbon is expected, so the activate condition
        // goes before the level.
        EXPECT_EQ(ribbon->m_VizurLevel != nullptr, c.ribbon == Shows::LevelRibbon);
        EXPECT_EQ(ribbon->transform()->parent(), row->transform());
        EXPECT_EQ(row->m_Description->color(), BaseTaskListWidget::Sepia) << "a row with a ribbon is inactive";
        EXPECT_EQ(row->SepiaCopy()->GetColor("_LerpColor"), (engine::Color{0, 0, 0, 0}));
        EXPECT_FALSE(row->m_NewSticker->activeSelf());
        EXPECT_FALSE(row->m_TimerBackground->gameObject()->activeSelf());
        // In the primed case the task has no level condition, so there is no required level to
        // compare the label with.
        if (c.ribbon == Shows::LevelRibbon && c.xpLocked) {
            EXPECT_EQ(ribbon->m_VizurLevel->text(), "5");
        }
    }
}

// An open row needs the lerp colour at one and a locked row at zero. If both drew through one
// material, the row set up last would decide the look of the other too.
TEST_F(TaskWidgetTest, EachRowDrawsThroughItsOwnCopyOfTheSepiaLook) {
    TaskWidget* open = Row(TaskWithGoal(5, 1));
    TaskWidget* locked = Row(Locked(true, false));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open->SepiaCopy(), nullptr);
    EXPECT_NE(open->SepiaCopy(), locked->SepiaCopy());
    EXPECT_NE(open->SepiaCopy(), sepia_);
    EXPECT_EQ(sepia_->GetColor("_LerpColor"), (engine::Color{0.5F, 0.5F, 0.5F, 0.5F}))
        << "the shared look is untouched";
    EXPECT_EQ(open->SepiaCopy()->GetInt("_StencilComp"), 3);
    // The nodes must use the row's copy itself, so pointers are compared and not colours. One node
    // is taken from the open row and one from the locked row.
    EXPECT_EQ(open->m_Fill->material().Get(), open->SepiaCopy().get());
    EXPECT_EQ(locked->m_EmptyBar->material().Get(), locked->SepiaCopy().get());
}

TEST_F(TaskWidgetTest, ASecondTapOnTheRibbonWhileItShakesDoesNothing) {
    TaskWidget* row = Row(Locked(true, false));
    ASSERT_NE(row, nullptr);
    VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
    ASSERT_NE(ribbon, nullptr);
    // The tap names the object it hit, and the ribbon decides by that object whether to answer.
    // Hitting the timer label must do nothing, although it belongs to the same ribbon.
    ui::PointerEventData tap;
    tap.pointerCurrentRaycast = ribbon->m_TimerLabel->gameObject();
    ribbon->OnPointerClick(tap);
    EXPECT_FALSE(ribbon->IsShaking()) << "only the band and its icon answer";
    tap.pointerCurrentRaycast = ribbon->Ribbon->gameObject();
    ribbon->OnPointerClick(tap);
    ASSERT_TRUE(ribbon->IsShaking());
    // The pointer is kept to tell hints apart: the same floater later means that a tap was
    // ignored, a different one that it was answered.
    TextFloater* hint = ribbon->LastFloater();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Label()->text(), "Reach level 5");
    // Still inside the shake, which therefore has to last longer than 0.3 seconds for this step to
    // test anything.
    host_.Advance(0.3F);
    ribbon->OnPointerClick(tap);
    EXPECT_EQ(ribbon->LastFloater(), hint) << "no second hint during the shake";
    // A full shake length on top of the 0.3 seconds already gone is past the end, so the next tap
    // has to bring up a new hint.
    host_.Advance(VizurLevelTaskRibbon::ShakeSeconds);
    EXPECT_FALSE(ribbon->IsShaking());
    ribbon->OnPointerClick(tap);
    EXPECT_NE(ribbon->LastFloater(), hint);
}

TEST_F(TaskWidgetTest, TheConditionRibbonCountsDownAndSaysWhenItsTimeIsUp) {
    const auto task = Locked(false, true);
    TaskWidget* row = Row(task);
    ASSERT_NE(row, nullptr);
    VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
    ASSERT_NE(ribbon, nullptr);
    // An empty term means that the date still lies ahead, and the label then shows the time
    // remaining instead of a fixed caption.
    EXPECT_EQ(VizurLevelTaskRibbon::TimerTerm(*task), "");
    EXPECT_EQ(ribbon->m_TimerLabel->text(), Timing::ToFullTimerString(task->GetMillisecondsUntilActivate()));
    // The date has passed, but a condition without a timer still holds the task back.
    auto date = std::dynamic_pointer_cast<DateCondition>(task->Task->activateConditions.front());
    // Moves the date far into the past. TimerTerm reads the task's conditions on each call, so the
    // row need not be made again.
    date->date = 1;
    task->Task->activateConditions.push_back(std::make_shared<VizurLevelCondition>());
    // Level 99 is out of reach for a player at level 1, and such a condition has no time to count
    // down to, which gives the "locked" caption.
    std::static_pointer_cast<VizurLevelCondition>(task->Task->activateConditions.back())->level = 99;
    EXPECT_EQ(VizurLevelTaskRibbon::TimerTerm(*task), "UI/task_banner_locked");
    // With the level condition gone only the passed date is left, so nothing holds the task back
    // and the caption changes to "unlocked".
    task->Task->activateConditions.pop_back();
    EXPECT_EQ(VizurLevelTaskRibbon::TimerTerm(*task), "UI/task_banner_unlocked");
}

TEST_F(TaskWidgetTest, TheCountdownSwitchesToTheClockBelowTenMinutesOnceASecondIsAdded) {
    struct Case {
        std::int64_t left;
        bool clock;
    };
    // The limit is tested after the second is added: 599'000 becomes 600'000, exactly ten minutes,
    // and keeps the long form, while 598'999 becomes 599'999 and switches to the clock. With 0
    // left the text still shows one second.
    for (const Case c : {Case{599'000, false}, Case{598'999, true}, Case{3'600'000, false}, Case{0, true}}) {
        SCOPED_TRACE(c.left);
        // The expected text comes from the same formatters, so the test pins down which one is
        // used and the added second, not how the text looks.
        const std::string expected =
            c.clock ? Timing::ToTimeString(c.left + 1000) : Timing::ToPrettyTimerString(c.left + 1000);
        EXPECT_EQ(TaskWidget::TimerText(c.left), expected);
    }
}

TEST_F(TaskWidgetTest, ATimeLockedRowShowsItsCountdownAndUnlockCaption) {
    auto definition = Def("lm1_9", "pickup", {"lm1"});
    definition->goal = std::make_shared<TaskCurrentAmountCondition>(5);
    // The number of levels each slot grants. It appears as "+3" while the row waits and as "3"
    // once the levels can be played.
    definition->levelAmount = 3;
    definition->EditRare().refreshDuration = std::make_shared<TimeOffset>();
    definition->EditRare().refreshDuration->durationInMinutes = 60;
    auto progress = Progress({definition});
    progress->currentLandmark = "lm1";
    auto task = Unlocked(*progress, definition);
    task->timerStatus = std::make_shared<TimerStatus>();
    // No levels left and an unlock time 30 minutes after the start: together these make the row
    // wait, with its timer shown.
    task->timerStatus->levelsLeft = 0;
    task->timerStatus->unlockedTimestamp = kStart + 30 * 60 * 1000;
    TaskWidget* row = Row(task);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsTimerActive());
    EXPECT_FALSE(row->IsActive());
    EXPECT_TRUE(row->m_Timer->gameObject()->activeSelf());
    EXPECT_EQ(row->m_Timer->text(), TaskWidget::TimerText(task->GetTimeToDisplay()));
    EXPECT_EQ(row->m_Play->text(), "Unlock");
    EXPECT_EQ(row->m_Levels->text(), "+3") << "the levels the next slot grants";
    EXPECT_EQ(row->m_Button->material().Get(), nullptr) << "a waiting row's button stays in full colour";

    // The slot comes round: within a second the row is playable again, with the slot's levels.
    SetServerTime(kStart + 31 * 60 * 1000);
    // Moving the server time alone does not redraw the row. It catches up in its own update about
    // once a second, so 1.1 seconds cover one such update without calling Initialize.
    host_.Advance(1.1F);
    EXPECT_TRUE(row->IsActive());
    EXPECT_FALSE(row->m_Timer->gameObject()->activeSelf());
    EXPECT_EQ(row->m_Levels->text(), "3");
    EXPECT_EQ(row->m_Play->text(), "Play");
}

TEST_F(TaskWidgetTest, AStickerTurnsFromItsStartAngleAndStartsAgainEachSecond) {
    TaskWidget* row = Row(TaskWithGoal(5, 0));
    ASSERT_NE(row, nullptr);
    RotateSticker* star = row->m_NewStar.Get();
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(row->m_NewSticker->activeSelf()) << "a task never played is new";
    EXPECT_FLOAT_EQ(star->m_Speed, 24.5F);
    // Runs one frame before the start angle is read, so that the later angles are measured from a
    // star that is already being updated.
    host_.Frames(1);
    const float start = star->transform()->localEulerAngles().z;
    host_.Advance(0.5F);
    // 24.5 degrees a second for half a second gives 12.25. The tolerance of 0.5 degrees equals
    // about 0.02 seconds of turning, which leaves room for the frame in which the angle is read.
    EXPECT_NEAR(star->transform()->localEulerAngles().z - start, 12.25F, 0.5F);
    host_.Advance(0.75F);
    // 1.25 seconds have gone by now, a quarter of a second into the second turn: 24.5 * 0.25 =
    // 6.125. Without the restart the angle would be 30.625.
    EXPECT_NEAR(star->transform()->localEulerAngles().z - start, 6.125F, 0.5F) << "a new turn from the start angle";
}

// The list chains its rows' animations: each returns its length from the delay it was given.
TEST_F(TaskWidgetTest, RevealAnimationsReturnTheirLengthAfterTheirDelay) {
    TaskWidget* row = Row(TaskWithGoal(5, 5));
    ASSERT_NE(row, nullptr);
    // The delay of 2 seconds is not part of the result, so a caller that chains rows has to add it
    // itself. The empty callback shows that a layout update is optional.
    EXPECT_FLOAT_EQ(row->AnimateIn(row, {}, 2.0F), TaskWidget::FadeSeconds);
    // Leaving takes a wait and two fades, again without the delay.
    EXPECT_FLOAT_EQ(row->AnimateOut(row, {}, 2.0F), TaskWidget::OutWaitSeconds + 2 * TaskWidget::FadeSeconds);
    EXPECT_FLOAT_EQ(row->AnimateRemoveRibbon(2.0F), 0.0F) << "no ribbon to remove";
    TaskWidget* locked = Row(Locked(true, false));
    ASSERT_NE(locked, nullptr);
    EXPECT_FLOAT_EQ(locked->AnimateRemoveRibbon(0.5F), 1.45F);
}

TEST_F(TaskWidgetTest, ACompletedRowIsStampedAndFolds) {
    TaskWidget* row = Row(TaskWithGoal(5, 5));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_Stamp->gameObject()->activeSelf());
    // Counts the callbacks made while the row folds. The list needs them to close the gap, so at
    // least one must come; the exact number depends on the frames.
    int updates = 0;
    const float length = row->AnimateOut(row, [&updates] { ++updates; }, 0.0F);
    // Just past the moment the stamp lands, when it must be visible and at its normal size.
    host_.Advance(TaskWidget::StampDelaySeconds + TaskWidget::StampLandSeconds + 0.05F);
    EXPECT_TRUE(row->m_Stamp->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row->m_Stamp->transform()->localScale().x, 1.0F);
    // Adds the whole length to the time already run, which is certain to reach the end.
    host_.Advance(length);
    EXPECT_GT(updates, 0) << "the list laid out again as the row folded";
    // The row ends flat and transparent but still exists: the animation does not destroy it.
    EXPECT_FLOAT_EQ(row->transform()->localScale().y, 0.0F);
    EXPECT_FLOAT_EQ(row->m_CanvasGroup->alpha(), 0.0F);
}

TEST_F(TaskWidgetTest, TheRibbonsRemovalUnlocksTheRowInFullColour) {
    const auto task = Locked(true, false);
    TaskWidget* row = Row(task);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->LockedRibbon(), nullptr);
    // The player reached the level; the list shows the lock go.
    User().Progress->vizurLevel = 5;
    // The lock itself is gone now that the level is 5, so this flag alone keeps the ribbon on the
    // row through the Initialize below.
    task->IsPrimedToShowVizurLevelBannerRemove = true;
    row->Initialize(false, true);
    ASSERT_NE(row->LockedRibbon(), nullptr) << "kept until the list animates it away";
    const float length = row->AnimateRemoveRibbon(0.0F);
    // Waits for the returned length. Once the removal is over the flag must be cleared too, or the
    // next set-up of the row would bring the ribbon back.
    host_.Advance(length + 0.1F);
    EXPECT_EQ(row->LockedRibbon(), nullptr);
    EXPECT_FALSE(task->IsPrimedToShowVizurLevelBannerRemove);
    // The colour returns after the ribbon has gone and takes ActiveLookSeconds of its own, so it
    // needs this second wait.
    host_.Advance(TaskWidget::ActiveLookSeconds + 0.1F);
    EXPECT_EQ(row->SepiaCopy()->GetColor("_LerpColor"), (engine::Color{1, 1, 1, 1}));
}

}  // namespace

namespace {

// The step marks of a quest section made from its table.
class TaskIndicatorsTest : public ::testing::Test {
protected:
    // Keeps the engine running for the test; these marks need no player or task data.
    engine::TestHost host_;

    // Makes a whole section just to reach the marks inside it, and returns null if the section
    // can't be made. Each call gives a fresh set.
    TaskIndicators* Indicators() {
        RegisterUIScreens();
        RegisterProgressionScreens();
        auto* section = ScreenLoader::Make<QuestTaskListSection>(kQuestTaskListSection, nullptr);
        return section != nullptr ? section->m_TaskIndicators.Get() : nullptr;
    }

    // The horizontal place of one mark relative to its anchor; the index must be below Count().
    static float XOf(const TaskIndicators& indicators, std::size_t index) {
        return indicators.Indicator(index)->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x;
    }
};

TEST_F(TaskIndicatorsTest, TheMarksSpreadAtMost75ApartOver940CentredOnTheMiddle) {
    struct Case {
        int steps;
        float spacing;
    };
    // The spacing is 75 unless the steps would then exceed 940: 7 * 75 = 525 fits, while 15 * 75 =
    // 1125 does not and gives 940 / 15, about 62.67.
    for (const Case c : {Case{7, 75.0F}, Case{15, 940.0F / 15.0F}, Case{1, 75.0F}}) {
        SCOPED_TRACE(c.steps);
        // A fresh set for each case, because marks once made keep their number through a later
        // Init.
        TaskIndicators* indicators = Indicators();
        ASSERT_NE(indicators, nullptr);
        indicators->Init(c.steps, 0, false, -120.0F);
        ASSERT_EQ(indicators->Count(), static_cast<std::size_t>(c.steps));
        EXPECT_FLOAT_EQ(indicators->Spacing(), c.spacing);
        // The first and last marks lie equally far from the middle: for 7 steps at -225 and 225. A
        // single step gives 0 for both, so it stands in the middle.
        EXPECT_FLOAT_EQ(XOf(*indicators, 0), -c.spacing * static_cast<float>(c.steps - 1) / 2.0F);
        EXPECT_FLOAT_EQ(XOf(*indicators, c.steps - 1), c.spacing * static_cast<float>(c.steps - 1) / 2.0F);
    }
}

TEST_F(TaskIndicatorsTest, ACompletionStillToBeShownIsNotTickedYetAndTheRowIsKept) {
    TaskIndicators* indicators = Indicators();
    ASSERT_NE(indicators, nullptr);
    // Two steps are done, but the second is still to be shown: mark 0 is ticked, mark 1 waits, and
    // the active index stays at 0.
    indicators->Init(5, 2, true, -120.0F);
    EXPECT_TRUE(indicators->IsTicked(0));
    EXPECT_FALSE(indicators->IsTicked(1));
    EXPECT_EQ(indicators->ActiveIndex(), 0);
    // The 9 is ignored for the number of marks, which stays at 5, but the ticks are refreshed.
    // With nothing held back, both finished steps, 0 and 1, are ticked and 2 is not.
    indicators->Init(9, 2, false, -120.0F);
    EXPECT_EQ(indicators->Count(), 5U) << "a row made once is reused";
    EXPECT_TRUE(indicators->IsTicked(1));
    EXPECT_FALSE(indicators->IsTicked(2));
}

}  // namespace
