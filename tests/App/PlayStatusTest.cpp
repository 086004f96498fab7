#include "PlayStatus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "InputHolds.h"
#include "LevelRounds.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "ScreenListing.h"
#include "Progression/LevelWonScreen.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"

namespace {

using ::testing::HasSubstr;

class PlayStatusTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        PointerDriver::EnsureEventSystem();
        level_ = RunUntilALevelPlays();
        ASSERT_NE(level_, nullptr);
        ASSERT_NE(PlayStatus::Instance(), nullptr) << "the boot opens the status canvas";
    }

    bool Trace(const std::string& word) { return apptest::TraceAsAFinger(*this, pointer_, word); }

    // Plays the level's words and runs frames until the level-won screen shows; false when it does not.
    bool WinTheLevel() {
        for (const std::string& word : level_->CurrentMission()->GetAllWordsInPuzzle()) {
            Trace(word);
        }
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            if (LevelWonScreen::IsActive()) {
                // The rounds note what it earned in the frame after.
                Frames(1);
                return true;
            }
        }
        return false;
    }

    static bool Listed(const std::string& text) { return ScreenListing::OfCurrentScreens().Shows(text); }

    static int TimesLogged(const engine::TestHost& host, const std::string& line) {
        const std::vector<std::string> logged = host.LogTexts(engine::LogType::Log);
        return static_cast<int>(std::count(logged.begin(), logged.end(), line));
    }

    // The hint tutorial's dialog, shown for a frame; its button sets `pressed` and ends the tutorial.
    OnboardingView* ShowTheHintTutorial(bool& pressed) {
        UIController::SetOnboardingActive(true, LevelManager::kOneHint);
        OnboardingView* view = OnboardingView::Create(LevelManager::kOneHint, OnboardingView::Character::Vizur, -1);
        if (view == nullptr) {
            return nullptr;
        }
        view->OnButtonClick.Subscribe([&pressed, shown = engine::Ref<OnboardingView>(view)] {
            pressed = true;
            OnboardingView::EndTutorial(shown.Get(), LevelManager::kOneHint);
        });
        view->Show(false);
        Frames(1);
        return view;
    }

    LevelManager* level_ = nullptr;
    PointerDriver pointer_;
};

TEST_F(PlayStatusTest, TheJourneyLineShowsTheLevelAndTheJourney) {
    EXPECT_EQ(PlayStatus::JourneyLine(), "Level 1 · at lm1, task lm1_1 0/30");
    Frames(1);
    EXPECT_EQ(PlayStatus::Instance()->m_JourneyLine->text(), PlayStatus::JourneyLine()) << "drawn along the bottom";
    // A level that carries the task past its goal leaves it done, at its goal.
    UserData::Instance().CurrentRegion->ActiveTask->status.currentAmount = 31;
    EXPECT_EQ(PlayStatus::JourneyLine(), "Level 1 · at lm1, task lm1_1 30/30");
}

// A won level says so on the level-won screen and logs what it earned; the next opens once its show is over.
TEST_F(PlayStatusTest, AWonLevelSaysSoBeforeTheNextOpens) {
    const engine::Ref<LevelManager> played(level_);
    ASSERT_TRUE(WinTheLevel());
    EXPECT_TRUE(Listed("Well done!"));
    EXPECT_EQ(LevelRounds::LastWon(), "Level 1 (intro_01) won: +16 progress, +16 XP");
    EXPECT_EQ(TimesLogged(*this, LevelRounds::LastWon()), 1);
    Frames(2);
    EXPECT_TRUE(Listed(LevelRounds::LastWon())) << "under the cheer, on the status canvas";
    Advance(1);
    EXPECT_TRUE(LevelWonScreen::IsActive()) << "the next level waits while the show plays";
    EXPECT_NE(RunUntilALevelPlays(played), nullptr);
}

// XP is paid from the XP ration: a level won with too little of it left says what it missed.
TEST_F(PlayStatusTest, AWonLevelThatPaysLessXPSaysWhy) {
    for (const auto& currency : UserData::Instance().SoftCurrency->currencies) {
        if (currency->ID == "xp_ration") {
            currency->Balance = 2;
        }
    }
    ASSERT_TRUE(WinTheLevel());
    const auto& result = level_->LastResult();
    ASSERT_NE(result, nullptr);
    ASSERT_GT(result->VizurXPMissed(), 0);
    EXPECT_THAT(LevelRounds::LastWon(),
                HasSubstr("+" + std::to_string(result->VizurXPEarnedForLevel()) + " XP (" +
                          std::to_string(result->VizurXPMissed()) + " XP missed: the XP ration held only " +
                          std::to_string(result->VizurXPRationAtLevelWon()) + ")"));
}

