/*
 * Checks how a PlayerTask combines its own saved state with the definition it points to:
 * completion, progress, goals, rewards, and what linking changes on either side. Some tests unlock
 * a definition inside region progress, which is needed where claims or the current region matter;
 * the others set Task directly. Status holds the running counts, while PreviousStatus and
 * PreviousGoal keep an earlier picture that UpdatePrevStatus takes and ClearPrevStatus drops.
 * Chests and friends games replace parts of this behaviour, and a chest shares its landmark with
 * its definition.
 */
#include "Data/Journey/PlayerTask.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/Economy/FeatureID.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TreasurePlayerTask.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Json/Serial.h"

namespace {

class PlayerTaskTest : public RegionTest {
protected:
    // A sticker collection of one page whose stickers have the given amount goals, and the player's record
    // of it at a page and sticker.
    static std::shared_ptr<CollectionPlayerData> Collection(std::vector<int32_t> goals, int32_t page = 0,
                                                            int32_t sticker = 0) {
        auto config = std::make_shared<CollectionConfig>();
        config->id = "birds";
        auto pageConfig = std::make_shared<CollectionPageConfig>();
        // The position in goals becomes the sticker index, so Collection({30, 60}) at sticker 1
        // has a goal of 60.
        for (const int32_t goal : goals) {
            auto stickerConfig = std::make_shared<StickerConfig>();
            stickerConfig->goal = Amount(goal);
            pageConfig->stickers.push_back(stickerConfig);
        }
        config->pages = {pageConfig};
        auto record = std::make_shared<CollectionPlayerData>();
        record->id = "birds";
        record->CollectionConfig = config;
        // The indices are stored unchecked. The "page turned" case below uses page 1 of a
        // collection that has only page 0, so telling whether a task was played must not depend on
        // that page existing.
        record->activePageIdx = page;
        record->activeStickerIdx = sticker;
        return record;
    }

