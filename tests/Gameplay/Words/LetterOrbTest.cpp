/*
 * Checks the letter orbs of a started ring: selection and release, the looks the styler gives
 * them, their widgets, effects and icons, and how the ring behaves when a word or the level ends.
 * StartLevel sets up the ring and OrbOf finds an orb by its letter. Tests that need styler looks
 * call DressStyler before StartLevel. Animations are followed by advancing host_, usually once to
 * a point under way and once past the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Words/LetterOrbUpgradeButton.h"
#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Utilities/DoTween.h"

namespace {

// Adds named sprites and materials to the ring fixture, so that a test can tell by name which look
// an orb wears.
class LetterOrbTest : public WordRingTest {
protected:
    // These vectors own what Sprite and Material create. The helpers hand out engine::Ref values
    // made from raw pointers, so the objects have to be held here for as long as the test runs.
    std::vector<std::shared_ptr<ui::Sprite>> sprites_;
    std::vector<std::shared_ptr<engine::Material>> materials_;

    engine::Ref<ui::Sprite> Sprite(const std::string& name) {
        sprites_.push_back(ui::Sprite::Create(name, 10, 10));
        return sprites_.back().get();
    }
    engine::Ref<engine::Material> Material(const std::string& name) {
        materials_.push_back(std::make_shared<engine::Material>(name));
        return materials_.back().get();
    }
    // Builds a look with the name on the normal state and "-selected" added on the selected one.
    // The two other parts of both states stay empty.
    LetterStylingStates Look(const std::string& name) {
        return {{Sprite(name), nullptr, nullptr}, {Sprite(name + "-selected"), nullptr, nullptr}};
    }
    // Three combo looks, a golden look and shared label materials, as the level scene's styler carries them.
    void DressStyler() {
        // The position in this list is the combo level: 0 is "base", 1 "combo1" and 2 "combo2".
        styler_->m_ComboLevelStylings = {Look("base"), Look("combo1"), Look("combo2")};
        styler_->m_CustomStyling = {Look("golden")};
        styler_->m_NormalLetterMaterial = Material("letter");
        styler_->m_SelectedLetterMaterial = Material("letter-selected");
        // Awake is called by hand once the fields are filled, so it runs with these looks and
        // materials in place.
        styler_->Awake();
    }
    // Gives an empty name when the image has no sprite, so a missing look fails the comparison
    // instead of reading through null.
    static std::string SpriteOf(const engine::Ref<ui::Image>& image) {
        return image->sprite() ? image->sprite()->name() : std::string();
    }
};

TEST_F(LetterOrbTest, SelectingASelectedOrbChangesNothing) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    ASSERT_TRUE(orb.TrySelectLetter());
    host_.Advance(0.4f);
    const float scale = orb.transform()->localScale().x;
    // An orb rests at 1.1 and grows by 1.15 when selected, to 1.265. Had the second selection
    // counted, the scale would have grown again to about 1.455 and a second ripple would have
    // appeared.
    EXPECT_FLOAT_EQ(scale, 1.1f * 1.15f);
    EXPECT_FALSE(orb.TrySelectLetter());
    host_.Advance(0.4f);
    EXPECT_TRUE(orb.IsTouched());
    EXPECT_FLOAT_EQ(orb.transform()->localScale().x, scale);
    EXPECT_EQ(orb.RippleCount(), 1);
}

TEST_F(LetterOrbTest, AReleaseSetsTheTouchRadiusFromTheScaleAtThatMoment) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    orb.SelectLetter(true);
    host_.Advance(0.1f);  // the scale-up is under way
    const float scaleAtRelease = orb.transform()->localScale().x;
    // These two guards prove that the release falls inside the scale-up. At either end the radius
    // would match a fixed scale and the test would say nothing about the moment of release.
    ASSERT_GT(scaleAtRelease, 1.1f);
    ASSERT_LT(scaleAtRelease, 1.1f * 1.15f);
    orb.SelectLetter(false);
    host_.Advance(0.2f);
    // The radius keeps the scale found at the release even though the orb then shrinks to 1.1.
    // Released at 1.2, for example, it would be 80 * 1.2 = 96 and not 88.
    EXPECT_FLOAT_EQ(orb.Radius, 80.0f * scaleAtRelease);
    EXPECT_FLOAT_EQ(orb.transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(orb.m_SelectedImage->color().a, 0.0f);
}

TEST_F(LetterOrbTest, TheComboCounterPicksTheLookClampedToTheLooksThereAre) {
    DressStyler();
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    // With three looks the index is held between 0 and 2, so -3 gives "base" and 9 gives "combo2".
    const std::pair<int, const char*> kLooks[] = {{-3, "base"}, {0, "base"}, {1, "combo1"}, {2, "combo2"}, {9, "combo2"}};
    for (const auto& [counter, look] : kLooks) {
        styler_->SetComboCounter(counter);
        styler_->UpdateLetterOrb(orb);
        EXPECT_EQ(SpriteOf(orb.m_NormalImage), look) << counter;
    }
    // The counter is still at 9 here, so the golden look also shows that it goes before the combo
    // look.
    orb.MakeGolden(false);
    EXPECT_EQ(SpriteOf(orb.m_NormalImage), "golden");
    EXPECT_EQ(orb.LetterMaterial(), styler_->m_NormalLetterMaterial);
    orb.TrySelectLetter();
    EXPECT_EQ(SpriteOf(orb.m_SelectedImage), "golden-selected");
    EXPECT_EQ(orb.LetterMaterial(), styler_->m_SelectedLetterMaterial);
}

TEST_F(LetterOrbTest, OverrideLooksOfACollectionLevel) {
    DressStyler();
    // Overrides level 0 alone, and of that level just the normal sprite, so both the fallback to
    // the source look and the step to a higher level can be seen.
    styler_->OverrideStyling[0] = {{Sprite("star"), nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    std::string collection;
    // The function reads the local string at the time of the call, so assigning to collection
    // later is enough to change the answer.
    styler_->ActiveCollectionId = [&collection] { return collection; };
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    orb.UseOverrideStyling = true;

    styler_->SetComboCounter(0);  // the base look gives way to the override
    styler_->UpdateLetterOrb(orb);
    EXPECT_EQ(SpriteOf(orb.m_NormalImage), "star");
    EXPECT_EQ(SpriteOf(orb.m_SelectedImage), "base-selected");  // missing in the override: the source's
    styler_->SetComboCounter(2);
    styler_->UpdateLetterOrb(orb);
    // Above the base level the combo look wins over the override, as long as no collection asks to
    // keep it.
    EXPECT_EQ(SpriteOf(orb.m_NormalImage), "combo2");

    collection = "starsigns";  // keeps the override at every combo level
    styler_->UpdateLetterOrb(orb);
    EXPECT_EQ(SpriteOf(orb.m_NormalImage), "star");

    // The orb's own flag decides first: once it is off, the collection's wish to keep the override
    // has no effect.
    orb.UseOverrideStyling = false;
    styler_->UpdateLetterOrb(orb);
    EXPECT_EQ(SpriteOf(orb.m_NormalImage), "combo2");
}

TEST_F(LetterOrbTest, TheUpgradeWidgetShowsWithItsArrowAndHidesOnlyWhenShown) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    LetterOrbUpgradeButton& widget = *orb.m_UpgradeButton.Get();
    orb.SetUpgradeActive(false, nullptr, nullptr);
    // The id ends in the widget's instance id, so it names the hiding of this widget alone. Kill
    // returns how many tweens it ended, and 0 means that none had been started.
    const std::string hiding = "LetterOrb.SetUpgradeActive." + std::to_string(widget.GetInstanceID());
    EXPECT_EQ(DoTween::Kill(hiding), 0) << "a hidden widget starts no hiding";

    // 70 is the arrow's resting height and has to be set before the show, which starts the arrow
    // 50 lower, at 20, and brings it back.
    widget.Arrow->rectTransform()->SetAnchoredPosition({0, 70});
    orb.SetUpgradeActive(true, nullptr, nullptr);
    EXPECT_TRUE(widget.Button->gameObject()->activeSelf());
    EXPECT_TRUE(widget.Button->IsInteractable());
    EXPECT_EQ(widget.Arrow->rectTransform()->anchoredPosition().y, 20.0f);
    host_.Advance(0.4f);
    EXPECT_EQ(widget.Arrow->rectTransform()->anchoredPosition().y, 70.0f);
    EXPECT_FLOAT_EQ(widget.CanvasGroup->alpha(), 1.0f);
    LetterOrb* detailsFor = nullptr;
    // The hook is shared by the orbs and receives the clicked one, so comparing addresses shows
    // that the widget belongs to this orb.
    LetterOrb::ShowLetterPowerDetails() = [&detailsFor](LetterOrb& clicked) { detailsFor = &clicked; };
    widget.Button->onClick().Invoke();
    EXPECT_EQ(detailsFor, &orb) << "the widget's click opens the letter's power details";

    orb.SetUpgradeActive(false, nullptr, nullptr);
    host_.Advance(0.4f);
    // The button's object is switched off by the hiding, so both the fade and the switch are
    // complete within 0.4 s.
    EXPECT_FALSE(widget.Button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(widget.CanvasGroup->alpha(), 0.0f);
}

TEST_F(LetterOrbTest, ComboEffectsFollowTheComboLevelAndStayStillInCalmMode) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    // A meter at 3 brings up the first effect, 6 swaps it for the second and 0 takes both away.
    words_->ComboMeter().UpdateComboMeter(3);
    orb.CheckForComboEffect(true);
    host_.Advance(0.8f);
    EXPECT_FLOAT_EQ(orb.m_ComboEffect1->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(orb.m_ComboEffect2->alpha(), 0.0f);
    EXPECT_NE(orb.m_ComboEffect1->transform()->GetChild(0)->localEulerAngles().z, 0.0f) << "spins";
    EXPECT_EQ(orb.m_ShineImage->anchoredPosition().x, 210.0f) << "the first count of a level shines";

    words_->ComboMeter().UpdateComboMeter(6);
    // Calm mode is switched on between the two levels. The second effect still fades in fully, but
    // its child keeps a rotation of 0 where the first one's child turned.
    engine::PlayerPrefs::SetInt("CalmMode", 1);
    orb.CheckForComboEffect(false);
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(orb.m_ComboEffect1->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(orb.m_ComboEffect2->alpha(), 1.0f);
    EXPECT_EQ(orb.m_ComboEffect2->transform()->GetChild(0)->localEulerAngles().z, 0.0f);

    words_->ComboMeter().UpdateComboMeter(0);
    orb.CheckForComboEffect(false);
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(orb.m_ComboEffect2->alpha(), 0.0f);
}

TEST_F(LetterOrbTest, ShakingStopsWhereItStartedAndStoppingAStillOrbDoesNothing) {
    StartLevel();
    trail_->gameObject()->SetActive(false);  // the trail would tell the orbs each frame that no finger shakes them
    LetterOrb& orb = *OrbOf('c');
    const engine::Vector2 place = orb.MyTransform->anchoredPosition();
    // Stopping comes before the first shake here, so an orb with no shake to end must stay where
    // it is.
    orb.SetOrbShaking(false);
    EXPECT_FALSE(orb.IsShaking());
    words_->SetOrbsShaking(true);
    host_.Advance(0.3f);
    EXPECT_TRUE(orb.IsShaking());
    words_->SetOrbsShaking(false);
    EXPECT_FALSE(orb.IsShaking());
    // Compared for exact equality: the orb goes back to its recorded place and doesn't stay at the
    // offset the shake had reached.
    EXPECT_EQ(orb.MyTransform->anchoredPosition(), place);
}

TEST_F(LetterOrbTest, EveryBlinkWaitsItsTurnPunchesTheOrbAndLeavesNoTweenBehind) {
    StartLevel();
    // Lets the ring's opening animations finish, so that the resting scale is final and no tween
    // is left on the orb.
    host_.Advance(2.0f);
    LetterOrb& orb = *OrbOf('c');
    const float rest = orb.transform()->localScale().x;
    ASSERT_FALSE(tween::Library::IsTweening(&orb));
    // Blinking three times shows that nothing builds up: the orb returns to the same scale and
    // drops its tween after each round.
    for (int blink = 0; blink < 3; ++blink) {
        // The argument is the wait before the punch. At 0.4 s the orb is still at rest, at 0.5 s
        // it is more than 0.1 larger, and at 1.5 s it is back.
        orb.Blink(0.45f);
        host_.Advance(0.4f);
        EXPECT_FLOAT_EQ(orb.transform()->localScale().x, rest) << "blink " << blink << " waits its letter's turn";
        host_.Advance(0.1f);
        EXPECT_GT(orb.transform()->localScale().x, rest + 0.1f) << "blink " << blink;
        host_.Advance(1.0f);
        EXPECT_FLOAT_EQ(orb.transform()->localScale().x, rest);
        EXPECT_FALSE(tween::Library::IsTweening(&orb)) << "blink " << blink;
    }
}

TEST_F(LetterOrbTest, HintPowersShowTheirIconAndOtherTypesShowNone) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    orb.MakeHintPower("oneHint", false);
    EXPECT_EQ(orb.ActiveHint, "oneHint");
    EXPECT_TRUE(orb.HintPowerIcon->gameObject()->activeSelf());
    // A type without an icon is still recorded in ActiveHint, and the icon of the hint before it
    // has to go.
    orb.MakeHintPower("pinPointHint", false);
    EXPECT_EQ(orb.ActiveHint, "pinPointHint");
    EXPECT_FALSE(orb.HintPowerIcon->gameObject()->activeSelf());

    orb.MakeHintPower("wordHint", true);  // the icon grows in a copy, then shows itself
    EXPECT_FALSE(orb.HintPowerIcon->gameObject()->activeSelf());
    host_.Advance(1.0f);
    EXPECT_TRUE(orb.HintPowerIcon->gameObject()->activeSelf());
    // One splash for three calls: the two made without animation added none.
    EXPECT_EQ(orb.SplashCount(), 1);
}

TEST_F(LetterOrbTest, ALetterWorthOneShowsOneInBothPassesWithoutAPowerIcon) {
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    EXPECT_EQ(orb.ScoreValueText->text(), "");
    // Both calls return false and leave the text at "1", whichever way the third argument is set.
    EXPECT_FALSE(orb.SetPowerValueAnimated(*task_, 0, true, 0));
    EXPECT_EQ(orb.ScoreValueText->text(), "1");
    EXPECT_FALSE(orb.SetPowerValueAnimated(*task_, 0, false, 0.65f));
    EXPECT_EQ(orb.ScoreValueText->text(), "1");
    // Searches below the styler by name, so null means that no power icon was created there.
    EXPECT_EQ(GameObjects::FindObject(*styler_->gameObject(), "power_icon"), nullptr);
}

TEST_F(WordRingTest, TheRingWindsDownAtTheLevelEnd) {
    StartLevel();
    // The word is left unfinished and the finger down, so EndLevel itself has to let go of the two
    // touched letters.
    Press("ca");
    EXPECT_FLOAT_EQ(words_->EndLevel(), 0.0f) << "no collection game has an end to play";
    EXPECT_TRUE(words_->TouchedLetters().empty());
    EXPECT_FALSE(trail_->gameObject()->activeSelf()) << "the trail is put away";
    EXPECT_TRUE(frame_->PlayerWord().empty()) << "the frame ends the level";
    for (const LetterOrb* orb : words_->AllLetterOrbs) {
        EXPECT_FALSE(orb->IsActivated);
        EXPECT_FALSE(orb->IsTouched());
    }
}

TEST_F(LetterOrbTest, ALetterIconLandsOnTheOrbAtOnceWhileRestoringElseAfterASecond) {
    // The test makes the container itself. An icon that isn't being restored waits in it, switched
    // off, before it moves to its orb.
    engine::GameObject* container = GameObjects::NewChild(*styler_->transform(), "Icons");
    GameObjects::EnsureComponent<ui::RectTransform>(container);
    styler_->m_LetterIconsContainer = container->transform();
    StartLevel();
    LetterOrb& orb = *OrbOf('c');
    ui::Image* restored = GameObjects::NewImage(*styler_, "restored");
    styler_->AddLetterIcon(orb, *restored, true);
    EXPECT_EQ(restored->transform()->parent(), orb.TopLayer.Get());
    EXPECT_TRUE(restored->gameObject()->activeSelf());

    ui::Image* earned = GameObjects::NewImage(*styler_, "earned");
    styler_->AddLetterIcon(orb, *earned, false);
    host_.Frames(1);
    EXPECT_EQ(earned->transform()->parent(), container->transform());
    EXPECT_FALSE(earned->gameObject()->activeSelf());
    // Covers the second of waiting and the flight that follows, after which the icon belongs to
    // the orb's top layer at its fixed offset.
    host_.Advance(1.6f);
    EXPECT_EQ(earned->transform()->parent(), orb.TopLayer.Get());
    EXPECT_EQ(earned->rectTransform()->anchoredPosition(), engine::Vector2(LetterStyler::LetterIconOffset));
}

TEST_F(WordRingTest, TheRingRisesForTheUpgradeViewAfterItsDelay) {
    StartLevel();
    const std::vector<LetterOrb*> orbs = words_->AllLetterOrbs;
    words_->SetLetterOrbsPosition(0.2f, 0.3f, true);
    // The move waits 0.2 s and takes 0.3 s. At 0.1 s the first orb still has its normal place, and
    // at 0.7 s the whole ring has its raised one.
    host_.Advance(0.1f);
    EXPECT_EQ(orbs[0]->MyTransform->anchoredPosition(), WordManager::CalcDefaultPositionAt(0, 5, false));
    host_.Advance(0.6f);
    for (std::size_t k = 0; k < orbs.size(); ++k) {
        EXPECT_EQ(orbs[k]->MyTransform->anchoredPosition(), WordManager::CalcDefaultPositionAt(static_cast<int>(k), 5, true));
    }
}

}  // namespace

namespace {

// The end of a word releases the touched orbs to their scale and leaves the untouched ones at rest.
TEST_F(WordRingTest, AfterAWordTheTouchedOrbsShrinkBackAndTheOthersStayAtRest) {
    StartLevel();
    host_.Advance(1.0f);
    // Makes sure that an untouched orb has come to rest before the word, so that its rest
    // afterwards means it was left alone.
    ASSERT_TRUE(OrbOf('o')->IsAtRest());
    Press("cat");
    EXPECT_FALSE(OrbOf('c')->IsAtRest());
    Up();
    host_.Advance(1.0f);
    // "o" and "p" are the letters of the ring that the word "cat" doesn't use.
    for (const char letter : std::string("op")) {
        EXPECT_TRUE(OrbOf(letter)->IsAtRest()) << letter;
    }
    for (const LetterOrb* orb : words_->AllLetterOrbs) {
        EXPECT_FALSE(orb->IsTouched());
        // Compares with the orb's own CurrentScale, so touched and untouched orbs can share one
        // check.
        EXPECT_FLOAT_EQ(orb->transform()->localScale().x, orb->CurrentScale()) << static_cast<char>(orb->Letter);
    }
}

}  // namespace
