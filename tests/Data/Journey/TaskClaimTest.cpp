/*
 * Checks what claiming a finished task does to the player: rewards, completed list, flags,
 * analytics and what is unlocked next. Tests build definitions and a region's progress, bring a
 * player task to its goal, call ClaimTask and then read the player's state, since the returned
 * result shows only part of the effect. A null result means the claim was refused. Story, instant,
 * travel and sticker tasks each end differently, and BirdsAlbum prepares the sticker case.
 */
#include <gtest/gtest.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/ClaimTaskResult.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventsData.h"

namespace {

// Counts the claims the events feature hears of.
class ClaimCountingChallenge : public EventChallengeData {
public:
    int claims = 0;
    bool GameTaskComplete(const PlayerTask& /*task*/) override {
        ++claims;
        return true;
    }
};

class TaskClaimTest : public RegionTest {
protected:
    // Changes the given task and returns the same one, so it can be wrapped around Def.
    static std::shared_ptr<TaskData> WithGoal(std::shared_ptr<TaskData> task, int32_t goal) {
        task->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        return task;
    }

    static ResourcePtr Coins(int32_t amount) { return Resource::Make(ResType::Currency, amount, "CO"); }

    int32_t CoinBalance() { return User().Currency->GetAmount("CO"); }

    // A finished task of the definition, unlocked as the game unlocks it.
    std::shared_ptr<PlayerTask> Finished(RegionPlayerData& progress, const std::shared_ptr<TaskData>& definition) {
        auto task = progress.AddUnlockedPlayerTask(definition);
        // Meets the goal of 10 that the tests set through WithGoal; the claim itself is left to
        // the test.
        task->status.currentAmount = 10;
        return task;
    }

    // Has to run before the claim to be counted. The events list and the test share the challenge,
    // so the test can read the count afterwards.
    std::shared_ptr<ClaimCountingChallenge> CountClaims() {
        auto challenge = std::make_shared<ClaimCountingChallenge>();
        User().Events->CurrentChallenges.push_back(challenge);
        return challenge;
    }

    int CountEvents(std::string_view name) { return static_cast<int>(Announced().Analytics(name).size()); }

    // The player's task together with the progress that claims it and the collection record the
    // claim moves forward.
    struct Album {
        std::shared_ptr<RegionPlayerData> progress;
        std::shared_ptr<PlayerTask> task;
        std::shared_ptr<CollectionPlayerData> collection;
    };

    // An unlocked sticker task of a collection the player has started: two pages (two stickers, then one),
    // each sticker earned with 3 gems.
    Album BirdsAlbum() {
        auto birds = std::make_shared<CollectionConfig>();
        birds->id = "birds";
        for (int stickers : {2, 1}) {
            auto page = std::make_shared<CollectionPageConfig>();
            for (int i = 0; i < stickers; ++i) {
                auto sticker = std::make_shared<StickerConfig>();
                sticker->goal = std::make_shared<TaskCurrentAmountCondition>(3);
                page->stickers.push_back(sticker);
            }
            birds->pages.push_back(page);
        }
        // Replaces the whole list, which leaves birds as the only collection; the test for the end
        // of all collections depends on that.
        Manager().TitleData().CollectionsConfig()->collections = {birds};
        auto album = Def("album", "sticker", {"lm1"});
        album->collectionId = "birds";
        Album result;
        result.progress = Progress({album});
        result.progress->CollectionsPlayerData = User().Collections;
        result.task = result.progress->AddUnlockedPlayerTask(album);
        // May come back null. A fatal assertion works only in a function returning void, so each
        // test checks the collection itself.
        result.collection = User().Collections->GetActiveCollection("birds");
        return result;
    }
};

TEST_F(TaskClaimTest, AClaimCompletesThePaysAndUnlocksWhatFollows) {
    auto first = WithGoal(Def("first", "story", {"lm1"}), 10);
    first->rewards = {Coins(50)};
    auto next = Def("next", "story", {"lm2"});
    // The builder needs its namespace here, because the fixture's own Finished, which makes a
    // player task, hides it.
    next->unlockConditions = {journey_test::Finished("first")};
    auto progress = Progress({first, next});
    const auto task = Finished(*progress, first);
    const auto challenge = CountClaims();

    const auto result = progress->ClaimTask(task, true, nullptr, "played_level");

    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Describe(result->Rewards), "Currency CO 50");
    EXPECT_EQ(CoinBalance(), 50);
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::CompletedTask, "first", false));
    // Next waited only for first, so the claim itself must have unlocked it.
    EXPECT_NE(progress->GetPlayerTask("next"), nullptr);
    EXPECT_EQ(progress->GetPlayerTask("first"), task);  // stays until a purge
    EXPECT_EQ(CountEvents("task_finished"), 1);
    EXPECT_EQ(challenge->claims, 1);

    // What the claim hands out is the player's own: changing it leaves the configuration alone.
    result->Rewards[0]->Amount = 999;
    EXPECT_EQ(first->rewards[0]->Amount, 50);
}

