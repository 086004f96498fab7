/*
 * Exercises the tutorial dialog on a hub: its texts, paging, placement, height, timing and
 * removal, and also a countdown picture. Make builds a hidden view, Target gives its hole
 * something to surround, and Show makes it active. What comes from the periodic check or from an
 * animation can be read only after frames or time have passed, so the order of Show, the steps and
 * the expectations matters.
 */
#include "UI/OnboardingView.h"

#include <string>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingTimeType.h"
#include "UI/TiledNinePatch.h"
#include "Utilities/GameObjects.h"

namespace {

class OnboardingViewTest : public uitest::HubTest {
protected:
    // Steps 2 to 4 have headers but no descriptions, which lets the tests see both a missing body
    // and the page at which reading stops.
    OnboardingViewTest() {
        loc::Localization::AddTerms("en-US", {{"onboarding_coach_header", "Coach"},
                                              {"onboarding_coach_description", "Plain words"},
                                              {"onboarding_coach_2_header", "Two"},
                                              {"onboarding_coach_3_header", "Three"},
                                              {"onboarding_coach_4_header", "Four"}});
    }

    // A button on the hub's canvas for the tutorial to point at, `y` canvas units above the screen's centre.
    ui::RectTransform& Target(float y) {
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*hub_->transform(), "Target");
        rect->SetSizeDelta({120, 80});
        rect->SetAnchoredPosition({0, y});
        return *rect;
    }

