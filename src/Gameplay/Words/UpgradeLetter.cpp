/*
 * Drives one letter cell through references that may each be unset: a step whose part is missing
 * is skipped and the others still run. Letter must be set before Init, which copies it to the
 * label and the object's name; a later change shows only after another Init.
 */
#include "Gameplay/Words/UpgradeLetter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/DoTween.h"
#include "Utilities/Strings.h"

void UpgradeLetter::Init() {
    EnableUpgradeIcon(false, true);
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(1.0f);
    }
    const std::string shown = Strings::ToUppercase(Letter);
    if (m_LetterLabel) {
        m_LetterLabel->SetText(shown);
    }
    if (m_Rect) {
        m_Rect->gameObject()->SetName(shown);
        m_Rect->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (m_Shine) {
        m_Shine->SetActive(false);
    }
}

// The scale is reset even when there is no canvas group to fade.
void UpgradeLetter::SetEnabled(bool enabled, bool instant) {
    if (m_Rect) {
        m_Rect->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (!m_CanvasGroup) {
        return;
    }
    const float alpha = enabled ? 1.0f : 0.0f;
    if (instant) {
        m_CanvasGroup->SetAlpha(alpha);
    } else {
        DoTween::DoFade(m_CanvasGroup.Get(), alpha, FadeSeconds);
    }
}

void UpgradeLetter::EnableUpgradeIcon(bool active, bool instant) {
    if (!m_UpgradeIcon) {
        return;
    }
    const float alpha = active ? 1.0f : 0.0f;
    if (instant) {
        // The colour is read back first so that only its alpha changes and the icon keeps its
        // tint.
        engine::Color color = m_UpgradeIcon->color();
        color.a = alpha;
        m_UpgradeIcon->SetColor(color);
    } else {
        DoTween::DoFade(m_UpgradeIcon.Get(), alpha, FadeSeconds);
    }
}

void UpgradeLetter::SetScore(int score) {
    if (m_ScoreLabel) {
        m_ScoreLabel->SetText(Strings::ToNumberString(score));
    }
}

// The position is relative to the rect's anchors, not the screen; without a rect it is a default
// vector.
engine::Vector2 UpgradeLetter::GetLetterUIPosition() const {
    return m_Rect ? m_Rect->anchoredPosition() : engine::Vector2{};
}
