#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// A red count badge that pops in while its value source reports more than 0 and shrinks away otherwise.
class NotificationCircle : public engine::Script {
public:
    static constexpr std::int32_t Uninitialized = -345345845;

    engine::Ref<ui::RectTransform> RectTransform;  // the badge that is scaled
    engine::Ref<ui::Text> Value;                   // the count label; may be absent
    std::string StaticText;                        // shown instead of the number when not empty
    std::function<std::int32_t()> ValueSource;

    std::int32_t CurrentValue() const { return m_CurrentValue; }
    void SetCurrentValue(std::int32_t value) { m_CurrentValue = value; }

    // Re-reads the value source; true when the value changed (the first read always counts as a change).
    bool UpdateValue(bool animated);
    void SetHidden(bool hidden, bool animated);
    void RemoveValueLabel();
    void UpdateScale(bool animated);

protected:
    void Awake() override { Initialize(); }

private:
    static constexpr float kScaleSeconds = 0.15f;

    void Initialize();

    std::int32_t m_CurrentValue = Uninitialized;
    bool m_IsInitialized = false;
    bool m_IsHidden = false;
    float m_OriginalScale = 1.0f;
};
