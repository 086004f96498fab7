/*
 * Checks the progress and statistics sections: their saved text, the lookup of records by word
 * size, the counters and the dirty flags. A change marks a section dirty, TitleDataFlag then
 * reports its save bit, and gathering the text with GetJson(true) clears it again. Records read
 * back from text are compared by their fields or by writing them out once more.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StatisticsData.h"
#include "Platform/Json/Serial.h"

namespace {

class ProgressDataTest : public EconomyTest {};

TEST_F(ProgressDataTest, ANewPuzzleKindRecordWritesFiveSizesAndTheStartingSize) {
    // Sparse text leaves out the zero counters and empty hash lists, yet keeps the sizes and the
    // starting size.
    EXPECT_EQ(serial::ToText(GameTypePlayerData(), serial::Mode::Sparse),
              R"({"l":[{"w":3},{"w":4},{"w":5},{"w":6},{"w":7}],"s":3})");
}

TEST_F(ProgressDataTest, LongNamesReadTheSameAsShortOnes) {
    const auto shortForm = serial::FromText<GameTypePlayerData>(R"({"l":[{"w":4,"l":2,"h":["a","a"]}],"s":4})");
    const auto longForm = serial::FromText<GameTypePlayerData>(
        R"({"levelsPlayed":[{"levelWordSize":4,"levelCounter":2,"levelsPlayedHashes":["a","a"]}],"currentWordSize":4})");
    // Compared as text because the size records are held through pointers, which would differ
    // between two equal objects.
    EXPECT_EQ(serial::ToText(shortForm, serial::Mode::Sparse), serial::ToText(longForm, serial::Mode::Sparse));
    // The same hash twice counts twice; reading does not merge repeats.
    EXPECT_EQ(longForm.levelsPlayed[0]->levelsPlayedHashes.size(), 2u);
}

TEST_F(ProgressDataTest, SizeLookupIsCappedAtTheLargestSize) {
    GameTypePlayerData record;
    // Sizes above 7 fall back to the record of 7, so 9 finds 7. Below 3 there is no such fallback
    // and the lookup gives null.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{3, 3}, {5, 5}, {7, 7}, {9, 7}};
    for (const auto& [asked, found] : cases) {
        ASSERT_TRUE(record.GetLevelsPlayedDataForSize(asked)) << asked;
        EXPECT_EQ(record.GetLevelsPlayedDataForSize(asked)->levelWordSize, found) << asked;
    }
    EXPECT_EQ(record.GetLevelsPlayedDataForSize(2), nullptr);
    // With no records left there is nothing to cap to, so even a normal size gives null.
    record.levelsPlayed.clear();
    EXPECT_EQ(record.GetLevelsPlayedDataForSize(5), nullptr);
    EXPECT_EQ(record.GetLevelsTotalPlayed(), 0);
}

// Entry i of both lists belongs to size 3 + i, so needed {5, 8} asks for 5 levels of size 3 and 8
// of size 4.
struct AdvanceCase {
    const char* name;
    std::vector<std::int32_t> needed;
    std::vector<std::int32_t> played;  // levels played at sizes 3, 4, ...
    std::int32_t expectedSize;
};

TEST_F(ProgressDataTest, WordSizeMovesUpPastEveryReachedCount) {
    const std::vector<AdvanceCase> cases = {
        {"both counts reached, the list ends", {5, 8}, {5, 8}, 5},
        {"stops at the first short count", {5, 8}, {5, 7}, 4},
        {"nothing reached", {5, 8}, {4, 9}, 3},
        {"no configuration", {}, {9, 9}, 3},
    };
    for (const auto& c : cases) {
        GameTypePlayerData record;
        for (std::size_t i = 0; i < c.played.size(); ++i) {
            // Relies on a new record holding its five sizes in ascending order, so a case may list
            // at most five counts.
            record.levelsPlayed[i]->levelCounter = c.played[i];
        }
        // A new record starts at 3, so any other expected size means the call has to report a
        // move.
        EXPECT_EQ(record.AdvanceWordSize(c.needed), c.expectedSize != 3) << c.name;
        EXPECT_EQ(record.currentWordSize, c.expectedSize) << c.name;
    }
}

TEST_F(ProgressDataTest, MissionTypeRecordsAreCreatedOnDemand) {
    ProgressData progress;
    const auto crossword = progress.GetMissionTypePlayerData("");
    // A second lookup must return the record already made, not another. Making one by lookup alone
    // does not mark the section for saving.
    EXPECT_EQ(progress.GetMissionTypePlayerData("crossword"), crossword);
    EXPECT_EQ(progress.levelsPlayedByGameType.size(), 1u);
    EXPECT_FALSE(progress.IsUserDataDirty());
}

TEST_F(ProgressDataTest, CountersMarkTheSectionAndStopAtTheLargestCount) {
    auto& progress = *User().Progress;
    EXPECT_EQ(ProgressData::TitleDataFlag(), 0);
    // Both distances go into one total: 120 + 30 = 150.
    progress.AddTaskProgress(120, 30);
    progress.FinishTask();
    EXPECT_EQ(progress.totalDistance(), 150);
    EXPECT_EQ(progress.taskCounter(), 1);
    EXPECT_EQ(ProgressData::TitleDataFlag(), 128);
    progress.SetTotalDistance(2'147'483'000);
    // The plain sum would be 2,147,487,000, above the 32-bit limit; the total stops at the limit
    // instead of wrapping to a negative number.
    progress.AddTaskProgress(2'000, 2'000);
    EXPECT_EQ(progress.totalDistance(), 2'147'483'647);
}

TEST_F(ProgressDataTest, StartingSubscriptionTrackingStampsTheServerTime) {
    auto& progress = *User().Progress;
    // Unlike a mission type record, a tracking record made here marks the section dirty. Both of
    // its times get the same stamp.
    const auto record = progress.GetAddStartSubscriptionData("gt.monthly", true);
    EXPECT_EQ(record->FirstSubscriptionTime, kStart);
    EXPECT_EQ(record->LastSubscriptionCheckTime, kStart);
    EXPECT_TRUE(record->IsNewSubscription);
    EXPECT_TRUE(progress.IsUserDataDirty());
}

TEST_F(ProgressDataTest, SectionWritesSparselyReadsBackAndGatheringClearsTheFlag) {
    auto& progress = *User().Progress;
    progress.language = "de-DE";
    progress.SetLevelCounter(12);
    progress.GetMissionTypePlayerData("lingo")->currentWordSize = 4;
    // Set by hand so that the check after GetJson shows the gathering clears the flag.
    progress.SetUserDataDirty();
    const std::string text = progress.GetJson(true);
    EXPECT_FALSE(progress.IsUserDataDirty());
    // A field left at its default is not written, and vizurLevel, never set here, still reads back
    // as 1.
    EXPECT_EQ(text.find("numFastTravel"), std::string::npos);
    const auto again = serial::FromText<ProgressData>(text);
    EXPECT_EQ(again.language, "de-DE");
    EXPECT_EQ(again.levelCounter(), 12);
    EXPECT_EQ(again.vizurLevel, 1);
    EXPECT_EQ(again.levelsPlayedByGameType.at("lingo")->currentWordSize, 4);
    EXPECT_EQ(again.levelsPlayedByGameType.at("lingo")->levelsPlayed.size(), 5u);
}

TEST_F(ProgressDataTest, MalformedProgressIsRefused) {
    // Each text has one wrong value: a word for a number, a bare number in a list of records, a
    // number for a list, and a level too large for 32 bits. Each must throw serial::Error.
    for (const char* text : {R"({"levelCounter":"x"})", R"({"subData":[1]})", R"({"levelsPlayedByGameType":{"a":{"l":7}}})",
                             R"({"vizurLevel":99999999999})"}) {
        EXPECT_THROW(serial::FromText<ProgressData>(text), serial::Error) << text;
    }
}

TEST_F(ProgressDataTest, StatisticsShareOneDirtyFlagAndKeepEachNameOnce) {
    StatisticsData stats;
    EXPECT_EQ(StatisticsData::TitleDataFlag(), 0);
    // The flag belongs to the class and not to an object, so marking it needs no instance, and
    // gathering any one instance clears it for all.
    StatisticsData::SetDirty();
    EXPECT_EQ(StatisticsData::TitleDataFlag(), 131072);
    // The result tells whether the name was new; the second call leaves the list as it was.
    EXPECT_TRUE(StatisticsData::AddOnce(stats.flags, "no_xp"));
    EXPECT_FALSE(StatisticsData::AddOnce(stats.flags, "no_xp"));
    EXPECT_EQ(stats.GetJson(true), R"({"flags":["no_xp"]})");
    EXPECT_EQ(StatisticsData::TitleDataFlag(), 0);
    const auto read = serial::FromText<StatisticsData>(R"({"numAdsWatched":3,"campaignEventsSend":["a","b","a"]})");
    EXPECT_EQ(read.numAdsWatched, 3);
    // Repeats are dropped on reading too, keeping the first of each in its order.
    EXPECT_EQ(read.campaignEventsSend, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