// The second level's tutorial holds the ring until Shuffle is pressed: it is listed and drawn with what it waits
// for, the screen dimmed but for the button, the hold is logged as it comes and as it goes, and the word it
// swallows once.
TEST_F(PlayStatusTest, TheShuffleTutorialIsShownAndLetsGoAtAPressOfShuffle) {
    const engine::Ref<LevelManager> first(level_);
    ASSERT_TRUE(WinTheLevel());
    level_ = RunUntilALevelPlays(first);
    ASSERT_NE(level_, nullptr);
    Advance(1);
    const std::vector<InputHold> holds = InputHolds::Current();
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_EQ(holds.front().what, "shuffle tutorial");
    EXPECT_EQ(holds.front().waitsFor, "a press on Shuffle");
    EXPECT_TRUE(Listed("Shuffle tutorial"));
    EXPECT_TRUE(Listed("Waits for a press on Shuffle"));

    render::SurfaceRenderer renderer;
    renderer.DrawFrame();
    const ui::Image& background = *GameObjects::FindObject(*level_->gameObject(), "Background")->GetComponent<ui::Image>();
    const engine::Color32 plain = engine::Color32(background.color());
    const engine::Color32 dimmed = renderer.PixelAt(renderer.width() - 5, renderer.height() / 2 + 400);
    EXPECT_LT(dimmed.b, plain.b) << "the screen is dimmed around the hole";
    const engine::Vector2 shuffle = ui::ScreenCenterOf(*level_->m_ShuffleButton->gameObject());
    const engine::Color32 button = engine::Color32(level_->m_ShuffleButton->GetComponent<ui::Image>()->color());
    const engine::Color32 seen = renderer.PixelAt(static_cast<int>(shuffle.x) - 60, static_cast<int>(shuffle.y) - 60);
    EXPECT_LE(std::abs(seen.b - button.b), 1) << "the button it waits for is left clear";

    const std::string word = level_->CurrentMission()->GetAllWordsInPuzzle().front();
    Trace(word);
    Trace(word);
    EXPECT_FALSE(level_->CurrentMission()->HasMadeWord(word));
    EXPECT_EQ(TimesLogged(*this, "input held by: shuffle tutorial"), 1);
    EXPECT_EQ(TimesLogged(*this, "holding input: shuffle tutorial, waits for a press on Shuffle"), 1);

    ui::Click(*level_->m_ShuffleButton->m_Button);
    Advance(1);
    EXPECT_TRUE(InputHolds::Current().empty());
    EXPECT_FALSE(PlayStatus::Instance()->m_Cover->activeSelf());
    EXPECT_EQ(TimesLogged(*this, "input let go by: shuffle tutorial"), 1);
    Trace(word);
    EXPECT_TRUE(level_->CurrentMission()->HasMadeWord(word));
}

// A tutorial that ends by its own button is listed with it, and its OK ends it.
TEST_F(PlayStatusTest, ATutorialWithAButtonOfItsOwnCanBeDismissedFromTheCover) {
    bool pressed = false;
    ASSERT_NE(ShowTheHintTutorial(pressed), nullptr);
    EXPECT_TRUE(Listed("Hint tutorial"));
    EXPECT_TRUE(Listed("Waits for its button"));
    ui::Button* ok = ScreenListing::OfCurrentScreens().ButtonLabelled("OK");
    ASSERT_NE(ok, nullptr);
    ui::Click(*ok);
    Frames(1);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(InputHolds::Current().empty());
}

// The tutorial's dialog draws itself: the status canvas only lists it, and its own button, pressed with the
// finger, gives way under it until it is let go and ends the tutorial.
TEST_F(PlayStatusTest, TheTutorialDialogDrawsItselfAndItsButtonGivesWayUnderTheFinger) {
    bool pressed = false;
    OnboardingView* view = ShowTheHintTutorial(pressed);
    ASSERT_NE(view, nullptr);
    const std::vector<InputHold> holds = InputHolds::Current();
    ASSERT_FALSE(holds.empty());
    EXPECT_TRUE(holds.front().drawnByTheGame);
    EXPECT_FALSE(PlayStatus::Instance()->m_DimTop->gameObject()->activeSelf()) << "no second cover";
    EXPECT_FALSE(PlayStatus::Instance()->m_Dismiss->gameObject()->activeSelf()) << "the dialog has its own button";
    EXPECT_TRUE(Listed("Hint tutorial"));

    engine::Transform& button = *view->m_Button->transform();
    pointer_.Tap(ui::ScreenCenterOf(*button.gameObject()));
    Frames(1);
    EXPECT_FLOAT_EQ(button.localScale().x, 0.95f) << "held down";
    pointer_.BeforeFrame();
    Frames(1);
    EXPECT_FLOAT_EQ(button.localScale().x, 1.0f) << "let go";
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(UIController::IsOnboardingActive());
}

}  // namespace
