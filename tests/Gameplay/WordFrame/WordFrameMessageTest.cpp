/*
 * Drives a WordFrameMessage assembled by hand and checks the text, font, material, colour,
 * background and width that its show methods give the badge, and where the badge stands as time
 * passes. The fixture wires the component's fields itself and leaves the badge at its resting
 * height with no background shown. Tests then call a show method, move the clock with
 * host_.Advance and read the state back through ShownBackground and the Badge helpers. The resting
 * height has to be in place before the first show, because the drop and the rise are measured from
 * it.
 */
#include "Gameplay/WordFrame/WordFrameMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

namespace {

class WordFrameMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The eight terms have different texts, so comparing the label's text also tells which
        // term the message looked up.
        loc::Localization::AddTerms("en-US", {{"ingame_word_bonus", "Bonus"},
                                              {"ingame_word_bonus_double", "Bonus double"},
                                              {"ingame_word_bonus_triple", "Bonus triple"},
                                              {"ingame_word_combo_double", "Double combo"},
                                              {"ingame_word_combo_triple", "Triple combo"},
                                              {"ingame_word_already_found", "Already found"},
                                              {"ingame_word_not_a_word", "Not a word"},
                                              {"ingame_word_too_short", "Too short"}});
        loc::Localization::SetCurrentLanguage("en-US");
        message_ = GameObjects::New<WordFrameMessage>("Message");
        auto* badge = GameObjects::NewChild<ui::RectTransform>(*message_->transform(), "Badge");
        // 120 is the resting height. A show starts the badge 50 above it, which is where the 170
        // in the movement tests comes from.
        badge->SetAnchoredPosition({0, 120});
        message_->m_Message = badge;
        message_->m_MessageCanvasGroup = badge->gameObject()->AddComponent<ui::CanvasGroup>();
        message_->m_LabelText = Label(*badge, "Label", "");
        message_->m_BadWordLabelText = Label(*badge, "BadWord", "Watch it!");
        // Loops over the addresses of the fields, so the assignment in the body fills the
        // component's own references and not copies of them.
        for (auto* background : {&message_->m_Normal, &message_->m_Bonus, &message_->m_ComboDouble,
                                 &message_->m_ComboTriple, &message_->m_Foul}) {
            *background = GameObjects::NewChild(*badge->transform(), "Background");
        }
        // Four different names, so a check on the label's font or material can tell which of these
        // fields was used.
        message_->m_BadWordFont = "Dark";
        message_->m_BonusFont = "BonusMaterial";
        message_->m_Combo1Font = "Combo1Material";
        message_->m_Combo2Font = "Combo2Material";
        // An index of -1 shows none of the five backgrounds, the state that ShownBackground also
        // reports as -1.
        message_->SetBackground(-1);
    }

    // Makes a text label under the parent and gives it a RectTransform as well, since the label's
    // anchored position is read through rectTransform().
    static ui::Text* Label(ui::RectTransform& parent, const char* name, const char* text) {
        auto* label = GameObjects::NewChild<ui::Text>(*parent.transform(), name);
        label->gameObject()->AddComponent<ui::RectTransform>();
        label->SetText(text);
        return label;
    }

    // Returns the index of the active background, or -1 when none is active. The array order sets
    // the numbers the tests compare with: 0 normal, 1 bonus, 2 double combo, 3 triple combo, 4
    // foul. Reordering it would change the meaning of those expectations.
    int ShownBackground() const {
        const engine::Ref<engine::GameObject>* all[] = {&message_->m_Normal, &message_->m_Bonus,
                                                         &message_->m_ComboDouble, &message_->m_ComboTriple,
                                                         &message_->m_Foul};
        int shown = -1;
        for (int i = 0; i < 5; ++i) {
            if ((*all[i])->activeSelf()) {
                // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used
                // in a method that returns int. With two backgrounds active the check fails and
                // the later index is returned.
                EXPECT_EQ(shown, -1) << "one background at a time";
                shown = i;
            }
        }
        return shown;
    }

    float BadgeY() const { return message_->m_Message->anchoredPosition().y; }
    float BadgeAlpha() const { return message_->m_MessageCanvasGroup->alpha(); }
    // Looks the badge's animation up by its sequence id, so other tweens that may be running don't
    // count.
    bool BadgeRunning() const { return tween::Library::IsTweening(message_->BadgeSequenceId()); }

    engine::TestHost host_;
    WordFrameMessage* message_ = nullptr;
};

