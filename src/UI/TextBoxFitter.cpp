/*
 * Runs late in each frame, compares the label's preferred width with its box and rewrites the
 * width when the rule below applies.
 */
#include "UI/TextBoxFitter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

void TextBoxFitter::Awake() { m_TextComponent = gameObject()->GetComponent<ui::Text>(); }

void TextBoxFitter::LateUpdate() {
    ui::Text* label = m_TextComponent.Get();
    if (label == nullptr || label->textInfo() == nullptr) {
        return;
    }
    ui::RectTransform& rect = *label->rectTransform();
    const float width = rect.rect().width;
    const float preferred = label->preferredWidth();
    if (width <= 0 || preferred <= 0) {
        return;
    }
    // A 200 wide box with 120 wide text becomes 120; next frame neither condition holds, so
    // nothing is written.
    if (preferred < width || label->text() != m_PreviousText) {
        rect.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, preferred);
        m_PreviousText = label->text();
    }
}
