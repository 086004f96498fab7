/*
 * Checks the catalogue of one mission type: how it is parsed, how its levels are looked up, and
 * how the next unplayed level is chosen. One JSON text supplies the fixture's catalogue, and a
 * player record beside it holds which levels were played. The last tests cover that player record
 * by itself, because the level choice relies on its division by word size.
 */
#include "Data/Config/MissionTypeConfig.h"

#include <gtest/gtest.h>

#include "Data/Player/ProgressData.h"
#include "Platform/Json/Serial.h"

namespace {

// The outer index of levelsByWordSize stands for the word size, beginning at 3, so the four lists
// serve sizes 3 to 6. Two irregularities are deliberate test data: the id "shared" occurs both
// here and among the task levels, and "lantern" has seven letters but is filed under six.
constexpr const char* kCrossword = R"({
  "id": "crossword", "type": "Lingo", "hints": ["reveal", "shuffle"],
  "wordSizeConfig": [{"numLevelsPlayed": 4}, {"numLevelsPlayed": 6}],
  "tasksLevels": [{"id": "t-1", "name": "tasks_lm1_1", "letterSet": "dog"},
                  {"id": "shared", "n": "tasks_lm1_2", "s": "cart"}],
  "levelsByWordSize": [
    [{"id": "c3a", "letterSet": "cat"}, {"id": "c3b", "letterSet": "sun"}],
    [{"id": "c4a", "letterSet": "tree"}, {"id": "shared", "word": "star"}],
    [{"id": "c5a", "letterSet": "apple"}, {"id": "c5b", "letterSet": "grape"}],
    [{"id": "c6-long", "letterSet": "lantern"}, {"id": "c6a", "letterSet": "garden"}, {"id": "c6b", "letterSet": "planet"}]
  ]
})";

class MissionTypeTest : public ::testing::Test {
protected:
    std::shared_ptr<MissionTypeConfig> config = MissionTypeConfig::FromText(kCrossword);
    GameTypePlayerData played;
};

TEST_F(MissionTypeTest, ReadsTheCatalogue) {
    EXPECT_EQ(config->type, MissionType::Lingo);
    EXPECT_EQ(config->hints, (std::vector<std::string>{"reveal", "shuffle"}));
    ASSERT_EQ(config->wordSizeConfig.size(), 2U);
    EXPECT_EQ(config->wordSizeConfig[1].numLevelsPlayed, 6);
    EXPECT_EQ(config->tasksLevels[1]->name, "tasks_lm1_2");
    EXPECT_EQ(config->tasksLevels[1]->letterSet, "cart");
    // A type may also be given as the number of the enum value.
    EXPECT_EQ(MissionTypeConfig::FromText(R"({"type": 3})")->type, MissionType::Doveva);
}

TEST_F(MissionTypeTest, LevelsBySize) {
    struct Case {
        int32_t size;
        const char* firstId;
    };
    // Size 7 is one past the last list. The two extreme values check the range test itself, as
    // taking 3 from the smallest 32-bit integer would overflow; that integer is written as a
    // subtraction because its magnitude does not fit an int literal.
    for (const auto& c : std::vector<Case>{{3, "c3a"},
                                           {4, "c4a"},
                                           {6, "c6-long"},
                                           {2, nullptr},
                                           {7, nullptr},
                                           {-2147483647 - 1, nullptr},
                                           {2147483647, nullptr}}) {
        const auto* levels = config->GetLevelsForSize(c.size);
        if (c.firstId == nullptr) {
            EXPECT_EQ(levels, nullptr) << c.size;
        } else {
            ASSERT_NE(levels, nullptr) << c.size;
            EXPECT_EQ(levels->front()->id, c.firstId) << c.size;
        }
    }
}

TEST_F(MissionTypeTest, FindsLevelsByNameAndId) {
    EXPECT_EQ(config->FindTaskLevel("tasks_lm1_1")->id, "t-1");
    EXPECT_EQ(config->FindTaskLevel("missing"), nullptr);
    EXPECT_EQ(config->FindLevelWithId("shared")->letterSet, "star") << "word-size lists come before task levels";
    EXPECT_EQ(config->FindLevelWithId("t-1")->name, "tasks_lm1_1");
    EXPECT_EQ(config->FindLevelWithId("none"), nullptr);
}

TEST_F(MissionTypeTest, NextFreshLevelSkipsPlayedHeldAndMisfiledLevels) {
    // With both five-letter levels played, the search moves on to size 6. There c6-long is dropped
    // for its length, which leaves c6a and c6b. The third argument names levels that are held and
    // must not be given out: holding c6a yields c6b, and holding both yields null.
    played.GetLevelsPlayedDataForSize(5)->levelsPlayedHashes = {"c5a", "c5b"};
    const auto level = config->GetLevelFromListWithSizes({5, 6}, played, {});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, "c6a") << "a seven-letter level filed under six is passed over";
    EXPECT_EQ(config->GetLevelFromListWithSizes({5, 6}, played, {"c6a"})->id, "c6b");
    EXPECT_EQ(config->GetLevelFromListWithSizes({5, 6}, played, {"c6a", "c6b"}), nullptr);
}

TEST_F(MissionTypeTest, NextFreshLevelTakesTheSizesInOrder) {
    // The order of the list decides, not the smaller size: 4 stands before 3, so c4a is chosen
    // while c3a is still fresh.
    EXPECT_EQ(config->GetLevelFromListWithSizes({4, 3}, played, {})->id, "c4a");
    EXPECT_EQ(config->GetLevelFromListWithSizes({3}, played, {"c3a"})->id, "c3b");
    EXPECT_EQ(config->GetLevelFromListWithSizes({}, played, {}), nullptr);
    EXPECT_EQ(config->GetLevelFromListWithSizes({2, 9}, played, {}), nullptr);
}

TEST(MissionTypeRead, BadCatalogueFailsClearly) {
    // An unknown type name is an error in a catalogue, whereas a level record with an unknown type
    // falls back to Crossword.
    for (const char* text : {R"({"type": "Poker"})", R"({"levelsByWordSize": [{"id": "x"}]})", R"({"hints": "all"})"}) {
        EXPECT_THROW(MissionTypeConfig::FromText(text), serial::Error) << text;
    }
}

TEST(PlayedLevels, RecordForASizeIsCappedAtTheLongest) {
    GameTypePlayerData played;
    EXPECT_EQ(played.GetLevelsPlayedDataForSize(9)->levelWordSize, 7);
    EXPECT_EQ(played.GetLevelsPlayedDataForSize(3)->levelWordSize, 3);
    EXPECT_EQ(played.GetLevelsPlayedDataForSize(2), nullptr);
    // Records are looked up, not created on request, so a valid size gives null once the list is
    // empty.
    played.levelsPlayed.clear();
    EXPECT_EQ(played.GetLevelsPlayedDataForSize(5), nullptr);
}

TEST(PlayedLevels, EmptyMissionTypeNameMeansCrossword) {
    ProgressData progress;
    const auto record = progress.GetMissionTypePlayerData("");
    // Compares pointers: both names must lead to the same record, so progress made under one is
    // seen under the other.
    EXPECT_EQ(progress.GetMissionTypePlayerData("crossword"), record);
    EXPECT_EQ(progress.levelsPlayedByGameType.size(), 1U);
}

}  // namespace
