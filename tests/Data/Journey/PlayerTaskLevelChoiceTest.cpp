/*
 * Checks how a task picks its level. A named task level comes first, then the level saved in the
 * task, then the first fresh level of the word sizes offered, and at last a fallback that brings
 * the least played levels round again. Asking is not a pure read: it can raise the word size,
 * record unplayable levels as played and forget old plays, so tests that ask repeatedly must reset
 * the play record or expect its changes. The catalogue, the definition and the play record are
 * shared between the fixture and the task.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/ProgressData.h"
#include "Meta/CollectionConfig.h"
#include "Meta/CollectionsConfig.h"

namespace {

using Levels = MissionTypeConfig::Levels;

// The name matters only for levels that are found by a task's mask; levels chosen by word size are
// told apart by their id.
std::shared_ptr<LevelData> Level(const std::string& id, const std::string& letters, const std::string& name = "") {
    auto level = std::make_shared<LevelData>();
    level->id = id;
    level->letterSet = letters;
    level->name = name;
    return level;
}

// One letter set for each word size, indexed by size - 3: "cat" has 3 letters and "lantern" has 7.
const char* const kLetters[] = {"cat", "tree", "apple", "garden", "lantern"};

// A crossword catalogue with `perSize` levels of each word size 3 to 7 ("s<size>_<n>"), a task "lm1_1" that
// plays it, and the player's record of the crossword levels played.
class LevelChoiceTest : public RegionTest {
protected:
    // The title data holds this same object, so levels added or refilled after SetUp are seen by
    // the next choice.
    std::shared_ptr<MissionTypeConfig> catalogue_ = std::make_shared<MissionTypeConfig>();
    std::shared_ptr<TaskData> definition_;
    std::shared_ptr<PlayerTask> task_;

    void SetUp() override {
        RegionTest::SetUp();
        catalogue_->id = "crossword";
        Fill(2);
        Manager().TitleData().SetMissionTypes({catalogue_});
        definition_ = Def("lm1_1", "story", {"lm1"});
        definition_->missionType = "crossword";
        auto progress = Progress({definition_});
        task_ = Unlocked(*progress, definition_);
    }

    // Starts from an empty list so it can be called again within a test. The first entry holds
    // size 3 and the last size 7.
    void Fill(int perSize) {
        catalogue_->levelsByWordSize.clear();
        for (int size = 3; size <= 7; ++size) {
            Levels levels;
            for (int n = 1; n <= perSize; ++n) {
                levels.push_back(Level(SizedId(size, n), kLetters[size - 3]));
            }
            catalogue_->levelsByWordSize.push_back(levels);
        }
    }

    static std::string SizedId(int size, int n) { return "s" + std::to_string(size) + "_" + std::to_string(n); }

    // Tests clear the map of game types and then write through this, so a missing record is
    // created on request. Fetch it again after such a clear, since a reference from before it no
    // longer points to anything.
    GameTypePlayerData& Played() { return *User().Progress->GetMissionTypePlayerData("crossword"); }
    std::vector<std::string>& PlayedOfSize(int size) { return Played().GetLevelsPlayedDataForSize(size)->levelsPlayedHashes; }

    // Each play is one entry in the list, so a level's play count is the number of times its id
    // occurs.
    void MarkAllPlayed(int times) {
        for (int size = 3; size <= 7; ++size) {
            for (const auto& level : catalogue_->levelsByWordSize[static_cast<std::size_t>(size - 3)]) {
                for (int i = 0; i < times; ++i) {
                    PlayedOfSize(size).push_back(level->id);
                }
            }
        }
    }

    std::string Chosen() {
        const auto level = task_->FindCurrentLevelData();
        return level != nullptr ? level->id : "none";
    }
};

TEST_F(LevelChoiceTest, NoCatalogueNoLevel) {
    definition_->missionType = "lingo";
    EXPECT_EQ(task_->FindCurrentLevelData(), nullptr);
}

// The word sizes offered start at the player's size and go up to 7; from 7 on they go back down to 6.
TEST_F(LevelChoiceTest, TheFirstFreshLevelOfThePlayersWordSizesIsChosen) {
    struct Case {
        int32_t wordSize;
        std::vector<int> playedSizes;
        std::string expected;
    };
    // At size 6 the sizes offered are 6 and 7, so with 6 used up the choice is s7_1. At size 7 the
    // way leads back to 6, which gives s6_1 once 7 is used up. A saved 8 or the largest integer
    // acts like 7, and the smallest integer acts like 3.
    const Case cases[] = {
        {3, {}, "s3_1"},
        {5, {}, "s5_1"},
        {6, {6}, "s7_1"},
        {7, {}, "s7_1"},
        {7, {7}, "s6_1"},
        {8, {7}, "s6_1"},
        // Saved sizes out of range are held at the sizes that have levels.
        {-2147483647 - 1, {}, "s3_1"},
        {2147483647, {7}, "s6_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wordSize);
        User().Progress->levelsPlayedByGameType.clear();
        Played().currentWordSize = c.wordSize;
        for (const int size : c.playedSizes) {
            PlayedOfSize(size) = {SizedId(size, 1), SizedId(size, 2)};
        }
        EXPECT_EQ(Chosen(), c.expected);
    }
}

TEST_F(LevelChoiceTest, SizesBelowThePlayersAreNotOfferedWhileFreshOnesRemainAbove) {
    // Sizes 3 to 5 still have fresh levels, yet the choice has to stay within 6 and 7. Each level
    // there has one play, so taking one away empties both lists.
    Played().currentWordSize = 6;
    PlayedOfSize(6) = {"s6_1", "s6_2"};
    PlayedOfSize(7) = {"s7_1", "s7_2"};
    // Only the fallback over sizes 6 and 7 remains: all were played once, so one play of each is forgotten.
    const std::string chosen = Chosen();
    // The fallback draws its order, so a level of either size is a correct answer.
    EXPECT_TRUE(chosen.starts_with("s6_") || chosen.starts_with("s7_")) << chosen;
    EXPECT_TRUE(PlayedOfSize(6).empty());
    EXPECT_TRUE(PlayedOfSize(7).empty());
    EXPECT_TRUE(User().Progress->IsUserDataDirty());
}

TEST_F(LevelChoiceTest, TheWordSizeMovesUpWithTheConfiguredLevelCountsBeforeTheChoice) {
    catalogue_->wordSizeConfig = {WordSizeConfigData{2}, WordSizeConfigData{5}};
    // Two levels counted at size 3 meet the first configured count, and the size goes up to 4.
    // Nothing is counted at size 4, so it stops there, and the choice already uses the new size.
    Played().GetLevelsPlayedDataForSize(3)->levelCounter = 2;
    EXPECT_EQ(Chosen(), "s4_1");
    EXPECT_EQ(Played().currentWordSize, 4);
}

TEST_F(LevelChoiceTest, ALevelHeldByAnotherTaskIsNotChosen) {
    // SetUp registered the only region, so this puts a second task beside the first. Its level
    // state alone reserves s3_1, which appears in no played list.
    auto other = Unlocked(*User().Regions->regions[0], Def("lm1_2", "story", {"lm1"}));
    other->CreateLevelState("s3_1");
    EXPECT_EQ(Chosen(), "s3_2");
}

TEST_F(LevelChoiceTest, TheSavedLevelIsKeptEvenWhenPlayedBefore) {
    PlayedOfSize(5) = {"s5_2"};
    task_->CreateLevelState("s5_2");
    // Without the saved level the choice would start at size 3. The second call shows that asking
    // does not use the saved level up.
    EXPECT_EQ(Chosen(), "s5_2");
    EXPECT_EQ(Chosen(), "s5_2");
}

TEST_F(LevelChoiceTest, ASavedLevelThatCannotBePlayedIsRecordedAndAnotherChosen) {
    // Index 4 is the list of size 7, but the nine letters of this level are more than a level may
    // have.
    catalogue_->levelsByWordSize[4].push_back(Level("too_long", "notebooks"));
    task_->CreateLevelState("too_long");
    EXPECT_EQ(Chosen(), "s3_1");
    // The nine letters are recorded under size 7, the largest there is. The record keeps the level
    // from being tried again as a fresh one.
    EXPECT_EQ(PlayedOfSize(7), std::vector<std::string>{"too_long"});
    EXPECT_EQ(User().Progress->levelCounter(), 1);
    EXPECT_TRUE(User().Progress->IsUserDataDirty());
}

TEST_F(LevelChoiceTest, CheckLevelAcceptsThreeToSevenLetters) {
    struct Case {
        const char* letters;
        bool playable;
    };
    const Case cases[] = {{"ab", false}, {"abc", true}, {"abcdefg", true}, {"abcdefgh", false}, {"\xc3\xa9t\xc3\xa9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(task_->CheckLevel(Level("x", c.letters)), c.playable);
    }
    EXPECT_FALSE(task_->CheckLevel(nullptr));
}

TEST_F(LevelChoiceTest, NamedTaskLevelsStartAtTheLevelsPlayedAndSkipPlayedOnes) {
    definition_->EditRare().levelsMask = "lm1";
    // The mask "lm1" must match the names tasks_lm1_1 to tasks_lm1_3 and leave out tasks_lm10_1,
    // whose name begins the same way. Three candidates remain.
    catalogue_->tasksLevels = {Level("n1", "dog", "tasks_lm1_1"), Level("other", "dog", "tasks_lm10_1"),
                               Level("n2", "dog", "tasks_lm1_2"), Level("n3", "dog", "tasks_lm1_3")};
    struct Case {
        int32_t levelsPlayed;
        std::vector<std::string> played;
        std::string expected;
    };
    // The start is the number of levels played modulo 3, and played levels are stepped over with a
    // wrap at the end. 4 gives index 1, the second level. 2 gives the third, n3, which is played,
    // then wraps to n1, also played, and ends at n2. In C++ -7 % 3 is -1, which has to be brought
    // back to index 2. With all three played no name is found.
    const Case cases[] = {
        {0, {}, "tasks_lm1_1"},
        {4, {}, "tasks_lm1_2"},
        {1, {"n2"}, "tasks_lm1_3"},
        {2, {"n3", "n1"}, "tasks_lm1_2"},
        {-7, {}, "tasks_lm1_3"},
        {0, {"n1", "n2", "n3"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        User().Progress->levelsPlayedByGameType.clear();
        // Played in any word size counts.
        PlayedOfSize(6) = c.played;
        task_->status.levelsPlayed = c.levelsPlayed;
        EXPECT_EQ(task_->FindTaskLevelName(), c.expected);
    }
}

TEST_F(LevelChoiceTest, TheNamedTaskLevelComesBeforeTheSavedLevel) {
    definition_->EditRare().levelsMask = "lm1";
    catalogue_->tasksLevels = {Level("n1", "dog", "tasks_lm1_1")};
    task_->CreateLevelState("s4_1");
    EXPECT_EQ(Chosen(), "n1");
    // Without the mask the saved s4_1 is chosen again, so picking the named level did not
    // overwrite the saved one.
    definition_->EditRare().levelsMask = "";
    EXPECT_EQ(Chosen(), "s4_1");
}

TEST_F(LevelChoiceTest, WhenEveryLevelWasPlayedTheLeastPlayedComeRoundAgain) {
    MarkAllPlayed(2);
    // Removes only the first of the two entries, so s4_2 has one play while every other level has
    // two.
    PlayedOfSize(4).erase(std::find(PlayedOfSize(4).begin(), PlayedOfSize(4).end(), "s4_2"));
    EXPECT_EQ(Chosen(), "s4_2");
    // One play of each level was forgotten, the lowest count found. That leaves s4_2 with none,
    // making it the only fresh level, and the others with one entry each.
    EXPECT_EQ(PlayedOfSize(4), std::vector<std::string>{"s4_1"});
    EXPECT_EQ(PlayedOfSize(3), (std::vector<std::string>{"s3_1", "s3_2"}));
}

TEST_F(LevelChoiceTest, TheSameTaskAtTheSameDistanceDrawsTheSameLevels) {
    // A hundred levels make it unlikely that two draws agree by chance.
    Fill(20);
    std::map<int32_t, std::string> first;
    for (const int32_t distance : {0, 17, 400}) {
        User().Progress->SetTotalDistance(distance);
        User().Progress->levelsPlayedByGameType.clear();
        MarkAllPlayed(1);
        first[distance] = Chosen();
    }
    for (const auto& [distance, level] : first) {
        User().Progress->SetTotalDistance(distance);
        // The earlier choice forgot a play of every level, so the record is rebuilt to give both
        // draws the same start.
        User().Progress->levelsPlayedByGameType.clear();
        MarkAllPlayed(1);
        EXPECT_EQ(Chosen(), level) << distance;
    }
}

// A collection's preferred sizes are drawn in a shuffled order; the configuration keeps its own order so the
// next choice starts from the same list.
TEST_F(LevelChoiceTest, ACollectionTaskUsesItsPreferredSizesWithoutReorderingTheConfiguration) {
    auto collection = std::make_shared<CollectionConfig>();
    collection->id = "birds";
    // Size 4 is left out on purpose, so a level of that size would show that the preference was
    // ignored.
    collection->preferredWordSizes = {5, 6, 7, 3};
    Manager().TitleData().CollectionsConfig()->collections = {collection};
    definition_->type = std::string(TaskData::StickerType);
    definition_->collectionId = "birds";

    const std::string chosen = Chosen();
    EXPECT_FALSE(chosen.starts_with("s4_")) << chosen;
    EXPECT_EQ(collection->preferredWordSizes, (std::vector<int32_t>{5, 6, 7, 3}));
    // Task and distance stay the same, so each repeat draws the same order, provided that it
    // starts from an unshuffled list.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Chosen(), chosen);
    }
}

// Levels that can never be played are each tried once, recorded as played, and the choice ends with none.
TEST_F(LevelChoiceTest, TheFallbackEndsWithNoLevelWhenNoneCanBePlayed) {
    catalogue_->levelsByWordSize = {{Level("long_a", "notebooks"), Level("long_b", "elephants")}, {Level("two", "ab")}};
    EXPECT_EQ(task_->FindCurrentLevelData(), nullptr);
    // Sorted in a copy, because the order in which the levels were tried depends on the draw. Both
    // are listed under size 7 by their nine letters, although the catalogue holds them in its
    // first list.
    std::vector<std::string> recorded = PlayedOfSize(7);
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, (std::vector<std::string>{"long_a", "long_b"}));
    // The two-letter level has no played list to go in; only the level count records it.
    EXPECT_EQ(User().Progress->levelCounter(), 3);
    // The second call starts with the long levels already recorded and must still come to an end
    // instead of bringing them round for ever.
    EXPECT_EQ(task_->FindCurrentLevelData(), nullptr);
}

}  // namespace
