/*
 * Checks the questions a task definition answers with the help of outside data: its level lock,
 * mission type, collection and name. Each test loads small pieces of title data, builds tasks with
 * TaskAt and compares the answers as the player's level, unlocked features or collection record
 * change. Some answers are remembered by the task and others are looked up on each call, so the
 * order of loading and asking matters.
 */
#include "Data/Journey/TaskData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Player/ProgressData.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Localization/Localization.h"

namespace {

// Task definitions against the title data, the player's progress, features and collections.
class TaskDataQueriesTest : public EconomyTest {
protected:
    void Load(const TitleDataManager::TitleDataMap& data) { Manager().TitleData().InitializeTitleData(nullptr, data, nullptr); }

    void Unlock(const std::string& feature) { Give(feature); }

    static std::shared_ptr<TaskData> TaskAt(std::vector<std::string> landmarks, std::int32_t vizurLevel) {
        auto task = std::make_shared<TaskData>();
        task->id = "t";
        task->landmarks = std::move(landmarks);
        // Level 0 adds no condition at all, which gives a task that only the road can lock.
        if (vizurLevel > 0) {
            auto condition = std::make_shared<VizurLevelCondition>();
            condition->level = vizurLevel;
            task->unlockConditions.push_back(condition);
        }
        return task;
    }

