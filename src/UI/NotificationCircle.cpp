#include "UI/NotificationCircle.h"

#include "Platform/Tween/Library.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Strings.h"

// The authored size is taken once the badge is known: a badge wired after creation is measured at its
// first update rather than before it exists.
void NotificationCircle::Initialize() {
    if (m_IsInitialized || !RectTransform) {
        return;
    }
    m_IsInitialized = true;
    const float scale = RectTransform->localScale().x;
    m_OriginalScale = scale > 0.0f ? scale : 1.0f;
}

bool NotificationCircle::UpdateValue(bool animated) {
    Initialize();
    if (!ValueSource) {
        UpdateScale(false);
        return false;
    }
    const std::int32_t value = ValueSource();
    if (value == m_CurrentValue) {
        return false;
    }
    m_CurrentValue = value;
    if (Value) {
        Value->SetText(StaticText.empty() ? Strings::ToNumberString(value) : StaticText);
    }
    UpdateScale(animated);
    return true;
}

void NotificationCircle::SetHidden(bool hidden, bool animated) {
    if (hidden != m_IsHidden) {
        m_IsHidden = hidden;
        UpdateScale(animated);
    }
}

void NotificationCircle::RemoveValueLabel() {
    if (Value) {
        GameObjects::Destroy(Value->gameObject());
    }
    Value = nullptr;
}

// Shown at its authored size; hidden, or with nothing to count, scaled to nothing so that the layout keeps
// its place.
void NotificationCircle::UpdateScale(bool animated) {
    Initialize();
    if (!RectTransform) {
        return;
    }
    tween::Library::Kill(RectTransform.Get());
    const bool shown = !m_IsHidden && m_CurrentValue > 0;
    const float target = shown ? m_OriginalScale : 0.0f;
    if (!animated) {
        RectTransform->SetLocalScale(engine::Vector3(target, target, target));
        return;
    }
    const tween::Ease ease = shown ? tween::Ease::InCubic : tween::Ease::OutCubic;
    tween::DOScale(*RectTransform, target, kScaleSeconds)->SetEase(ease);
}