TEST_F(WordFrameMessageTest, TheStreakChoosesTheBadge) {
    struct Case {
        int combo;
        bool bonus;
        bool showCombo;
        const char* text;  // nullptr: no badge
        int background;
        const char* material;
    };
    // Without a bonus, 2 gives no badge, 4 to 6 the double and 7 the triple. With a bonus, the
    // same streaks change the text and look instead: 2 is plain "Bonus", 5 the double and 8 the
    // triple. Turning showCombo off removes the streak's part, so 9 without a bonus shows nothing
    // and 8 with one falls back to "Bonus".
    const Case cases[] = {
        {2, false, true, nullptr, -1, ""},
        {0, false, true, nullptr, -1, ""},
        {9, false, false, nullptr, -1, ""},
        {4, false, true, "Double combo", 2, "Combo1Material"},
        {6, false, true, "Double combo", 2, "Combo1Material"},
        {7, false, true, "Triple combo", 3, "Combo2Material"},
        {2, true, true, "Bonus", 1, "BonusMaterial"},
        {5, true, true, "Bonus double", 2, "Combo1Material"},
        {8, true, true, "Bonus triple", 3, "Combo2Material"},
        {8, true, false, "Bonus", 1, "BonusMaterial"},
    };
    for (const Case& c : cases) {
        // Message prints a bool as a word, so the case {4, false, true} is labelled "4falsetrue"
        // in a failure.
        SCOPED_TRACE(testing::Message() << c.combo << c.bonus << c.showCombo);
        // The same component serves all cases, so its look is cleared first. Otherwise a case
        // without a badge could see the background of the case before it.
        message_->SetBackground(-1);
        message_->m_LabelText->SetText("");
        message_->m_LabelMaterial.clear();
        message_->ShowWordMessage(c.combo, c.bonus, c.showCombo);
        if (c.text == nullptr) {
            EXPECT_FALSE(BadgeRunning());
            EXPECT_EQ(ShownBackground(), -1);
            continue;
        }
        EXPECT_TRUE(BadgeRunning());
        EXPECT_EQ(message_->m_LabelText->text(), c.text);
        EXPECT_EQ(ShownBackground(), c.background);
        EXPECT_EQ(message_->m_LabelMaterial, c.material);
        EXPECT_EQ(message_->m_LabelText->color(), engine::Color::white());
        EXPECT_FLOAT_EQ(message_->m_Message->sizeDelta().x,
                        message_->m_LabelText->preferredWidth() + WordFrameMessage::ComboPadding);
        // A badge lasts 0.12 + 0.95 + 0.15 = 1.22 s, so after 1.5 s it has ended and BadgeRunning
        // can't report it in the next case.
        host_.Advance(1.5f);
    }
}

// The times add up: the drop ends at 0.12 s, the badge still rests at 1.07 s, and by 1.22 s it has
// risen back to 170, faded out and ended its sequence.
TEST_F(WordFrameMessageTest, TheBadgeDropsInHoldsAndRisesAway) {
    message_->ShowWordMessage(5, false, true);
    EXPECT_FLOAT_EQ(BadgeY(), 170);
    host_.Advance(0.12f);
    EXPECT_FLOAT_EQ(BadgeY(), 120);
    EXPECT_FLOAT_EQ(BadgeAlpha(), 1);
    host_.Advance(0.95f);
    EXPECT_FLOAT_EQ(BadgeY(), 120) << "held";
    host_.Advance(0.15f);
    EXPECT_FLOAT_EQ(BadgeY(), 170);
    EXPECT_FLOAT_EQ(BadgeAlpha(), 0);
    EXPECT_FALSE(BadgeRunning());
}

