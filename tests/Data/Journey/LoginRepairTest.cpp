/*
 * Checks how the saved progress of a region is repaired when the player logs in. Each test builds
 * a progress with something out of step, runs the whole repair or just CheckForUnfinishedOldTasks,
 * and looks at the tasks, flags, currency and analytics afterwards. Rewards leave by two lists:
 * toGrant_ holds items still owed to the player, granted_ what the repair has already paid out.
 * The returned bool tells whether something was repaired; owed items alone do not make it true.
 */
#include <gtest/gtest.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"

namespace {

class LoginRepairTest : public RegionTest {
protected:
    // The lists outlive a single repair, so a test that repairs twice clears them in between to
    // see only the second result.
    ResourceList toGrant_;
    ResourceList granted_;

    void SetUp() override {
        // The base fixture has to be set up first; only then can the hat, which the rewards here
        // refer to, be added to the catalog.
        RegionTest::SetUp();
        AddToCatalog(Item("hat", "avatar"));
    }

    static std::shared_ptr<TaskData> WithGoal(std::shared_ptr<TaskData> task, int32_t goal) {
        task->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        return task;
    }

    static ResourcePtr Hat() { return Resource::Make(ResType::CatalogItem, 1, "hat"); }
    static ResourcePtr Coins(int32_t amount) { return Resource::Make(ResType::Currency, amount, "CO"); }

    bool Repair(RegionPlayerData& progress) { return progress.CheckDataIntegrityOnLogin(toGrant_, granted_); }

    std::vector<std::string> Methods(std::string_view eventName) {
        std::vector<std::string> methods;
        for (const AFData& event : Announced().Analytics(eventName)) {
            const auto found = event.find("method");
            // An event without a method adds an empty string, so the list has one entry per event
            // and its length can be checked too. A method that is not a string would throw here.
            methods.push_back(found != event.end() ? std::get<std::string>(found->second) : "");
        }
        return methods;
    }
};

TEST_F(LoginRepairTest, NothingToRepairChangesNothing) {
    auto first = WithGoal(Def("lm1_1", "story", {"lm1"}), 10);
    auto progress = Progress({first});
    progress->AddUnlockedPlayerTask(first);
    progress->SetCurrentLandmark("lm1");
    progress->currentActiveTask = "lm1_1";
    // Brings ActiveTask in line with the saved id, so that the repair finds nothing to correct
    // there and can return false.
    progress->CorrectActiveTask();
    // Comparing the whole saved text catches a change in any saved field, not only in those the
    // test sets.
    const auto before = User().Regions->GetJson(false);

    EXPECT_FALSE(Repair(*progress));
    EXPECT_EQ(User().Regions->GetJson(false), before);
    EXPECT_TRUE(toGrant_.empty());
    EXPECT_TRUE(granted_.empty());
}

TEST_F(LoginRepairTest, CompletedTravelIdsAreDropped) {
    auto progress = Progress({Def("lm1_1", "story", {"lm1"})});
    // Travels are not kept among the completed tasks, so the repair drops "travel_lm3" and leaves
    // the real task "lm1_1".
    progress->completedTasks = {"travel_lm3", "lm1_1"};
    progress->SetCurrentLandmark("lm1");
    progress->currentActiveTask = "lm1_1";

    EXPECT_TRUE(Repair(*progress));
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"lm1_1"}));
}

TEST_F(LoginRepairTest, AnUnlockedInstantTaskWhereTheTrainStandsIsCompletedAndOwesItsItems) {
    auto arrive = Def("arrive", "instant", {"lm2"});
    arrive->rewards = {Hat(), Coins(5)};
    auto progress = Progress({arrive});
    progress->AddUnlockedPlayerTask(arrive);
    // The task's landmark is the one where the train stands, which is what lets the repair
    // complete an instant task.
    progress->SetCurrentLandmark("lm2");

    EXPECT_TRUE(Repair(*progress));

    EXPECT_TRUE(progress->HasCompletedTask("arrive"));
    EXPECT_EQ(progress->GetPlayerTask("arrive"), nullptr);
    EXPECT_EQ(Describe(toGrant_), "CatalogItem hat 1");  // owed once; the coins are no owed item
}

TEST_F(LoginRepairTest, AnInstantTaskWaitsWhileTheTrainTravels) {
    auto arrive = Def("arrive", "instant", {"lm2"});
    auto progress = Progress({arrive});
    progress->AddUnlockedPlayerTask(arrive);
    progress->SetCurrentLandmark("lm2");
    // The current landmark is still lm2, where the instant task belongs, so only the active travel
    // can hold it back. The travel has made no progress towards its goal of 20 and is therefore
    // still under way.
    auto travel = Travel("lm2", "lm4");
    travel->LinkTaskData(travel->task, false);
    travel->SetAmountGoal(20);
    progress->SetActiveTask(travel, false);

    Repair(*progress);
    EXPECT_FALSE(progress->HasCompletedTask("arrive"));
    EXPECT_NE(progress->GetPlayerTask("arrive"), nullptr);
}

