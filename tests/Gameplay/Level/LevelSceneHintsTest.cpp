// The level scene's hints around the ring, played with pointer events only: the hint tutorial ended by the
// hint it teaches, the pin-point hint's waiting state closed by its button, and the first level's hint hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Hints/AutoWordHints.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Level/LevelSceneFixture.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/OnboardingView.h"
#include "UI/OnboardingViewsProbe.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

using LevelSceneHintsTest = LevelSceneTest;

TEST_F(LevelSceneHintsTest, TheHintTheTutorialTeachesEndsIt) {
    Unlock({"hints_hint1"}, 200);
    Play(kCatTopLevel, {"hints_hint1"});
    ASSERT_EQ(UIController::ActiveOnboarding(), "oneHint");
    ui::Button* hint = HintButton("oneHint");
    ASSERT_NE(hint, nullptr);
    const int hiddenBefore = static_cast<int>(mission_->GetAllUnplayedTiles().size());
    Tap(*hint);
    EXPECT_EQ(UIController::ActiveOnboarding(), "");
    EXPECT_EQ(static_cast<int>(mission_->GetAllUnplayedTiles().size()), hiddenBefore - 1);
}

TEST_F(LevelSceneHintsTest, ThePinPointHintWaitsUnderItsCoverUntilItsCloseButtonCancelsIt) {
    Unlock({ComboMeter::kFeatureId, "hints_hint2"}, 200);
    Play();
    const std::int64_t coins = User().Currency->GetAmount("CO");
    ui::Button* pinPoint = HintButton("pinPointHint");
    ASSERT_NE(pinPoint, nullptr);
    Tap(*pinPoint);
    host_.Advance(0.5f);
    const WordHints& hints = Words().Hints().Hints();
    ASSERT_TRUE(hints.IsPinPointHintActive());
    EXPECT_TRUE(Words().m_PinPointHintBackground->activeSelf());
    EXPECT_TRUE(Words().m_PinPointHintInfoDialog->activeSelf());
    ui::Button* close = Words().m_PinPointHintCloseButton.Get();
    ASSERT_TRUE(close->gameObject()->activeSelf());
    EXPECT_FALSE(Words().ComboMeter().Active) << "the gauge steps aside while a tile is chosen";

    Tap(*close);
    host_.Advance(0.5f);
    EXPECT_FALSE(hints.IsPinPointHintActive());
    EXPECT_FALSE(Words().m_PinPointHintBackground->activeSelf());
    EXPECT_FALSE(close->gameObject()->activeSelf());
    EXPECT_TRUE(Words().ComboMeter().Active);
    EXPECT_EQ(User().Currency->GetAmount("CO"), coins) << "a cancelled hint costs nothing";
}

// The very first level shows the way with the hint hand and the swipe tutorial, once the ring has come in and
// not before; the tutorial's view opens over the ring and the word frame.
TEST_F(LevelSceneHintsTest, TheFirstLevelsHintHandWaitsForTheRingToArrive) {
    // The hub keeps the tutorials.
    RegisterUIScreens();
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    ASSERT_NE(UIController::Instance(), nullptr);
    UIController::Instance()->StartOfTheGame();
    Open(R"({"id":"story_intro_1","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})");
    controller_->StartGame(task_, false, {});
    host_.Frames(2);
    const engine::GameObject& hand = *Words().m_Hand->gameObject();
    EXPECT_FALSE(controller_->IsReadyForAutoWordTutorials());
    EXPECT_FALSE(hand.activeSelf()) << "the ring is still on its way";
    host_.Advance(3.0f);
    ASSERT_TRUE(controller_->IsReadyForAutoWordTutorials());
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(UIController::ActiveOnboarding(), AutoWordHints::SwipeTutorialID);
    OnboardingView* view = onboarding_probe::Newest();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Subject(), AutoWordHints::SwipeTutorialID);
    EXPECT_EQ(onboarding_probe::FirstHoleTargets(*view), (std::vector<std::string>{"LetterOrbsArea", "WordFrame"}));
    const engine::Vector2 first = Words().m_Hand->rectTransform()->anchoredPosition();
    host_.Advance(0.5f);
    EXPECT_FALSE(Words().m_Hand->rectTransform()->anchoredPosition() == first) << "the hand moves over the orbs";
}

}  // namespace
