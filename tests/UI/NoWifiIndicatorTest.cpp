/*
 * Runs the icon through simulated time to check its animations, then checks the choice of wifi
 * frame on its own. The fixture wires an icon with three named sprites. Each Advance moves the
 * same clock on, so an expectation in the first test depends on the sum of all the steps before
 * it.
 */
#include "UI/NoWifiIndicator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/GameObjects.h"

namespace {

// The icon as the UI hub's template makes it, with three frames for its wifi image.
class NoWifiIndicatorTest : public ::testing::Test {
protected:
    NoWifiIndicatorTest() {
        auto* object = GameObjects::New("NoWifiIndicator");
        // Inactive while the fields are filled in, so that the component first becomes active with
        // its images and frames in place.
        object->SetActive(false);
        icon_ = object->AddComponent<NoWifiIndicator>();
        icon_->m_Glow = GameObjects::NewChild<ui::Image>(*object->transform(), "Glow");
        icon_->m_WifiIcon = GameObjects::NewChild<ui::Image>(*object->transform(), "WifiIcon");
        icon_->m_AlertIcon = GameObjects::NewChild<ui::Image>(*object->transform(), "AlertIcon");
        for (const char* name : {"wifi0", "wifi1", "wifi2"}) {
            frames_.push_back(ui::Sprite::Create(name, 8, 8));
            icon_->m_AnimationSprites.push_back(frames_.back().get());
        }
        object->SetActive(true);
    }

    const std::string& WifiFrame() const { return icon_->m_WifiIcon->sprite()->name(); }

    engine::TestHost host_;
    // Owns the sprites, since the icon is handed raw pointers only.
    std::vector<std::shared_ptr<ui::Sprite>> frames_;
    NoWifiIndicator* icon_ = nullptr;
};

TEST_F(NoWifiIndicatorTest, TheGlowTurnsAndBreathesTheAlertFlashesAndTheWifiImageCycles) {
    host_.Advance(0.1f);
    EXPECT_EQ(icon_->m_AlertIcon->color().a, 0.0f) << "hidden for 1.6 s";
    EXPECT_EQ(WifiFrame(), "wifi0");
    host_.Advance(0.8f);
    EXPECT_EQ(WifiFrame(), "wifi1") << "about a third of the 2.2 s cycle";
    host_.Advance(0.8f);
    EXPECT_EQ(icon_->m_AlertIcon->color().a, 1.0f) << "shown for 0.6 s";
    EXPECT_EQ(WifiFrame(), "wifi2");
    host_.Advance(0.6f);
    EXPECT_EQ(icon_->m_AlertIcon->color().a, 0.0f) << "and again";
    // With a 2.2 s cycle this step is 0.1 s, which brings the clock to 2.4 s, 0.2 s into the
    // second round.
    host_.Advance(NoWifiIndicator::WifiCycleSeconds - 2.2f + 0.1f);
    EXPECT_EQ(WifiFrame(), "wifi0") << "the cycle starts over";

    const float glow = icon_->m_Glow->color().a;
    EXPECT_GE(glow, 0.4f);
    EXPECT_LE(glow, 0.6f);
    host_.Advance(5.0f);
    // 2.4 s plus the 5 s step make 7.4 s: at 20 s a turn that is 133.2 degrees, so z should read
    // about 226.8.
    const float turned = 7.4f / NoWifiIndicator::GlowTurnSeconds * 360.0f;
    const float z = std::fmod(icon_->m_Glow->transform()->localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(z, 360.0f - turned, 2.0f) << "clockwise, a turn in 20 s";
}

// For three frames the progress is spread over four: 0.26 gives 1.04, so frame 1, and 0.76 gives
// 3.04, held at frame 2. With no frames the result is 0, which is then not a valid index.
TEST(NoWifiIndicatorCycleTest, TheFrameIndexSpreadsOneBeyondTheFramesAndStopsAtTheLast) {
    const std::vector<std::pair<float, std::size_t>> cases = {{0.0f, 0}, {0.24f, 0}, {0.26f, 1}, {0.74f, 2},
                                                              {0.76f, 2}, {1.0f, 2}, {1.5f, 2}, {-1.0f, 0}};
    for (const auto& [progress, index] : cases) {
        EXPECT_EQ(NoWifiIndicator::CycleIndex(3, progress), index) << progress;
    }
    EXPECT_EQ(NoWifiIndicator::CycleIndex(0, 0.5f), 0u);
}

}  // namespace