// After the first claim the task still has its full amount and is still found among the player's
// tasks, so neither of these can be what refuses the second. The balance stays at 50 instead of
// reaching 100.
TEST_F(TaskClaimTest, ASecondClaimIsRefusedAndPaysNothing) {
    auto first = WithGoal(Def("first", "story", {"lm1"}), 10);
    first->rewards = {Coins(50)};
    auto progress = Progress({first});
    const auto task = Finished(*progress, first);
    const auto challenge = CountClaims();
    ASSERT_NE(progress->ClaimTask(task, true, nullptr, "played_level"), nullptr);

    EXPECT_EQ(progress->ClaimTask(task, true, nullptr, "played_level"), nullptr);

    EXPECT_EQ(CoinBalance(), 50);
    EXPECT_EQ(progress->completedTasks.size(), 1u);
    EXPECT_EQ(CountEvents("task_finished"), 1);
    EXPECT_EQ(challenge->claims, 1);
}

TEST_F(TaskClaimTest, AnUnfinishedTaskIsNotClaimed) {
    auto first = WithGoal(Def("first", "story", {"lm1"}), 10);
    first->rewards = {Coins(50)};
    auto progress = Progress({first});
    const auto task = progress->AddUnlockedPlayerTask(first);
    // One short of the goal of 10, the closest amount that must still be refused.
    task->status.currentAmount = 9;

    EXPECT_EQ(progress->ClaimTask(task, true, nullptr, "played_level"), nullptr);
    // A null task is refused in the same way as an unfinished one.
    EXPECT_EQ(progress->ClaimTask(nullptr, true, nullptr, "played_level"), nullptr);
    EXPECT_EQ(CoinBalance(), 0);
    EXPECT_TRUE(progress->completedTasks.empty());
}

// The task has no goal and no progress, yet it can be claimed as soon as it is unlocked. It pays
// and joins the completed tasks, but leaves no CompletedTask flag and no task_finished event.
TEST_F(TaskClaimTest, AnInstantTaskIsCompletedWithoutFlagOrFinishEvent) {
    auto instant = Def("arrive", "instant", {"lm1"});
    instant->rewards = {Coins(5)};
    auto progress = Progress({instant});
    const auto task = progress->AddUnlockedPlayerTask(instant);

    const auto result = progress->ClaimTask(task, true, nullptr, "instant_arrive");

    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Describe(result->Rewards), "Currency CO 5");
    EXPECT_TRUE(progress->HasCompletedTask("arrive"));
    EXPECT_FALSE(User().StateFlags->HasFlag(StateFlagManager::CompletedTask, "arrive", false));
    EXPECT_EQ(CountEvents("task_finished"), 0);
}