TEST_F(LoginRepairTest, ATaskGonePastIsCompletedWithoutCollectingItsItems) {
    auto skipped = Def("skipped", "story", {"lm1"});
    skipped->rewards = {Hat()};
    auto child = Def("child", "story", {"lm2"});
    // The child can only unlock after "skipped" is finished. Finding the child unlocked while its
    // parent is open is the sign that the parent was passed over.
    child->unlockConditions = {journey_test::Finished("skipped")};
    auto progress = Progress({skipped, child});
    progress->AddUnlockedPlayerTask(child);  // unlocked by an older version without its parent

    EXPECT_TRUE(progress->CheckForUnfinishedOldTasks(toGrant_));

    EXPECT_TRUE(progress->HasCompletedTask("skipped"));
    EXPECT_EQ(progress->GetPlayerTask("skipped"), nullptr);
    // This step completes the task without owing its hat; the full repair looks separately for
    // items of completed tasks that the player lacks.
    EXPECT_TRUE(toGrant_.empty());
    // The method sets such a completion apart from tasks claimed by the login repair, which report
    // "on_login".
    EXPECT_EQ(Methods("task_finished"), (std::vector<std::string>{"fix_missing"}));
}

TEST_F(LoginRepairTest, ChainsGonePastCompleteFromTheFirstParentOn) {
    auto a = Def("a", "story", {"lm1"});
    auto b = Def("b", "story", {"lm1"});
    b->unlockConditions = {journey_test::Finished("a")};
    auto c = Def("c", "story", {"lm2"});
    c->unlockConditions = {journey_test::Finished("b")};
    auto progress = Progress({a, b, c});
    progress->AddUnlockedPlayerTask(c);

    EXPECT_TRUE(progress->CheckForUnfinishedOldTasks(toGrant_));
    // From the unlocked c the search goes to its parent b and from there to a, and each is
    // completed when reached. The list therefore runs backwards, "b" before "a", and its order
    // must not be read as the order of the story.
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"b", "a"}));
}

TEST_F(LoginRepairTest, CompletedTasksOweTheItemsThePlayerDoesNotHoldWithoutCountingAsAChange) {
    auto done = Def("lm1_1", "story", {"lm1"});
    done->rewards = {Hat()};
    auto progress = Progress({done});
    progress->completedTasks = {"lm1_1"};
    progress->SetCurrentLandmark("lm1");
    progress->currentActiveTask = "lm1_1";
    progress->CorrectActiveTask();

    // The result is false although an item is owed, so a caller has to look at toGrant_ even when
    // nothing was repaired.
    EXPECT_FALSE(Repair(*progress));
    EXPECT_EQ(Describe(toGrant_), "CatalogItem hat 1");
    toGrant_[0]->Amount = 5;
    EXPECT_EQ(done->rewards[0]->Amount, 1);  // a copy is owed, not the configured reward

    toGrant_.clear();
    // What counts is whether the player holds the item now; once the hat is there, the same
    // completed task owes nothing.
    Give("hat");
    Repair(*progress);
    EXPECT_TRUE(toGrant_.empty());
}

TEST_F(LoginRepairTest, FinishedTasksAreClaimedOnceAndPurged) {
    auto first = WithGoal(Def("first", "story", {"lm1"}), 10);
    first->rewards = {Coins(50)};
    // A goal of 0 is reached without progress, so this task is finished the moment it unlocks.
    auto next = WithGoal(Def("next", "story", {"lm1"}), 0);
    next->unlockConditions = {journey_test::Finished("first")};
    next->rewards = {Coins(7)};
    auto progress = Progress({first, next});
    // Ten of ten collected: finished but never claimed, which is the state the repair has to
    // resolve.
    progress->AddUnlockedPlayerTask(first)->status.currentAmount = 10;
    progress->SetCurrentLandmark("lm1");

    EXPECT_TRUE(Repair(*progress));

    // The claim of the first unlocks the next, already finished: the next pass claims it too.
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"first", "next"}));
    EXPECT_EQ(Describe(granted_), "Currency CO 50, Currency CO 7");
    // Both claims are paid during the repair itself, 50 + 7 = 57, so granted_ only reports them
    // and must not be paid again.
    EXPECT_EQ(User().Currency->GetAmount("CO"), 57);
    EXPECT_TRUE(progress->unlockedTasks.empty());
    EXPECT_EQ(Methods("task_finished"), (std::vector<std::string>{"on_login", "on_login"}));
    // A claim made at login leaves no completed-task flag behind for the task.
    EXPECT_FALSE(User().StateFlags->HasFlag(StateFlagManager::CompletedTask, "first", false));

    granted_.clear();
    // A second repair finds no unlocked task left to claim, so it returns false and the balance
    // stays at 57.
    EXPECT_FALSE(Repair(*progress));
    EXPECT_TRUE(granted_.empty());
    EXPECT_EQ(User().Currency->GetAmount("CO"), 57);
}

