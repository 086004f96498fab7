/*
 * Checks how finished crossword levels are recorded and when the word size moves on. The fixture
 * installs the mission type with its needed counts, and the tests then work on a progress section
 * of their own. FinishTaskLevel stores the level under its size, raises the counters and moves the
 * size on in one call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Player/ProgressData.h"

namespace {

// A crossword mission type that moves the word size on after 5 levels of 3 letters and 8 of 4.
class ProgressTaskLevelTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto crossword = std::make_shared<MissionTypeConfig>();
        crossword->id = "crossword";
        // Position decides the size: the first count belongs to size 3, the next to size 4.
        crossword->wordSizeConfig = {WordSizeConfigData{5}, WordSizeConfigData{8}};
        Manager().TitleData().SetMissionTypes({crossword});
    }

    ProgressData progress_;

    GameTypePlayerData& Crossword() { return *progress_.GetMissionTypePlayerData("crossword"); }
    // Ask for size 3 or more, as smaller sizes have no record and the lookup gives null.
    LevelsPlayedData& OfSize(int32_t size) { return *Crossword().GetLevelsPlayedDataForSize(size); }
};

TEST_F(ProgressTaskLevelTest, TheWordSizeMovesPastEverySizeWhoseCountIsReached) {
    OfSize(3).levelCounter = 5;
    OfSize(4).levelCounter = 8;
    // 5 of 5 passes size 3 and 8 of 8 passes size 4; the counts end there, so the size rests at 5.
    // The result tells whether it moved, hence false on the repeat.
    EXPECT_TRUE(Crossword().UpdateCurrentWordSize("crossword"));
    EXPECT_EQ(Crossword().currentWordSize, 5);
    EXPECT_FALSE(Crossword().UpdateCurrentWordSize("crossword"));
    EXPECT_FALSE(Crossword().UpdateCurrentWordSize("lingo"));
}

TEST_F(ProgressTaskLevelTest, AFinishedLevelIsRecordedInItsSizeAndCounted) {
    for (int i = 0; i < 5; ++i) {
        progress_.FinishTaskLevel("crossword", 3, "c3a");
    }
    // A repeated level is stored each time, not merged.
    EXPECT_EQ(OfSize(3).levelsPlayedHashes, std::vector<std::string>(5, "c3a"));
    EXPECT_EQ(OfSize(3).levelCounter, 5);
    EXPECT_EQ(Crossword().currentWordSize, 4);
    EXPECT_EQ(progress_.levelCounter(), 5);
    // The caller decides when the section is saved.
    EXPECT_FALSE(progress_.IsUserDataDirty());
}

TEST_F(ProgressTaskLevelTest, ALevelOfASizeWithoutARecordIsOnlyCounted) {
    progress_.FinishTaskLevel("crossword", 2, "tiny");
    progress_.FinishTaskLevel("crossword", 9, "huge");
    EXPECT_EQ(progress_.levelCounter(), 2);
    // The level of size 2 is not moved up into the smallest record.
    EXPECT_EQ(OfSize(3).levelsPlayedHashes, std::vector<std::string>{});
    // Longer sizes go to the longest record.
    EXPECT_EQ(OfSize(7).levelsPlayedHashes, std::vector<std::string>{"huge"});
}

}  // namespace