    static OnboardingView& Make(const std::string& subject = "coach", int step = -1) {
        OnboardingView* view = OnboardingView::Create(subject, OnboardingView::Character::Vizur, step);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

TEST_F(OnboardingViewTest, ItIsMadeHiddenUnderTheTutorialLayerWithTheTextsOfItsSubject) {
    OnboardingView& view = Make();
    EXPECT_EQ(view.transform()->parent(), hub_->OnboardingParent());
    EXPECT_EQ(view.gameObject()->name(), "OnboardingView - coach #-1");
    EXPECT_FALSE(view.gameObject()->activeSelf()) << "until shown";
    EXPECT_EQ(view.Header()->text(), "Coach") << "a step of -1 has no step part";
    EXPECT_EQ(view.Body()->text(), "Plain words");
    EXPECT_NE(view.m_CharacterIcon->sprite(), nullptr) << "Vizur's portrait";
    view.SetCharacter(5);
    EXPECT_NE(view.m_CharacterIcon->sprite(), nullptr) << "an index without a portrait changes nothing";

    // Step 2 has only a header, so the body must be cleared rather than keep the text of the plain
    // subject.
    view.SetOnboardingSubject("coach", 2);
    EXPECT_EQ(view.Header()->text(), "Two");
    EXPECT_EQ(view.Body()->text(), "") << "a missing term reads empty";
}

TEST_F(OnboardingViewTest, TermsHaveAStepPartOnlyFromStepZero) {
    EXPECT_EQ(OnboardingView::TermPrefix("shuffle", -1), "onboarding_shuffle");
    EXPECT_EQ(OnboardingView::TermPrefix("flow", 0), "onboarding_flow_0");
    EXPECT_EQ(OnboardingView::TermPrefix("flow", 12), "onboarding_flow_12");
}

// Starting at step 2 with a count of 3, the first press shows page 3 and the second moves to 4,
// past the end; only then does IsAtLastStep hold. A header for step 4 exists, so the unchanged
// text shows that the count stops the reading, not a missing term. The back button counts as a
// press, hence two.
TEST_F(OnboardingViewTest, WithAStepCountEachPressTurnsAPageUntilThePagesRunOut) {
    OnboardingView& view = Make("coach", 2);
    view.SetStepCount(3);
    int presses = 0;
    view.OnButtonClick.Subscribe([&presses] { ++presses; });
    view.Show(false);
    ASSERT_TRUE(view.HandleBackButtonPressed());
    EXPECT_EQ(view.CurrentStep(), 3);
    EXPECT_EQ(view.Header()->text(), "Three");
    EXPECT_FALSE(view.IsAtLastStep());
    view.ButtonClick();
    EXPECT_EQ(view.CurrentStep(), 4);
    EXPECT_EQ(view.Header()->text(), "Three") << "no texts past the last page";
    EXPECT_TRUE(view.IsAtLastStep());
    EXPECT_EQ(presses, 2);
}

// The check runs on the first frame the view is active and then on every fifth: the hole catches up with a
// target that moved in between only then.
TEST_F(OnboardingViewTest, TheCheckRunsOnTheFirstSixthAndEleventhFrame) {
    ui::RectTransform& target = Target(0);
    OnboardingView& view = Make();
    view.GetHolePunch()->FirstHole().SetViewTarget(&target);
    // Frames spent hidden must not count towards the five, or the first check would not fall on
    // frame 1 after Show.
    Frames(3);
    view.Show(false);
    std::vector<int> checked;
    float seenX = -1;
    for (int frame = 1; frame <= 11; ++frame) {
        // The target moves every frame, so a changed x in the generated rect marks a frame on
        // which the check ran.
        target.SetAnchoredPosition({static_cast<float>(frame * 10), 0});
        Frames(1);
        const float x = view.GetHolePunch()->FirstHole().GeneratedViewRect.x;
        if (x != seenX) {
            checked.push_back(frame);
            seenX = x;
        }
    }
    EXPECT_EQ(checked, (std::vector<int>{1, 6, 11}));
    view.AutoUpdateEveryFrame = 0;
    target.SetAnchoredPosition({500, 0});
    // Ten frames would hold two checks at the old interval.
    Frames(10);
    EXPECT_EQ(view.GetHolePunch()->FirstHole().GeneratedViewRect.x, seenX) << "switched off";
}

TEST_F(OnboardingViewTest, AutoPlacementPutsTheBoxBelowHolesAtTheMiddleAndAboveLowerOnes) {
    for (const float y : {0.0f, -400.0f, 400.0f}) {
        SCOPED_TRACE(y);
        ui::RectTransform& target = Target(y);
        OnboardingView& view = Make();
        view.GetHolePunch()->FirstHole().SetViewTarget(&target);
        view.SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
        const float half = view.Dialog()->rect().height / 2;
        const auto [low, high] = view.GetHolePunch()->GetLowestAndHighestY();
        // The position is the box's centre, so half its height and a gap of 20 separate it from
        // the hole. With a lowest y of -40 and a box 300 tall, the centre goes to -40 - 150 - 20 =
        // -210.
        EXPECT_FLOAT_EQ(view.DialogPosition().y, y < 0 ? high + half + 20 : low - half - 20);
        // Removed at once, so that the next height starts without this view and target on the hub.
        engine::Object::DestroyImmediate(view.gameObject());
        engine::Object::DestroyImmediate(target.gameObject());
    }
}

// The template height is a floor. The box must also be able to shrink after a long text, so a
// recalculation may not take the current height as its minimum.
TEST_F(OnboardingViewTest, AShortBodyKeepsTheTemplateHeightALongOneGrowsTheBox) {
    OnboardingView& view = Make();
    const float authored = view.Dialog()->rect().height;
    view.RecalculateHeight();
    EXPECT_FLOAT_EQ(view.Dialog()->rect().height, authored);
    std::string longText;
    for (int line = 0; line < 12; ++line) {
        longText += "a long line of words for the box ";
    }
    view.Body()->SetText(longText);
    view.RecalculateHeight();
    EXPECT_GT(view.Dialog()->rect().height, authored);
    view.Body()->SetText("short");
    view.RecalculateHeight();
    EXPECT_FLOAT_EQ(view.Dialog()->rect().height, authored) << "back to the template height";
}

TEST_F(OnboardingViewTest, TheTapAreaComesOneSecondAfterTheButtonAndCountsAsIt) {
    OnboardingView& view = Make();
    int presses = 0;
    view.OnButtonClick.Subscribe([&presses] { ++presses; });
    view.Show(false);
    // The second argument asks for the tap area. Without it none appears even after 1.5 s; with it
    // the area is still off at 0.9 s and on at 1.1 s.
    view.SetButtonVisible(true, false);
    Advance(1.5f);
    EXPECT_TRUE(view.m_Button->gameObject()->activeSelf());
    EXPECT_FALSE(view.m_FullscreenClickable->gameObject()->activeSelf());

    view.SetButtonVisible(true, true);
    Advance(0.9f);
    EXPECT_FALSE(view.m_FullscreenClickable->gameObject()->activeSelf());
    Advance(0.2f);
    ASSERT_TRUE(view.m_FullscreenClickable->gameObject()->activeSelf());
    ui::TapAt({50, 50});
    EXPECT_EQ(presses, 1) << "a tap anywhere";
}

TEST_F(OnboardingViewTest, ShownAnimatedItTakesNoPressUntilTheBoxIsIn) {
    OnboardingView& view = Make();
    view.Show(true);
    EXPECT_TRUE(view.gameObject()->activeSelf());
    // The view is active at once, but presses are refused while the blocker is on; 0.6 s covers
    // the animation.
    EXPECT_TRUE(view.m_InputBlocker->enabled());
    EXPECT_FALSE(view.HandleBackButtonPressed());
    Advance(0.6f);
    EXPECT_FALSE(view.m_InputBlocker->enabled());
    EXPECT_TRUE(view.HandleBackButtonPressed());
    EXPECT_TRUE(view.IsDialogVisible());
}

TEST_F(OnboardingViewTest, EndingTheTutorialHidesTheViewAndRemovesIt) {
    UIController::SetOnboardingActive(true, "coach");
    OnboardingView& view = Make();
    view.DoLooneyTunes(true);
    view.Show(true);
    Advance(1);
    // A tracking reference, because `view` dangles once the object is removed and could not be
    // tested then.
    const engine::Ref<OnboardingView> held(&view);
    OnboardingView::EndTutorial(&view, "coach");
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_FALSE(view.HandleBackButtonPressed()) << "no second press while it goes";
    Advance(1);
    EXPECT_FALSE(held) << "removed once hidden";
}

TEST_F(OnboardingViewTest, WithDeactivateOnHideAViewWhoseTargetsAreGoneHidesItself) {
    ui::RectTransform& target = Target(0);
    OnboardingView& view = Make();
    // Kept alive after hiding, so that its active flag can still be read.
    view.RemoveOnHide = false;
    view.DeactivateOnHide = true;
    view.GetHolePunch()->FirstHole().SetViewTarget(&target);
    view.Show(false);
    Frames(1);
    engine::Object::DestroyImmediate(target.gameObject());
    // The check ran on frame 1 with the target alive; the next one, on frame 6, finds it gone.
    Frames(5);
    EXPECT_FALSE(view.gameObject()->activeSelf());
}

TEST_F(OnboardingViewTest, TheHandSitsOnTheFirstHolesCorner) {
    ui::RectTransform& target = Target(0);
    OnboardingView& view = Make();
    view.GetHolePunch()->FirstHole().SetViewTarget(&target);
    view.CreateHand(true);
    view.Show(false);
    Frames(1);
    // Read after the first check, which brings the generated rect up to date; the hand goes to its
    // upper right corner.
    const engine::Rect& hole = view.GetHolePunch()->FirstHole().GeneratedViewRect;
    EXPECT_EQ(view.HandParent()->anchoredPosition(), (engine::Vector2{hole.xMax(), hole.yMax()}));
    view.DestroyHand();
    EXPECT_EQ(view.HandParent(), nullptr);
}

TEST_F(OnboardingViewTest, ATemporaryHideTakesBoxAndCoverAwayAndBringsThemBack) {
    OnboardingView& view = Make();
    view.Show(false);
    Frames(1);
    std::vector<std::string> said;
    // The box is out between 0.1 and 0.6 s after the call, so a wait of 1 s from then ends after
    // 1.1 s and by 1.6 s. Were the wait counted from the call, "back" would already be there at
    // the 1.1 s reading.
    view.TempHide(false, 1.0f, [&said] { said.push_back("hidden"); }, [&said] { said.push_back("back"); });
    EXPECT_FALSE(view.HandleBackButtonPressed()) << "no press while it goes";
    Advance(0.6f);
    EXPECT_EQ(said, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(view.Dialog()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view.GetHolePunch()->gameObject()->GetComponent<ui::CanvasGroup>()->alpha(), 0);
    Advance(0.5f);
    EXPECT_EQ(said, std::vector<std::string>{"hidden"}) << "the wait runs from when the box is out";
    Advance(0.5f);
    EXPECT_EQ(said, (std::vector<std::string>{"hidden", "back"}));
    Advance(0.6f);
    EXPECT_TRUE(view.Dialog()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view.GetHolePunch()->gameObject()->GetComponent<ui::CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(view.HandleBackButtonPressed()) << "shown again, and pressable";
}

TEST_F(OnboardingViewTest, TheCountdownPictureCountsThirtyOneSecondsAndStartsOver) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*hub_->transform(), "Countdown");
    rect->gameObject()->SetActive(false);
    auto* filler = GameObjects::NewChild<ui::RectTransform>(*rect, "filler");
    // At 310 wide for 31 s the bar loses 10 a second, so 210 is left after 10 s. The label shows
    // whole seconds left: at 30.5 s half a second remains and reads 0, and 31.5 s is half a second
    // into the next round, so 30.
    filler->SetSizeDelta({310, 20});
    auto* label = GameObjects::NewChild<ui::Text>(*rect, "label");
    label->gameObject()->AddComponent<ui::RectTransform>();
    // No field is set here: the component has to find the bar and the label by itself, so both
    // exist before it becomes active.
    auto* countdown = rect->gameObject()->AddComponent<OnboardingTimeType>();
    rect->gameObject()->SetActive(true);
    EXPECT_EQ(countdown->countDownMod, 31);
    Frames(1);
    EXPECT_EQ(label->text(), "30");
    Advance(10.0f);
    EXPECT_NEAR(filler->sizeDelta().x, 210, 2) << "the bar empties with the time";
    Advance(20.5f);
    EXPECT_EQ(label->text(), "0") << "the last second";
    Advance(1.0f);
    EXPECT_EQ(label->text(), "30") << "started over";
    rect->gameObject()->SetActive(false);
    EXPECT_FALSE(countdown->isCounting);
}

}  // namespace
