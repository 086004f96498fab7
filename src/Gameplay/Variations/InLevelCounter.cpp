/*
 * Copies the counter widget's state to its panel, label and icon in each late update, writing only
 * values that differ.
 */
#include "Gameplay/Variations/InLevelCounter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

void InLevelCounter::Start() {
    if (ui::RectTransform* panel = m_Panel.Get()) {
        // Remembers the panel's own x before LateUpdate can move it to 0 for a centred counter.
        m_SideX = panel->anchoredPosition().x;
    }
}

void InLevelCounter::LateUpdate() {
    ui::RectTransform* panel = m_Panel.Get();
    if (panel == nullptr) {
        return;
    }
    // A counter no longer shown stays visible until its slide is back at 0.
    const bool visible = Widget.Shown || Widget.SlideIn > 0.0f;
    if (panel->gameObject()->activeSelf() != visible) {
        panel->gameObject()->SetActive(visible);
    }
    if (!visible) {
        return;
    }
    // SlideIn blends the height linearly: 0 gives kHiddenY, 0.5 the middle, 1 kShownY.
    const engine::Vector2 place{Widget.Centered ? 0.0f : m_SideX,
                                kHiddenY + (kShownY - kHiddenY) * Widget.SlideIn};
    if (panel->anchoredPosition() != place) {
        panel->SetAnchoredPosition(place);
    }
    if (ui::Text* label = m_ValueLabel.Get(); label != nullptr && Widget.VisualValue != m_ShownValue) {
        m_ShownValue = Widget.VisualValue;
        label->SetText(std::to_string(m_ShownValue));
    }
    if (ui::Image* icon = m_Icon.Get(); icon != nullptr && icon->sprite().Get() != Widget.Icon) {
        icon->SetSprite(Widget.Icon);
    }
}
