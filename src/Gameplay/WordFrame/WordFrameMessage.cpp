/*
 * Puts each message's text on the badge, sizes the badge, picks its background and plays one drop,
 * hold and rise. The message methods differ in text, font, colour and padding, and they meet in
 * SetBackground and ShowMessageBadge. Text is always set before the width, since the width comes
 * from the label's preferred width. Awake must have built the sequence id before a message shows,
 * because that id is how a new message ends the one still playing.
 */
#include "Gameplay/WordFrame/WordFrameMessage.h"

#include <array>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"

namespace {

// Drop and rise take this long each, so a message lasts 0.1 + 1.0 + 0.1 = 1.2 s in all.
constexpr float kBadgeStepTime = 0.1f;
constexpr float kBadgeHoldTime = 1.0f;

struct StreakBadge {
    const char* wordTerm;
    const char* bonusTerm;
    int background;
};

}  // namespace

// The instance id keeps the sequence apart from that of another badge, so the word message and the
// display word can play at the same time without killing each other.
void WordFrameMessage::Awake() { m_SequenceId = kSequencePrefix + std::to_string(GetInstanceID()); }

// With showCombo false the streak counts as 1 whatever the combo: combo 5 shows the double badge
// when showCombo is true, but only a bonus word's plain bonus badge when it is false.
void WordFrameMessage::ShowWordMessage(int combo, bool isBonusWord, bool showCombo) {
    if (!m_LabelText) {
        return;
    }
    m_LabelText->SetColor(engine::Color::white());
    const int streak = showCombo ? combo : 1;
    // A streak that is no combo (none, or a meter reset to 0) shows only a bonus word's badge.
    StreakBadge badge{"", "ingame_word_bonus", WordFrameMessage::Bonus};
    if (streak >= 4 && streak <= 6) {
        badge = {"ingame_word_combo_double", "ingame_word_bonus_double", ComboDouble};
    } else if (streak > 6) {
        // Reached from 7 upwards, since 4 to 6 were taken above.
        badge = {"ingame_word_combo_triple", "ingame_word_bonus_triple", ComboTriple};
    } else if (!isBonusWord) {
        return;
    }
    // These limits must stay in step with the badge choice above: 7 takes m_Combo2Font, 5 takes
    // m_Combo1Font, and a bonus word at 3 or less takes m_BonusFont.
    m_LabelMaterial = streak > 6 ? m_Combo2Font : streak >= 4 ? m_Combo1Font : m_BonusFont;
    SetMessageTerm(isBonusWord ? badge.bonusTerm : badge.wordTerm, true, false);
    SetBackground(badge.background);
    ShowMessageBadge();
}

void WordFrameMessage::ShowAlreadyFoundMessage() { ShowRefusalMessage("ingame_word_already_found"); }

void WordFrameMessage::ShowNotAWordMessage() { ShowRefusalMessage("ingame_word_not_a_word"); }

void WordFrameMessage::ShowTooShortMessage() { ShowRefusalMessage("ingame_word_too_short"); }

void WordFrameMessage::ShowRefusalMessage(std::string_view term) {
    if (!m_LabelText) {
        return;
    }
    m_LabelText->SetFont(m_BadWordFont);
    // The empty name stands for the font's own material, so a combo's material does not linger on
    // a refusal.
    m_LabelMaterial.clear();
    m_LabelText->SetColor(engine::Color::black());
    SetMessageTerm(term, false, false);
    ShowMessageBadge();
    SetBackground(Normal);
}

// The foul badge has its own label with a fixed text, so this only measures that label and leaves
// the message text alone; SetBackground then hides the message text.
void WordFrameMessage::ShowBadWordMessage() {
    if (m_BadWordLabelText) {
        SetBadgeWidth(m_BadWordLabelText->preferredWidth() + kBadWordPadding);
    }
    ShowMessageBadge();
    SetBackground(Foul);
}

void WordFrameMessage::ShowWordMadeMessage(const std::string& text) {
    if (!m_LabelText) {
        return;
    }
    m_LabelText->SetFont(m_BadWordFont);
    m_LabelMaterial = m_BonusFont;
    m_LabelText->SetColor(engine::Color::black());
    m_LabelText->SetText(text);
    m_LabelText->ForceMeshUpdate();
    // No padding here: the badge is exactly as wide as the text, and the margin comes from the
    // plate drawn behind it.
    SetBadgeWidth(m_LabelText->preferredWidth());
    GameObjects::SetAnchorX(*m_LabelText, 0);
    ShowMessageBadge();
    SetBackground(Normal);
}