    // The sticker type is what makes the collection record count; the same record on a plain task
    // is ignored, as a later test shows.
    static std::shared_ptr<TaskData> StickerTask(std::shared_ptr<CollectionPlayerData> record) {
        auto definition = Def("st_1", std::string(TaskData::StickerType), {"lm1"});
        definition->collectionId = "birds";
        definition->CollectionPlayerData = std::move(record);
        return definition;
    }
};

TEST_F(PlayerTaskTest, CompletedWhenTheGoalIsMetOrMissingOrTheRegionListsTheTaskAsClaimed) {
    struct Case {
        const char* name;
        bool linked;
        std::shared_ptr<Condition> goal;
        int32_t progress;
        bool claimed;
        bool completed;
    };
    // A missing definition or goal counts as completed, so such a task can't stay open for good.
    // Otherwise the amount must reach the goal: 10 and 14 of 10 pass, 9 does not. A claim
    // overrides the amount, so 9 of 10 is still completed once the region lists the id.
    const Case cases[] = {
        {"no definition", false, nullptr, 0, false, true},
        {"no goal", true, nullptr, 0, false, true},
        {"goal reached", true, Amount(10), 10, false, true},
        {"goal passed", true, Amount(10), 14, false, true},
        {"goal short", true, Amount(10), 9, false, false},
        {"goal short but claimed", true, Amount(10), 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = Def("lm1_1", "story", {"lm1"});
        definition->goal = c.goal;
        auto progress = Progress({definition});
        auto task = Unlocked(*progress, definition);
        if (!c.linked) {
            // The definition is dropped only after unlocking, because Unlocked needs it to produce
            // the task.
            task->Task = nullptr;
        }
        task->status.currentAmount = c.progress;
        if (c.claimed) {
            progress->completedTasks.push_back("lm1_1");
        }
        EXPECT_EQ(task->IsCompleted(), c.completed);
        EXPECT_EQ(task->IsFullyCompleted(), c.completed);
    }
}

// A task whose definition the region no longer holds still finds the player's current region for the test.
TEST_F(PlayerTaskTest, TheRegionOfATaskIsTheOneDefiningItElseTheCurrentRegion) {
    auto defined = Def("lm1_1", "story", {"lm1"});
    auto progress = Progress({defined});
    PlayerTask task;
    task.id = "lm1_1";
    EXPECT_EQ(task.RegionPlayerData(), progress);
    task.id = "gone";
    EXPECT_EQ(task.RegionPlayerData(), progress);
    // No region has this id, so neither the defining region nor the current one can be found, and
    // the answer is null.
    User().Regions->activeRegion = "elsewhere";
    EXPECT_EQ(task.RegionPlayerData(), nullptr);
}

TEST_F(PlayerTaskTest, ProgressCountsOnlyTowardAnAmountGoalAboveZero) {
    struct Case {
        const char* name;
        std::shared_ptr<Condition> goal;
        int32_t after;
    };
    // Each row starts at 5 and adds 7. Only a positive amount goal lets the sum reach 12; with a
    // goal of 0, no goal or another kind of condition, the count stays at 5.
    const Case cases[] = {
        {"amount goal", Amount(50), 12},
        {"goal of 0", Amount(0), 5},
        {"no goal", nullptr, 5},
        {"not an amount", journey_test::Finished("lm1_0"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTask task;
        task.Task = journey_test::Task("lm1_1");
        task.Task->goal = c.goal;
        task.status.currentAmount = 5;
        task.AddProgress(7);
        EXPECT_EQ(task.status.currentAmount, c.after);
    }
}

TEST_F(PlayerTaskTest, ProgressSaturatesInsteadOfWrapping) {
    PlayerTask task;
    task.Task = journey_test::Task("lm1_1");
    task.Task->goal = Amount(100);
    // Adding 1000 passes the largest int32_t value, 2147483647, by 953, so the count must stop
    // there. A wrapped count would turn negative and make a finished task look unfinished. The
    // result is also far above the goal of 100, so progress is not capped at the goal.
    task.status.currentAmount = 2147483600;
    task.AddProgress(1000);
    EXPECT_EQ(task.status.currentAmount, 2147483647);
}

TEST_F(PlayerTaskTest, TheGoalOfACollectionTaskIsItsNextStickerAndThePreviousGoalIsKeptOnRequest) {
    auto record = Collection({30, 60});
    PlayerTask task;
    task.Task = StickerTask(record);
    EXPECT_EQ(task.GetGoalFromCondition(false), 30);

    // Stores the goal of the active sticker, 30. Moving the index afterwards changes the live goal
    // to 60, while a request for the previous one still gives 30.
    task.UpdatePrevStatus();
    record->activeStickerIdx = 1;
    EXPECT_EQ(task.GetGoalFromCondition(false), 60);
    EXPECT_EQ(task.GetGoalFromCondition(true), 30);

    // Taken again, the goal moves on with the collection.
    task.UpdatePrevStatus();
    EXPECT_EQ(task.GetGoalFromCondition(true), 60);
}

TEST_F(PlayerTaskTest, ThePreviousStatusIsTakenOnceUntilCleared) {
    PlayerTask task;
    task.Task = journey_test::Task("lm1_1");
    task.Task->goal = Amount(50);
    task.status.currentAmount = 10;
    task.UpdatePrevStatus();
    task.AddProgress(15);
    // This second call must leave the stored status alone: it stays at 10 although the count is
    // now 25. The goal of a collection task behaves differently and is replaced on each call, as
    // the test above shows.
    task.UpdatePrevStatus();
    ASSERT_TRUE(task.PreviousStatus.has_value());
    EXPECT_EQ(task.PreviousStatus->currentAmount, 10);
    // A plain task stores no previous goal, so asking for it falls back to the goal of the
    // definition, 50.
    EXPECT_EQ(task.PreviousGoal, nullptr);
    EXPECT_EQ(task.GetGoalFromCondition(true), 50);

    // Clearing is what allows a new picture to be taken, now at 10 + 15 = 25.
    task.ClearPrevStatus();
    task.UpdatePrevStatus();
    EXPECT_EQ(task.PreviousStatus->currentAmount, 25);
}

TEST_F(PlayerTaskTest, PlayedWhenALevelStateProgressOrTheCollectionShowsIt) {
    struct Case {
        const char* name;
        bool levelState;
        int32_t amount;
        int32_t levels;
        int32_t page;
        int32_t sticker;
        bool played;
    };
    // Each row after the first sets exactly one sign of play, so each sign has to be enough by
    // itself.
    const Case cases[] = {
        {"untouched", false, 0, 0, 0, 0, false},  {"level state", true, 0, 0, 0, 0, true},
        {"progress", false, 3, 0, 0, 0, true},    {"levels won", false, 0, 1, 0, 0, true},
        {"sticker earned", false, 0, 0, 0, 1, true}, {"page turned", false, 0, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTask task;
        task.Task = StickerTask(Collection({10, 10}, c.page, c.sticker));
        if (c.levelState) {
            task.CreateLevelState("lvl_1");
        }
        task.status.currentAmount = c.amount;
        task.status.levelsPlayed = c.levels;
        EXPECT_EQ(task.TaskHasBeenPlayed(), c.played);
    }
}

// A collection's place counts only for collection tasks.
TEST_F(PlayerTaskTest, APlainTaskIgnoresACollectionRecord) {
    PlayerTask task;
    task.Task = journey_test::Task("lm1_1");
    // Page 1 and sticker 1 would both count as play on a sticker task; here the task type must
    // keep them out.
    task.Task->CollectionPlayerData = Collection({10}, 1, 1);
    EXPECT_FALSE(task.TaskHasBeenPlayed());
}

TEST_F(PlayerTaskTest, RewardsAreCopiesOfTheConfiguredOnes) {
    PlayerTask task;
    task.Task = journey_test::Task("lm1_1");
    // The null entry must be skipped, so two configured entries give a list of one.
    task.Task->rewards = {Resource::Make(ResType::Currency, 50, "CO"), nullptr};
    ResourceList rewards = task.GetRewards();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_NE(rewards[0], task.Task->rewards[0]);
    // Changing the returned reward to 1 must not reach the definition, where the amount stays 50.
    // With shared objects, whoever adjusted a payout would also change every later one.
    rewards[0]->Amount = 1;
    EXPECT_EQ(task.Task->rewards[0]->Amount, 50);
    EXPECT_EQ(Describe(task.GetRewards()), "Currency CO 50");
}

TEST_F(PlayerTaskTest, ACollectionTaskAddsTheAwardOfTheStickerItEarns) {
    PlayerTask task;
    task.Task = StickerTask(Collection({10, 10, 10}, 0, 2));
    task.Task->rewards = {Resource::Make(ResType::Currency, 5, "DI")};
    // The sticker's award comes after the configured rewards. Its id joins collection, page index
    // and sticker index, so the third sticker on the first page is birds+0+2.
    EXPECT_EQ(Describe(task.GetRewards()), "Currency DI 5, StickerAward birds+0+2 1");
}

TEST_F(PlayerTaskTest, LinkingTakesTheIdAndPrimesTheBannersOfAClosedTask) {
    // The condition holds only from one minute after kStart, so the task is still closed when it
    // is linked and the locked banner is primed.
    auto definition = journey_test::Task("lm1_4", {}, {NotBefore(kStart + 60'000)});
    PlayerTask task;
    task.LinkTaskData(definition, true);
    EXPECT_EQ(task.id, "lm1_4");
    EXPECT_EQ(task.Task, definition);
    EXPECT_TRUE(task.IsPrimedToShowLockedBannerRemove);
    EXPECT_FALSE(task.IsPrimedToShowVizurLevelBannerRemove);

    PlayerTask open;
    // With false as the second argument the task keeps its own id, although the definition is
    // called lm1_5. A definition without conditions primes no banner.
    open.id = "kept";
    open.LinkTaskData(journey_test::Task("lm1_5"), false);
    EXPECT_EQ(open.id, "kept");
    EXPECT_FALSE(open.IsPrimedToShowLockedBannerRemove);
}

TEST_F(PlayerTaskTest, ANewChestLeavesItsLandmarkOpenAndALoadedOneRestoresItsSavedLandmark) {
    auto fresh = std::make_shared<TreasurePlayerTask>();
    auto freshDefinition = Def("chest_1", "treasure", {"lm2"});
    // Linking a chest as new empties the landmarks of the shared definition, so the configured lm2
    // is gone and a place can be chosen later.
    fresh->LinkTaskData(freshDefinition, true);
    EXPECT_TRUE(freshDefinition->landmarks.empty());

    // The "Class" entry makes the reader build a TreasurePlayerTask behind the PlayerTask pointer,
    // and the static cast below relies on that.
    auto loaded = serial::FromText<std::shared_ptr<PlayerTask>>(
        R"({"Class":"TreasurePlayerTask","id":"chest_2","landmark":"lm5","s":{}})");
    auto loadedDefinition = Def("chest_2", "treasure", {"lm2"});
    loaded->LinkTaskData(loadedDefinition, false);
    EXPECT_EQ(loadedDefinition->landmarks, std::vector<std::string>{"lm5"});
    // Once the saved lm5 has moved into the definition, the field of the task is emptied, so the
    // definition alone says where the chest stands.
    EXPECT_EQ(std::static_pointer_cast<TreasurePlayerTask>(loaded)->landmark, "");

    // The chest moves with its definition and is written where it stands now.
    loadedDefinition->landmarks = {"lm3"};
    EXPECT_EQ(serial::ToText(loaded, serial::Mode::Sparse),
              R"({"Class":"TreasurePlayerTask","id":"chest_2","landmark":"lm3","s":{}})");
    EXPECT_FALSE(loaded->IsFullyCompleted());
}

TEST_F(PlayerTaskTest, ALoadedChestWithoutASavedLandmarkKeepsTheConfiguredOne) {
    TreasurePlayerTask chest;
    auto definition = Def("chest_3", "treasure", {"lm4"});
    // With no saved landmark there is nothing to restore, and because the chest is not new the
    // configured lm4 must not be cleared either.
    chest.LinkTaskData(definition, false);
    EXPECT_EQ(definition->landmarks, std::vector<std::string>{"lm4"});
}

TEST_F(PlayerTaskTest, AFriendsGameStartsWithAnEmptyLevelAndIsNeverCompleted) {
    FriendsPlayerTask game;
    auto definition = journey_test::Task("friends_1");
    definition->type = std::string(TaskData::FriendsType);
    game.LinkTaskData(definition, true);
    // Linking alone creates the level state, since CreateLevelState is not called here. The
    // assertion stops the test before a null pointer would be read on the next line.
    ASSERT_NE(game.levelState, nullptr);
    EXPECT_EQ(game.levelState->levelId, "");
    EXPECT_FALSE(game.IsCompleted());
}

}  // namespace
