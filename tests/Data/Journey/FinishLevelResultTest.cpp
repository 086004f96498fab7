/*
 * Checks the sums behind the screen shown after a won level: XP limited by a ration, progress
 * against the goal and the extra reward for watching an ad. Each test fills the fields of a plain
 * result and reads the derived values, which are worked out from those fields when asked for. Only
 * the ad share also needs configuration, which is set in the world's title data first.
 */
#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/FinishLevelResult.h"

#include <gtest/gtest.h>

#include "Data/ModelWorld.h"
#include "Platform/Engine/TestHost.h"

namespace {

class FinishLevelResultTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    ModelWorld world_;
};

// The first four values go into the result, the last three are expected from it.
struct XPCase {
    int32_t basic;
    int32_t rationEarned;
    int32_t rationBefore;
    int32_t distanceXP;
    int32_t earned;
    int32_t bonus;
    int32_t missed;
};

// The XP of a level is what the XP ration covers: first the level's basic progress, then the distance bonus.
TEST_F(FinishLevelResultTest, TheRationDecidesTheXPOfTheLevelAndOfTheBonus) {
    // The ration available is what was there plus what the level earned. In the third row 10 + 4 =
    // 14 covers the 12 of the level and leaves 2 of the 6 bonus points, so 4 are missed. The total
    // checked below ignores the ration.
    const std::vector<XPCase> cases = {
        {12, 0, 5, 0, 5, 0, 7},     // the ration covers only part of the level
        {12, 4, 20, 0, 12, 0, 0},   // enough ration: all of it
        {12, 4, 10, 6, 12, 2, 4},   // the bonus takes what the level left over
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (const XPCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.basic << " " << c.rationEarned << " " << c.rationBefore);
        FinishLevelResult result;
        result.BasicProgressEarned = c.basic;
        result.VizurXPRationEarned = c.rationEarned;
        result.VizurXPRationAtLevelEnd = c.rationBefore;
        result.VizurXPFromDistanceBonus = c.distanceXP;
        EXPECT_EQ(result.VizurXPEarnedForLevel(), c.earned);
        EXPECT_EQ(result.BonusVizurXPEarned(), c.bonus);
        EXPECT_EQ(result.VizurXPMissed(), c.missed);
        EXPECT_EQ(result.TotalVizurXP(), c.basic + c.distanceXP);
    }
}

// The excess never goes below zero: 80 of 100 gives 0, not -20.
TEST_F(FinishLevelResultTest, ProgressBeyondTheGoalIsExceededAndTheBarStopsAtTheGoal) {
    FinishLevelResult result;
    result.GoalAtLevelEnd = 100;
    result.ProgressAfterFinishTask = 130;
    EXPECT_EQ(result.ExceededProgress(), 30);
    EXPECT_EQ(result.ProgressForBarInLevelWonScreen(), 100);
    result.ProgressAfterFinishTask = 80;
    EXPECT_EQ(result.ExceededProgress(), 0);
    EXPECT_EQ(result.ProgressForBarInLevelWonScreen(), 80);
}

TEST_F(FinishLevelResultTest, TheDistanceAdAddsTheConfiguredShareRoundedDown) {
    auto values = std::make_shared<ConfigValues>();
    values->extraDistancePercentage = 50;
    world_.TitleData().SetConfigValues(values);
    // Half of 33 is 16.5, cut to 16. Below, progress counts letter powers too, 21 + 12 = 33, while
    // XP takes the basic 21 alone and gives 10.
    EXPECT_EQ(FinishLevelResult::ExtraDistanceScore(33), 16);

    FinishLevelResult result;
    result.BasicProgressEarned = 21;
    result.ExtraProgressFromLetterPowers = 12;
    EXPECT_EQ(result.PotentialExtraProgressReward(), 16);
    EXPECT_EQ(result.PotentialExtraVizurXPReward(), 10);
}

// The sums would be 6 and 4 billion, beyond 32 bits, so both stop at the largest int.
TEST_F(FinishLevelResultTest, HugeNumbersSaturateInsteadOfWrapping) {
    FinishLevelResult result;
    result.BasicProgressEarned = 2'000'000'000;
    result.ExtraProgressFromLetterPowers = 2'000'000'000;
    result.ProgressFromDistanceBonus = 2'000'000'000;
    EXPECT_EQ(result.FinalScoreTotal(), 2147483647);
    result.ProgressAfterFinishTask = 2'000'000'000;
    result.GoalAtLevelEnd = -2'000'000'000;
    EXPECT_EQ(result.ExceededProgress(), 2147483647);
}

}  // namespace
