/*
 * Creates floating texts under a hub and follows them through their life: placed at a point,
 * rising, fading over the last part of the rise and destroying themselves at its end. Time moves
 * only through the test host, so each check falls at a chosen moment of the rise or fade. Other
 * tests cover the backdrop that is sized from the label, terms that change with the language, the
 * scale punch and the looping colour fade.
 */
#include "UI/TextFloater.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Localization/Localization.h"
#include "UI/FloaterTemplate.h"

namespace {

class TextFloaterTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    // The two translations differ in length so that a change of language must also change the
    // backdrop's width. The language is set here so that each test begins in English, whatever an
    // earlier one chose.
    void SetUp() override {
        loc::Localization::AddTerms("en-US", {{"UI/copied", "Copied"}});
        loc::Localization::AddTerms("de-DE", {{"UI/copied", "Kopiert und gespeichert"}});
        loc::Localization::SetCurrentLanguage("en-US");
        hub_ = &HubWithFloaterTemplate();
    }

    // Fixes what the tests share: start at (100, 200), scale 0.6, opaque red and a rise of 50.
    // Duration and fade duration vary by test. The result is a raw pointer, so a test that
    // outlives the floater must keep it in a Ref.
    TextFloater* Create(float duration, float fadeDuration, bool backdrop = true, const char* term = "UI/copied") {
        return TextFloater::CreateFloater(hub_->m_FloaterPrefab.Get(), hub_->transform(), {100.0F, 200.0F}, term,
                                          0.6F, engine::Color(1.0F, 0.0F, 0.0F, 1.0F), backdrop, 50.0F,
                                          TextFloater::FloatUpID, duration, fadeDuration, 0.1F);
    }

    static float BackdropWidth(const TextFloater& floater) {
        return floater.m_Backdrop->gameObject()->GetComponent<ui::RectTransform>()->sizeDelta().x;
    }

    UIController* hub_ = nullptr;
};

TEST_F(TextFloaterTest, AFloaterShowsItsTermWhereAskedAndRisesFadesAndGoes) {
    // The Ref turns false once the floater has destroyed itself, which the end of the test relies
    // on.
    engine::Ref<TextFloater> floater = Create(2.0F, 1.0F);
    ASSERT_TRUE(floater);
    EXPECT_EQ(floater->transform()->parent(), hub_->transform());
    EXPECT_EQ(floater->Label()->text(), "Copied");
    EXPECT_EQ(floater->Label()->color().r, 1.0F);
    EXPECT_FLOAT_EQ(floater->transform()->position().x, 100.0F);
    EXPECT_FLOAT_EQ(floater->transform()->position().y, 200.0F);
    EXPECT_TRUE(floater->m_Backdrop->gameObject()->activeSelf());
    // The backdrop is the label's preferred width plus a fixed 200, not a width of its own.
    EXPECT_FLOAT_EQ(BackdropWidth(*floater), floater->Label()->preferredWidth() + 200.0F);

    // With a duration of 2 and a fade of 1 the fade runs from second 1 to second 2. The three
    // advances stop at 0.9, before it, at 1.5, in the middle of it, and at 2.1, after the end.
    host_.Advance(0.9F);
    EXPECT_GT(floater->transform()->position().y, 200.0F);
    EXPECT_FLOAT_EQ(floater->Label()->color().a, 1.0F) << "no fade before the last second";
    host_.Advance(0.6F);
    const float alpha = floater->Label()->color().a;
    EXPECT_LT(alpha, 1.0F);
    EXPECT_GT(alpha, 0.0F);
    EXPECT_FLOAT_EQ(floater->m_Backdrop->color().a, alpha);
    EXPECT_EQ(floater->Label()->color().r, 1.0F) << "the fade keeps the colour";
    host_.Advance(0.6F);
    host_.Frames(1);
    EXPECT_FALSE(floater) << "destroyed at the end of its rise";
    EXPECT_TRUE(HubFloaters().empty());
}

TEST_F(TextFloaterTest, WithoutDurationItNeitherRisesNorGoes) {
    engine::Ref<TextFloater> floater = Create(0.0F, 1.0F);
    host_.Advance(5.0F);
    ASSERT_TRUE(floater);
    EXPECT_FLOAT_EQ(floater->transform()->position().y, 200.0F);
    EXPECT_FLOAT_EQ(floater->Label()->color().a, 1.0F);
    // A floater without a duration has no end of its own, so only the loss of its parent removes
    // it here.
    engine::Object::Destroy(hub_->gameObject());
    host_.Frames(1);
    EXPECT_FALSE(floater) << "it goes with its parent";
}