TEST_F(LoginRepairTest, AStickerTaskIsClaimedAtMostOncePerRepair) {
    auto birds = std::make_shared<CollectionConfig>();
    birds->id = "birds";
    auto page = std::make_shared<CollectionPageConfig>();
    for (int i = 0; i < 3; ++i) {
        auto sticker = std::make_shared<StickerConfig>();
        // All three stickers are earned from the start. Since the repair claims in repeated
        // passes, nothing but the limit of one claim per task keeps it from handing out all three
        // at once.
        sticker->goal = std::make_shared<TaskCurrentAmountCondition>(0);  // earned without progress
        page->stickers.push_back(sticker);
    }
    birds->pages = {page};
    Manager().TitleData().CollectionsConfig()->collections = {birds};
    auto album = Def("album", "sticker", {"lm1"});
    album->collectionId = "birds";
    auto progress = Progress({album});
    // The progress works on the player's own collections, so the sticker index it advances can be
    // read from User() below.
    progress->CollectionsPlayerData = User().Collections;
    progress->AddUnlockedPlayerTask(album);
    progress->SetCurrentLandmark("lm1");

    EXPECT_TRUE(Repair(*progress));
    EXPECT_EQ(Describe(granted_), "StickerAward birds+0+0 1");
    // The index moves on by one, from the first sticker to the second, which is left for a later
    // claim.
    EXPECT_EQ(User().Collections->GetActiveCollection("birds")->activeStickerIdx, 1);
}

TEST_F(LoginRepairTest, TheFlagsOfCompletedTasksAreTidied) {
    auto progress = Progress({Def("lm1_1", "story", {"lm1"}), Def("open", "story", {"lm1"})});
    progress->completedTasks = {"lm1_1"};
    progress->AddUnlockedPlayerTask(progress->Region->tasks[1]);
    progress->SetCurrentLandmark("lm1");
    auto& flags = *User().StateFlags;
    flags.AddFlag(StateFlagManager::CompletedTask, "lm1_1");
    flags.AddFlag(StateFlagManager::NewTask, "lm1_1");
    flags.AddFlag(StateFlagManager::NewTask, "open");

    // Neither task needs completing here: "lm1_1" is already done and "open" has no parent. The
    // flags are what is left to tidy, and that counts as a repair.
    EXPECT_TRUE(progress->CheckForUnfinishedOldTasks(toGrant_));

    EXPECT_FALSE(flags.HasFlag(StateFlagManager::CompletedTask, "lm1_1", false));
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewTask, "lm1_1", false));
    // Only completed tasks lose their flags; "open" is still to be done and keeps its mark as new.
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewTask, "open", false));
}

TEST_F(LoginRepairTest, TheRepairEndsWithAnActiveTaskAndTheBrokenStateRebuilt) {
    auto breaker = Def("breaker", "story", {"lm1"});
    breaker->EditRare().breaksLandmarks = std::vector<std::string>{"lm3"};
    auto progress = Progress({breaker, Def("open", "story", {"lm2"})});
    // The task is marked as completed without its effect on lm3 being applied, so the broken state
    // has to be worked out again from the completed tasks.
    progress->completedTasks = {"breaker"};
    progress->AddUnlockedPlayerTask(progress->Region->tasks[1]);
    progress->SetCurrentLandmark("lm2");
    // No task has this id, so the saved choice is void and the repair turns to "open", the only
    // unlocked task.
    progress->currentActiveTask = "gone";

    EXPECT_TRUE(Repair(*progress));

    EXPECT_EQ(progress->currentActiveTask, "open");
    // Both the saved id and the live task have to be set, since a valid id alone would leave the
    // session without an active task.
    ASSERT_NE(progress->ActiveTask, nullptr);
    // One completed task breaks lm3, so the rebuilt counter is exactly 1.
    EXPECT_EQ(region_->GetLandmark("lm3")->brokenCounter, 1);
}

}  // namespace
