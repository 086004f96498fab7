// The level start screen's tip: the tips in order, then round again from the eleventh, and with too few tips to
// have a repeated range, round all of them, never a number past the last tip or below the first.
#include "Progression/LevelStartScreen.h"

#include <gtest/gtest.h>

namespace {

struct TipCase {
    int tips;
    int levelsPlayed;
    int shown;
};

TEST(LevelStartTipTest, TheTipCycleStaysWithinTheTipsForAnyCount) {
    const TipCase cases[] = {
        {0, 0, 0},    {0, 40, 0},                                    // no tips: none to show
        {5, 0, 1},    {5, 4, 5},   {5, 5, 1},   {5, 7, 3},           // fewer than eleven: all of them again
        {11, 10, 11}, {11, 11, 11}, {11, 30, 11},                    // one repeated tip
        {14, 0, 1},   {14, 13, 14}, {14, 14, 11}, {14, 29, 14},  {14, 30, 11},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tips << " tips, " << c.levelsPlayed << " levels played");
        EXPECT_EQ(LevelStartScreen::TipNumber(c.levelsPlayed, c.tips), c.shown);
    }
    for (int tips = 1; tips <= 20; ++tips) {
        for (int played = 0; played < 100; ++played) {
            const int shown = LevelStartScreen::TipNumber(played, tips);
            ASSERT_GE(shown, 1);
            ASSERT_LE(shown, tips);
        }
    }
}

}  // namespace
