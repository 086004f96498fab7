#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui

// The badge that pops up above the word frame for a combo, a bonus word, a word found before, a word the game
// does not know or one too short, a bad word, and the display text of a made word: it drops in, holds a
// second and rises away.
class WordFrameMessage : public engine::Script {
public:
    // Added to the text's preferred width to size the badge.
    static constexpr float ComboPadding = 70;
    static constexpr float FoulPadding = -200;
    static constexpr float NormalPadding = -400;
    static constexpr float kBadWordPadding = 75;
    static constexpr float kDropHeight = 50;
    static constexpr float kFoulTextX = 30;
    static constexpr const char* kSequencePrefix = "WordFrameMessage.ShowMessageBadge.";
    enum Background { Normal = 0, Bonus = 1, ComboDouble = 2, ComboTriple = 3, Foul = 4 };

    engine::Ref<ui::RectTransform> m_Message;
    engine::Ref<ui::CanvasGroup> m_MessageCanvasGroup;
    engine::Ref<ui::Text> m_LabelText;
    engine::Ref<ui::Text> m_BadWordLabelText;
    engine::Ref<engine::GameObject> m_Normal;
    engine::Ref<engine::GameObject> m_Bonus;
    engine::Ref<engine::GameObject> m_ComboDouble;
    engine::Ref<engine::GameObject> m_ComboTriple;
    engine::Ref<engine::GameObject> m_Foul;
    // The font of the dark texts, and the text materials by name. The label stand-in has no material slot, so
    // the material the message text shows is kept here; the font's own material is the empty name.
    std::string m_BadWordFont;
    std::string m_BonusFont;
    std::string m_Combo1Font;
    std::string m_Combo2Font;
    std::string m_LabelMaterial;
    // The badge's resting anchored position, learnt on its first show; (0, 0) until then.
    engine::Vector2 m_OriginalPosition;

    // After a correct word: the combo badge of the streak (`combo` when showCombo, else 1), or for a bonus
    // word the bonus badge of that streak. A streak of 3 or less shows nothing but a bonus badge.
    void ShowWordMessage(int combo, bool isBonusWord, bool showCombo);
    void ShowAlreadyFoundMessage();
    void ShowNotAWordMessage();
    void ShowTooShortMessage();
    void ShowBadWordMessage();
    void ShowWordMadeMessage(const std::string& text);
    void SetMessageTerm(std::string_view term, bool combo, bool foul);
    void SetMessagedText(const std::string& str, bool combo, bool foul);
    // Shows exactly the background of that index; the message text shows on all but the foul one.
    void SetBackground(int idx);
    void ShowMessageBadge();

    const std::string& BadgeSequenceId() const { return m_SequenceId; }

protected:
    void Awake() override;

private:
    // The look of a word the game does not take: the term in the dark font on the plain badge.
    void ShowRefusalMessage(std::string_view term);
    void SetBadgeWidth(float width);
    void SetBadgeY(float y);

    std::string m_SequenceId;
};
