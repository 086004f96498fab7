#include <gtest/gtest.h>

#include "Gameplay/Combo/GameplayTutorials.h"
#include "Platform/Engine/TestHost.h"
#include "UI/UIController.h"

namespace {

// The play tutorials ask the UI hub whether one of its tutorials shows: the answer is wired at start-up.
TEST(ScreenConnectionsTest, PlayTutorialsWaitWhileTheHubShowsATutorial) {
    engine::TestHost host;
    EXPECT_FALSE(GameplayTutorials::IsAnyActive());
    UIController::SetOnboardingActive(true, "tutorial_swipe");
    EXPECT_TRUE(GameplayTutorials::IsAnyActive());
    UIController::SetOnboardingActive(false, "tutorial_swipe");
    EXPECT_FALSE(GameplayTutorials::IsAnyActive());
}

}  // namespace