TEST_F(TextFloaterTest, WithoutFadeItRisesFullyVisibleAndAFadeAsLongAsTheRiseStartsAtOnce) {
    engine::Ref<TextFloater> plain = Create(2.0F, 0.0F);
    engine::Ref<TextFloater> fading = Create(2.0F, 2.0F);
    // At 1.9 of 2 seconds an even rise of 50 has reached 247.5, within the 5 allowed around 250,
    // and a fade over the whole 2 seconds has about 0.05 of its alpha left.
    host_.Advance(1.9F);
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->Label()->color().a, 1.0F);
    EXPECT_NEAR(plain->transform()->position().y, 250.0F, 5.0F);
    EXPECT_LT(fading->Label()->color().a, 0.2F);
    host_.Advance(0.2F);
    host_.Frames(1);
    EXPECT_FALSE(plain);
    EXPECT_FALSE(fading);
}

TEST_F(TextFloaterTest, WithoutBackdropItStaysHiddenAndUnsized) {
    TextFloater* floater = Create(2.0F, 1.0F, false);
    EXPECT_FALSE(floater->m_Backdrop->gameObject()->activeSelf());
    // The width is compared with itself before the longer text, so the test does not depend on the
    // width the template happens to have.
    const float before = BackdropWidth(*floater);
    floater->SetText("a much longer text than before");
    EXPECT_FLOAT_EQ(BackdropWidth(*floater), before);
}

TEST_F(TextFloaterTest, TheTermFollowsTheLanguageAndAnEmptyTermKeepsTheTemplateText) {
    TextFloater* floater = Create(0.0F, 0.0F);
    const float englishWidth = BackdropWidth(*floater);
    // No frame passes before the checks, so both the text and the backdrop must follow the change
    // of language at once.
    loc::Localization::SetCurrentLanguage("de-DE");
    EXPECT_EQ(floater->Label()->text(), "Kopiert und gespeichert");
    EXPECT_GT(BackdropWidth(*floater), englishWidth) << "the backdrop follows the text";
    TextFloater* plain = Create(0.0F, 0.0F, true, "");
    EXPECT_EQ(plain->Label()->text(), hub_->m_FloaterPrefab->Label()->text());
}

TEST_F(TextFloaterTest, ThePunchReturnsToTheGivenScale) {
    TextFloater* floater = Create(0.0F, 0.0F);
    // At 0.2 seconds the punch is still under way; by 0.7 it must have ended exactly on the scale
    // passed to Create, not on 1.
    host_.Advance(0.2F);
    EXPECT_NE(floater->transform()->localScale().x, 0.6F);
    host_.Advance(0.5F);
    EXPECT_FLOAT_EQ(floater->transform()->localScale().x, 0.6F);
}

TEST_F(TextFloaterTest, NoTemplateMakesNoFloater) {
    EXPECT_EQ(TextFloater::CreateFloater(nullptr, hub_->transform(), {}, "UI/copied", 1.0F, engine::Color::white(),
                                         true, 50.0F, TextFloater::FloatUpID, 2.0F, 1.0F, 0.1F),
              nullptr);
}

}  // namespace

namespace {

class TextFloaterLookTest : public TextFloaterTest {};

// The "not enough" floater's colour goes to white and back until the floater goes; the gained floater takes
// its amount into its term.
TEST_F(TextFloaterLookTest, AColourFadeLoopsBackAndForthAndAFormattedTermTakesItsAmount) {
    loc::Localization::AddTerms("en-US", {{"UI/gained", "+{0} XP"}});
    engine::Ref<TextFloater> floater = Create(2.0F, 1.0F);
    floater->LoopColorFade(engine::Color::white(), 0.5F);
    host_.Advance(0.5F);
    // Green is the channel to watch: red and white both have full red, while green goes from 0 to
    // 1 in one pass of 0.5 seconds and back to 0 in the next.
    EXPECT_NEAR(floater->Label()->color().g, 1.0F, 0.05F) << "white after one pass";
    host_.Advance(0.5F);
    EXPECT_NEAR(floater->Label()->color().g, 0.0F, 0.05F) << "and red again after the next";
    // The amount takes the place of {0}, and the new text must widen or narrow the backdrop just
    // as a plain term does.
    floater->SetFormattedTerm("UI/gained", 12);
    EXPECT_EQ(floater->Label()->text(), "+12 XP");
    EXPECT_FLOAT_EQ(BackdropWidth(*floater), floater->Label()->preferredWidth() + 200.0F);
    floater->SetSize(20.0F);
    EXPECT_FLOAT_EQ(BackdropWidth(*floater), floater->Label()->preferredWidth() + 200.0F) << "follows the size";
    // Brings the total to 2.2 seconds, past the duration of 2; the endless colour loop must not
    // keep the floater alive.
    host_.Advance(1.2F);
    EXPECT_FALSE(floater) << "the loop ends with the floater";
}

}  // namespace
