// The no-connection icon as a player sees it while the game retries a call: over a level of the booted game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "BootedGameFixture.h"
#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/UIController.h"

namespace {

using sdk::playfab::BackendFault;
using NoConnectionIconTest = apptest::BootedGameTest;

TEST_F(NoConnectionIconTest, ARetriedCallShowsTheIconWithItsGlowTurningAndItsWifiImageCycling) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    // A word has to be made first, so that leaving the game has something to send.
    Trace(level->CurrentMission()->GetAllWordsInPuzzle().front());
    // The failures are queued before the pause, because the pause is what sends the call. Queued
    // later, they could miss it.
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(3, BackendFault::WithResult("InternalError"));
    // Leaving the game sends the words made so far; the call fails and is retried.
    engine::Application::SetPause(true);
    engine::Application::SetPause(false);
    NoWifiIndicator* icon = nullptr;
    // The icon is looked up again after every frame, since the lookup may give null at first. The
    // loop stops at the first frame that has it active, or gives up after 600.
    for (int frame = 0; frame < 600 && (icon == nullptr || !icon->gameObject()->activeInHierarchy()); ++frame) {
        Frames(1);
        icon = UIController::Instance()->Kept<NoWifiIndicator>(kNoWifiIndicator);
    }
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->gameObject()->activeInHierarchy()) << "seen while the call is retried";
    ASSERT_EQ(icon->m_AnimationSprites.size(), 3u) << "the content's wifi frames";
    std::set<std::string> frames;
    const float glowBefore = icon->m_Glow->transform()->localEulerAngles().z;
    for (int step = 0; step < 6; ++step) {
        // Six steps of a sixth make one whole cycle, so three sprites with equal shares are each
        // sampled about twice. The set drops the repeats, leaving three names.
        Advance(NoWifiIndicator::WifiCycleSeconds / 6.0f);
        ASSERT_NE(icon->m_WifiIcon->sprite(), nullptr);
        frames.insert(icon->m_WifiIcon->sprite()->name());
    }
    EXPECT_EQ(frames.size(), 3u) << "every frame once a cycle";
    // The absolute difference accepts a turn in either direction.
    EXPECT_GT(std::fabs(icon->m_Glow->transform()->localEulerAngles().z - glowBefore), 1.0f) << "the glow turns";
}

}  // namespace
