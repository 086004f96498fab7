/*
 * Checks which vibrations a pop sends to the device, by setting the effect support and the on
 * switch, calling VibratePop and reading what engine::Vibrator recorded.
 */
#include "Utilities/Vibration.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Vibrator.h"

namespace {

using engine::Vibrator;
using Vibrations = std::vector<Vibrator::Vibration>;

class VibrationTest : public ::testing::Test, public engine::TestHost {};

TEST_F(VibrationTest, APopIsAOneShotEffectOrAPlainVibrationOnOlderDevices) {
    struct Case {
        bool hasEffects;
        bool on;
        Vibrations expected;
    };
    const Case cases[] = {
        {true, true, {{30, 50}}},
        {false, true, {{20, 0}}},
        {true, false, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        // The recordings pile up across the cases, so each one compares only what was added after
        // this size. The second case skips the {30, 50} left by the first.
        const auto before = static_cast<std::ptrdiff_t>(Vibrator::Vibrations().size());
        Vibrator::SetHasVibrationEffects(c.hasEffects);
        Vibration::m_DoVibration = c.on;
        Vibration::VibratePop();
        EXPECT_EQ(Vibrations(Vibrator::Vibrations().begin() + before, Vibrator::Vibrations().end()), c.expected)
            << c.hasEffects << c.on;
    }
}

TEST_F(VibrationTest, TheDeviceIsAskedAgainBeforeEveryPop) {
    Vibration::Init();
    // Support changes only after Init, so the expected {20, 0} shows that the pop follows the
    // present setting.
    Vibrator::SetHasVibrationEffects(false);
    Vibration::VibratePop();
    EXPECT_EQ(Vibrator::Vibrations(), (Vibrations{{20, 0}}));
}

}  // namespace