TEST_F(TaskClaimTest, ATravelArrivesAndClaimsTheInstantTasksWaitingThereInOrder) {
    auto here = Def("here", "instant", {"lm3"});
    here->EditRare().endStoryId = "story_here";
    here->rewards = {Coins(5)};
    auto there = Def("there", "instant", {"lm3"});
    there->EditRare().endStoryId = "story_there";
    there->rewards = {Coins(7)};
    auto elsewhere = Def("elsewhere", "instant", {"lm4"});
    auto progress = Progress({here, there, elsewhere});
    progress->AddUnlockedPlayerTask(here);
    // The task at lm4 is unlocked between the two at lm3, so the claim has to pass over it and
    // still reach the one behind it.
    progress->AddUnlockedPlayerTask(elsewhere);
    progress->AddUnlockedPlayerTask(there);
    auto travel = Travel("lm1", "lm3");
    travel->LinkTaskData(travel->task, false);
    travel->SetAmountGoal(20);
    // Equal to the goal set above, so the travel counts as finished.
    travel->status.currentAmount = 20;
    progress->SetActiveTask(travel, false);

    const auto result = progress->ClaimTask(travel, true, nullptr, "played_level");

    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Describe(result->Rewards), "Currency CO 7");  // the last arrival's result
    // Both arrivals are paid, 5 and 7, although the result shows only the second.
    EXPECT_EQ(CoinBalance(), 12);
    EXPECT_EQ(progress->currentLandmark, "lm3");
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"here", "there"}));
    // The travel ends up with the story of the last instant task claimed on arrival.
    EXPECT_EQ(travel->task->Rare().endStoryId, "story_there");
    // The travel itself is not recorded as completed; only the instant tasks are.
    EXPECT_FALSE(progress->HasCompletedTask(travel->id));
}

TEST_F(TaskClaimTest, AStickerTaskEarnsTheStickerAndGoesOnWithTheNext) {
    const auto [progress, task, collection] = BirdsAlbum();
    ASSERT_NE(collection, nullptr);
    // The second and last sticker of the first page, so earning it has to turn the page.
    collection->activeStickerIdx = 1;
    task->status.currentAmount = 3;

    const auto result = progress->ClaimTask(task, true, nullptr, "played_level");

    ASSERT_NE(result, nullptr);
    // The id joins the collection, page index and sticker index of the sticker just earned, not of
    // the one that follows.
    EXPECT_EQ(Describe(result->Rewards), "StickerAward birds+0+1 1");
    EXPECT_EQ(collection->activePageIdx, 1);  // the first page is full
    EXPECT_EQ(collection->activeStickerIdx, 0);
    // One task serves the whole album: its amount returns to 0 for the next sticker, and it stays
    // unlocked and out of the completed list.
    EXPECT_EQ(task->status.currentAmount, 0);
    EXPECT_EQ(progress->GetPlayerTask("album"), task);
    EXPECT_TRUE(progress->completedTasks.empty());
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::CompletedSticker, "birds+0+1", false));

    // The same goal does not pay the next sticker without new progress.
    EXPECT_EQ(progress->ClaimTask(task, true, nullptr, "played_level"), nullptr);
}

TEST_F(TaskClaimTest, TheLastStickerOfEveryCollectionEndsTheCollections) {
    const auto [progress, task, collection] = BirdsAlbum();
    ASSERT_NE(collection, nullptr);
    // The second page holds a single sticker, so this claim takes the last one in the album.
    collection->activePageIdx = 1;
    task->status.currentAmount = 3;

    ASSERT_NE(progress->ClaimTask(task, false, nullptr, "played_level"), nullptr);

    EXPECT_TRUE(collection->IsCompleted());
    EXPECT_EQ(CountEvents("eoc_collections"), 1);
    // The definition answers from the player's collection, so it sees the completion as well.
    EXPECT_TRUE(task->Task->IsCollectionCompleted());
}

}  // namespace