    // A road whose level `grantLevel` grants the landmark "lm".
    void RoadGrantingLandmarkAt(std::int32_t grantLevel) {
        std::string levels;
        for (std::int32_t level = 2; level <= grantLevel; ++level) {
            // The first entry of the road stands for level 2. For a grant at level 4 the entries
            // have 200, 300 and 400 xp, and only the last carries the reward.
            levels += (level > 2 ? "," : "") + std::string(R"({"xp": )") + std::to_string(level * 100) +
                      (level == grantLevel ? R"(, "rewards": [{"ResourceType": "CatalogItem", "ID": "landmark_lm", "Amount": 1}]})" : "}");
        }
        Load({{"vizurXP", R"({"levels": [)" + levels + "]}"}});
    }
};

TEST_F(TaskDataQueriesTest, TheVizurLockTakesTheRoadLevelWhenItIsLater) {
    struct Case {
        const char* name;
        std::int32_t conditionLevel;
        std::int32_t roadLevel;  // 0: the road grants no landmark of the task
        std::int32_t lock;
        bool byRoad;
    };
    // The later of the two levels wins: 5 against 8 gives 8 by the road, while 5 against 3 stays 5
    // by the condition.
    const Case cases[] = {
        {"road later than the condition", 5, 8, 8, true},
        {"road earlier than the condition", 5, 3, 5, false},
        {"road only", 0, 4, 4, true},
        {"no road, no condition", 0, 0, 0, false},
        {"condition only", 6, 0, 6, false},
    };
    for (const Case& c : cases) {
        if (c.roadLevel > 0) {
            RoadGrantingLandmarkAt(c.roadLevel);
        } else {
            // A road without rewards grants no landmark, so only the condition can lock the task.
            Load({{"vizurXP", R"({"levels": [{"xp": 10}]})"}});
        }
        // The granted landmark is the second one, so looking at the first alone would miss it.
        const auto task = TaskAt({"other", "lm"}, c.conditionLevel);
        // Starts as the opposite of the expected value, so the call must write it for false as
        // well as for true.
        bool byRoad = !c.byRoad;
        EXPECT_EQ(task->LockedUntilVizurLevel(byRoad), c.lock) << c.name;
        EXPECT_EQ(byRoad, c.byRoad) << c.name;
    }
}

TEST_F(TaskDataQueriesTest, TheVizurLockIsWorkedOutOnce) {
    RoadGrantingLandmarkAt(4);
    const auto task = TaskAt({"lm"}, 0);
    bool byRoad = false;
    EXPECT_EQ(task->LockedUntilVizurLevel(byRoad), 4);
    // The new road grants nothing, but the task keeps both the level and the reason from the first
    // call. A test that needs another road therefore needs a task that has not been asked yet.
    Load({{"vizurXP", R"({"levels": []})"}});
    EXPECT_EQ(task->LockedUntilVizurLevel(byRoad), 4);
    EXPECT_TRUE(byRoad);
}

TEST_F(TaskDataQueriesTest, ARoadLockLiftsOnceTheLandmarkIsUnlockedAnotherWay) {
    RoadGrantingLandmarkAt(8);
    const auto task = TaskAt({"lm"}, 5);
    // Level 6 is past the condition's 5 but short of the road's 8, so it is the road that locks
    // the task.
    User().Progress->vizurLevel = 6;
    EXPECT_TRUE(task->IsTaskLandmarkFeatureLocked());
    EXPECT_TRUE(task->IsLockedByVizurLevel(User().Progress->vizurLevel));
    Unlock("landmark_lm");
    EXPECT_FALSE(task->IsTaskLandmarkFeatureLocked());
    EXPECT_FALSE(task->IsLockedByVizurLevel(User().Progress->vizurLevel));
    // Below the condition's level too, yet the task stays open: its lock is put down to the road,
    // and the landmark is already unlocked.
    User().Progress->vizurLevel = 4;
    EXPECT_FALSE(task->IsLockedByVizurLevel(User().Progress->vizurLevel)) << "a lock by the road is lifted at any level";
    // A new task, because the first one remembers its lock by the road. This one is not asked
    // until the road has been emptied, so its lock comes from the condition.
    const auto byCondition = TaskAt({"lm"}, 5);
    Load({{"vizurXP", R"({"levels": []})"}});
    EXPECT_TRUE(byCondition->IsLockedByVizurLevel(User().Progress->vizurLevel))
        << "a condition lock holds whatever the landmark";
    // Reaching the condition's level is enough; it need not be passed.
    User().Progress->vizurLevel = 5;
    EXPECT_FALSE(byCondition->IsLockedByVizurLevel(User().Progress->vizurLevel));
    EXPECT_FALSE(TaskAt({}, 0)->IsTaskLandmarkFeatureLocked()) << "a task without landmarks";
}

TEST_F(TaskDataQueriesTest, TheMissionTypeIsTheOneOfThePlayersLanguageWithTheTasksName) {
    const auto task = TaskAt({"lm"}, 0);
    task->missionType = "lingo";
    // The missing type is not remembered: the same task finds it once the data is loaded. Changing
    // the name to one that was not loaded gives null again.
    EXPECT_EQ(task->MissionTypeData(), nullptr);
    Load({{"gameplayTypes", R"(["crossword", "lingo"])"}, {"crossword", "{}"}, {"lingo", R"({"hints": ["H2"]})"}});
    ASSERT_TRUE(task->MissionTypeData());
    EXPECT_EQ(task->MissionTypeData()->hints, (std::vector<std::string>{"H2"}));
    task->missionType = "doveva";
    EXPECT_EQ(task->MissionTypeData(), nullptr);
}

TEST_F(TaskDataQueriesTest, CollectionTasksFollowTheirAlbum) {
    Load({{"collectionsConfig", R"([{"id": "birds", "pages": [{"stickers": [
             {"goal": {"Class": "TaskCurrentAmountCondition", "amount": 3}}]}]}])"}});
    auto sticker = TaskAt({"lm"}, 0);
    sticker->type = "sticker";
    sticker->collectionId = "birds";
    // Differs from the 3 in the album, so the checks can tell which goal was returned.
    sticker->goal = std::make_shared<TaskCurrentAmountCondition>(99);
    // The copies are made before the collection data is linked, so each task has to pick up its
    // record, or not, by its own type.
    auto treasure = std::make_shared<TaskData>(*sticker);
    treasure->type = "treasure";
    auto story = std::make_shared<TaskData>(*sticker);
    story->type = "story";
    EXPECT_EQ(sticker->CollectionData(), Manager().TitleData().CollectionsConfig()->Item("birds"));
    EXPECT_EQ(sticker->GoalCondition(), nullptr) << "no record of the collection yet";
    EXPECT_TRUE(sticker->CanPlayCollection());
    // Links the player's record to the sticker and treasure tasks, and both share the same one.
    // The story task names the collection too but gets none.
    sticker->UpdateCollectionData(*User().Collections);
    treasure->UpdateCollectionData(*User().Collections);
    story->UpdateCollectionData(*User().Collections);
    EXPECT_EQ(story->CollectionPlayerData, nullptr);
    ASSERT_TRUE(sticker->CollectionPlayerData);
    EXPECT_EQ(sticker->CollectionPlayerData, treasure->CollectionPlayerData);
    const auto goal = std::dynamic_pointer_cast<TaskCurrentAmountCondition>(sticker->GoalCondition());
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->amount, 3) << "the active sticker's goal, not the task's own";
    EXPECT_EQ(story->GoalCondition(), story->goal);
    EXPECT_FALSE(sticker->IsCollectionCompleted());
    // The only page has one sticker, so index 1 is past its end and the album is complete.
    sticker->CollectionPlayerData->activeStickerIdx = 1;
    EXPECT_TRUE(sticker->IsCollectionCompleted());
    EXPECT_FALSE(sticker->CanPlayCollection());
    EXPECT_TRUE(treasure->IsCollectionCompleted());
    EXPECT_TRUE(treasure->CanPlayCollection()) << "a completed treasure collection stays playable";
    // With no sticker left there is no goal; the task's own 99 does not step in.
    EXPECT_EQ(sticker->GoalCondition(), nullptr);
    EXPECT_FALSE(story->IsCollectionCompleted());
}

// A task's title is looked up by its id, except that treasure tasks share one title. Each line
// break tag becomes a space, which is why the landmark's name ends in one.
TEST_F(TaskDataQueriesTest, NamesAreTranslatedOnOneLine) {
    loc::Localization::AddTerms("en-US", {{"Tasks/taskTitle_t", "Fix the<br>bridge"},
                                          {"Tasks/taskTitle_treasure", "Chest"},
                                          {"Landmarks/tileName_lm", "Old<br>Mill<br>"}});
    loc::Localization::SetCurrentLanguage("en-US");
    auto task = TaskAt({"lm"}, 0);
    EXPECT_EQ(task->GetNameText(), "Fix the bridge");
    task->type = "treasure";
    EXPECT_EQ(task->GetNameText(), "Chest");
    task->id = "missing";
    task->type = "story";
    // A title without a translation gives empty text, not the key.
    EXPECT_EQ(task->GetNameText(), "");
    LandmarkConfig landmark;
    landmark.id = "lm";
    EXPECT_EQ(landmark.GetNameText(nullptr), "Old Mill ");
}

}  // namespace