// The second badge ends the first and starts from its own drop height above the resting place, which the
// first show learnt before anything moved.
TEST_F(WordFrameMessageTest, ASecondBadgeRestartsTheFirst) {
    message_->ShowWordMessage(5, false, true);
    // Less than half of the 0.12 s drop has passed, so the badge is still above its resting place.
    // A show that took the current height as the resting place would start above 170.
    host_.Advance(0.05f);
    message_->ShowWordMessage(8, false, true);
    EXPECT_FLOAT_EQ(BadgeY(), 170);
    // A single tween under the id shows that the first sequence was ended and doesn't run on
    // beside the second.
    EXPECT_EQ(tween::Library::TweensById(message_->BadgeSequenceId()).size(), 1u);
    host_.Advance(0.12f);
    EXPECT_FLOAT_EQ(BadgeY(), 120);
    EXPECT_EQ(ShownBackground(), 3);
}

// A word the game does not take is answered on the plain badge in the dark font, whatever showed before.
TEST_F(WordFrameMessageTest, TheDarkMessagesAndTheBadWordBadge) {
    // Holds a pointer to a member function, so the three refusals go through the same checks.
    struct Refusal {
        void (WordFrameMessage::*show)();
        const char* text;
    };
    for (const Refusal& refusal : {Refusal{&WordFrameMessage::ShowAlreadyFoundMessage, "Already found"},
                                   Refusal{&WordFrameMessage::ShowNotAWordMessage, "Not a word"},
                                   Refusal{&WordFrameMessage::ShowTooShortMessage, "Too short"}}) {
        SCOPED_TRACE(refusal.text);
        // Puts up the triple bonus badge first, so its material, white colour and background are
        // there for the refusal to replace.
        message_->ShowWordMessage(8, true, true);
        (message_->*refusal.show)();
        EXPECT_EQ(message_->m_LabelText->text(), refusal.text);
        EXPECT_EQ(message_->m_LabelText->font(), "Dark");
        EXPECT_EQ(message_->m_LabelMaterial, "");
        EXPECT_EQ(message_->m_LabelText->color(), engine::Color::black());
        EXPECT_EQ(ShownBackground(), 0);
        EXPECT_TRUE(BadgeRunning());
        // The refusals are widened by NormalPadding, where the streak and bonus badges use
        // ComboPadding.
        EXPECT_FLOAT_EQ(message_->m_Message->sizeDelta().x,
                        message_->m_LabelText->preferredWidth() + WordFrameMessage::NormalPadding);
    }

    message_->ShowWordMadeMessage("Crème brûlée");
    EXPECT_EQ(message_->m_LabelText->text(), "Crème brûlée");
    EXPECT_EQ(message_->m_LabelMaterial, "BonusMaterial");
    // A made word's badge is exactly as wide as its text, with no padding, and it pairs the bonus
    // material with the normal background.
    EXPECT_FLOAT_EQ(message_->m_Message->sizeDelta().x, message_->m_LabelText->preferredWidth());
    EXPECT_EQ(ShownBackground(), 0);

    message_->SetMessagedText("Foul", false, true);
    // The label's place is read before ShowBadWordMessage, which switches the label's object off.
    EXPECT_FLOAT_EQ(message_->m_LabelText->rectTransform()->anchoredPosition().x, WordFrameMessage::kFoulTextX);
    message_->ShowBadWordMessage();
    EXPECT_EQ(ShownBackground(), 4);
    EXPECT_FALSE(message_->m_LabelText->gameObject()->activeSelf()) << "the foul badge carries its own text";
    // The width follows the bad word label, not m_LabelText, which still holds "Foul" but is
    // hidden.
    EXPECT_FLOAT_EQ(message_->m_Message->sizeDelta().x, message_->m_BadWordLabelText->preferredWidth() + 75);
    EXPECT_TRUE(BadgeRunning());
}

}  // namespace