void WordFrameMessage::SetMessageTerm(std::string_view term, bool combo, bool foul) {
    // A term without a translation becomes an empty text; the badge still shows, sized from its
    // padding.
    SetMessagedText(loc::Localization::GetTranslation(term).value_or(std::string()), combo, foul);
}

void WordFrameMessage::SetMessagedText(const std::string& str, bool combo, bool foul) {
    if (!m_LabelText) {
        return;
    }
    m_LabelText->SetText(str);
    m_LabelText->ForceMeshUpdate();
    // Foul wins over combo when both are set. A text 500 wide gives a badge of 570 with
    // ComboPadding and 100 with NormalPadding.
    const float padding = foul ? FoulPadding : combo ? ComboPadding : NormalPadding;
    SetBadgeWidth(m_LabelText->preferredWidth() + padding);
    GameObjects::SetAnchorX(*m_LabelText, foul ? kFoulTextX : 0);
}

void WordFrameMessage::SetBackground(int idx) {
    // The order must match the Background enum, as the index is compared with its values. A badge
    // that has only some of the plates leaves the others null, and those are skipped.
    const std::array<engine::GameObject*, 5> backgrounds = {m_Normal.Get(), m_Bonus.Get(), m_ComboDouble.Get(),
                                                            m_ComboTriple.Get(), m_Foul.Get()};
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i] != nullptr) {
            backgrounds[i]->SetActive(static_cast<int>(i) == idx);
        }
    }
    if (m_LabelText) {
        m_LabelText->gameObject()->SetActive(idx < Foul);
    }
}

void WordFrameMessage::ShowMessageBadge() {
    // The running message is stopped before anything moves, or its tweens would go on writing the
    // height and alpha that the new one sets.
    DoTween::Kill(m_SequenceId);
    if (!m_Message) {
        return;
    }
    if (m_OriginalPosition == engine::Vector2::zero()) {
        m_OriginalPosition = m_Message->anchoredPosition();
    }
    const float rest = m_OriginalPosition.y;
    // Lifted at once, so the badge does not flash at its resting place before the drop's first
    // update.
    SetBadgeY(rest + kDropHeight);
    // The tweens may outlive the badge, so they hold a reference that is checked on each update
    // instead of a bare pointer.
    const engine::Ref<WordFrameMessage> self(this);
    const auto moveY = [self](float y) {
        if (self) {
            self->SetBadgeY(y);
        }
    };
    auto sequence = DoTween::Sequence(this, m_SequenceId);
    auto drop = DoTween::DOUpdate(this, rest + kDropHeight, rest, kBadgeStepTime, moveY);
    drop->SetEase(tween::Ease::OutSine);
    auto rise = DoTween::DOUpdate(this, rest, rest + kDropHeight, kBadgeStepTime, moveY);
    rise->SetEase(tween::Ease::OutSine);
    if (m_MessageCanvasGroup) {
        // The fade opens the step and the move joins it, so both share the same 0.1 s. Without a
        // canvas group the move has to be appended itself to hold that place in the sequence.
        sequence->Append(DoTween::DoFade(m_MessageCanvasGroup.Get(), 1, kBadgeStepTime));
        sequence->Join(drop);
    } else {
        sequence->Append(drop);
    }
    sequence->AppendInterval(kBadgeHoldTime);
    if (m_MessageCanvasGroup) {
        sequence->Append(DoTween::DoFade(m_MessageCanvasGroup.Get(), 0, kBadgeStepTime));
        sequence->Join(rise);
    } else {
        sequence->Append(rise);
    }
}

void WordFrameMessage::SetBadgeWidth(float width) {
    if (m_Message) {
        m_Message->SetSizeDelta({width, m_Message->sizeDelta().y});
    }
}

void WordFrameMessage::SetBadgeY(float y) {
    if (m_Message) {
        m_Message->SetAnchoredPosition({m_Message->anchoredPosition().x, y});
    }
}
