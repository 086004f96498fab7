// The frame-time overlay's words for a smoothed frame time.
#include <gtest/gtest.h>

#include "Developer/FPSDisplay.h"

namespace {

TEST(FPSDisplayTest, TheCaptionGivesTheTimeToATenthOfAMillisecondAndTheWholeRate) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // One second is divided by the frame time and rounded: 2.5 s gives 0.4, shown as 0 fps. A time
    // of zero must give 0 fps too, where a plain division would have no finite answer.
    for (const Case& c : {Case{1.0F / 60.0F, "16.7 ms (60 fps)"}, Case{1.0F / 30.0F, "33.3 ms (30 fps)"},
                          Case{0.1F, "100.0 ms (10 fps)"}, Case{0.0F, "0.0 ms (0 fps)"},
                          Case{2.5F, "2500.0 ms (0 fps)"}}) {
        EXPECT_EQ(FPSDisplay::Caption(c.seconds), c.shown) << c.seconds;
    }
}

}  // namespace
