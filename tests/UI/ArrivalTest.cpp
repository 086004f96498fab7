// The arrival on the main screen after a level: which one follow-up comes.
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/Interaction.h"
#include "Progression/LevelWonScreen.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/TaskListManager.h"
#include "UI/HubFixture.h"
#include "UI/MainMenu.h"
#include "UI/UnbuiltScreens.h"
#include "Platform/UI/Button.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class ArrivalTest : public uitest::HubTest {
protected:
    ArrivalTest() { PlayFabManager::CreateInstance(); }

    void TearDown() override {
        UIController::SetFriendsOnboarding({});
        UIController::SetLetterPowerOnboarding({});
    }
};

// A new player's first arrival points at Play, unless a tutorial runs, the tutorials are skipped, or a level
// was already played.
TEST_F(ArrivalTest, APlayerWhoPlayedNoLevelIsShownThePlayButton) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string tutorial;
    };
    const Case cases[] = {
        {"a new player", [] {}, "click_play"},
        {"a level played", [] { UserData::Instance().Progress->SetLevelCounter(1); }, ""},
        {"tutorials skipped", [] { ServerSettings::Set(true, "skipTutorials"); }, ""},
        {"another tutorial", [] { UIController::SetOnboardingActive(true, "shuffle"); }, "shuffle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIController::SetOnboardingActive(false, "");
        UserData::Instance().Progress->SetLevelCounter(0);
        ServerSettings::Set(false, "skipTutorials");
        c.change();
        hub_->OnLevelRewardsShown();
        EXPECT_EQ(UIController::ActiveOnboarding(), c.tutorial);
    }
}

TEST_F(ArrivalTest, TheFirstPressOfPlayEndsTheClickPlayTutorial) {
    hub_->OnLevelRewardsShown();
    ASSERT_EQ(UIController::ActiveOnboarding(), "click_play");
    hub_->MainMenu->PlayButton->onClick().Invoke();
    EXPECT_FALSE(UIController::IsOnboardingActive());
}

// After a friends game the friends screen comes, and nothing else: no task list, no tutorial.
TEST_F(ArrivalTest, AFriendsTaskEndsAtTheFriendsScreenOnly) {
    LevelManager::SetCurrentTask(std::make_shared<FriendsPlayerTask>());
    hub_->OnLevelRewardsShown();
    EXPECT_THAT(UnbuiltScreens::Asked(), Contains("friends: Load, Open(Doveva)"));
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_FALSE(hub_->TaskList && hub_->TaskList->IsOpen());
    EXPECT_EQ(LevelManager::CurrentTask() == nullptr || !std::dynamic_pointer_cast<FriendsPlayerTask>(LevelManager::CurrentTask()), true);
}

TEST_F(ArrivalTest, WhenTwoOnboardingsAreDueOnlyTheFriendsOneStarts) {
    int friends = 0;
    int letterPowers = 0;
    UIController::SetFriendsOnboarding([&friends] { return ++friends > 0; });
    UIController::SetLetterPowerOnboarding([&letterPowers] { return ++letterPowers > 0; });
    hub_->OnLevelRewardsShown();
    EXPECT_EQ(friends, 1);
    EXPECT_EQ(letterPowers, 0);
    EXPECT_NE(UIController::ActiveOnboarding(), "click_play");
}

// The arrival holds the input until the XP has flown; a tap on the blocker with nothing flying does nothing.
TEST_F(ArrivalTest, TheArrivalHoldsTheInputUntilTheRewardsAreShown) {
    UserData::Instance().Progress->SetLevelCounter(1);
    hub_->OnMainMenuEnteredReady();
    EXPECT_TRUE(UIController::IsInputBlocked());
    Advance(0.8F);
    EXPECT_FALSE(UIController::IsInputBlocked());
    hub_->OnAnimationBlockerClicked();
    EXPECT_FALSE(UIController::IsInputBlocked());
}

// A tap on the blocker lands every reward still flying; when that lets the input go and the tap was on Play,
// the same tap presses it.
TEST_F(ArrivalTest, ATapThatLandsTheRewardsOverPlayAlsoPressesIt) {
    UserData::Instance().Progress->SetLevelCounter(1);
    hub_->MainMenu->Show(true, false, 0.0F);
    hub_->MainMenu->CreateSideButtons({"XPWallet"});
    auto result = std::make_shared<FinishLevelResult>();
    result->VizurXPRationAtLevelEnd = 100;
    result->VizurXPRationEarned = 5;
    result->BasicProgressEarned = 40;
    result->VizurXPFromDistanceBonus = 10;
    MissionWidget box;
    LevelWonScreen::Load([&](LevelWonScreen& screen) { screen.ShowDovevaComplete(box, result); });
    int presses = 0;
    ui::Button& play = *hub_->MainMenu->PlayButton;
    play.onClick().AddListener([&presses] { ++presses; });
    hub_->OnMainMenuEnteredReady();
    Advance(0.8F);
    ASSERT_TRUE(UIController::IsInputBlocked()) << "the rations are flying";
    engine::Input::SetMousePosition(ui::ScreenCenterOf(*play.gameObject()));
    hub_->OnAnimationBlockerClicked();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(LevelWonScreen::GetData(), nullptr) << "the result was shown";
}

}  // namespace
