#pragma once

#include <optional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/UIEvent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// A toggle drawn by its own images: a checkmark that pops as it turns on or off, and a change event.
class ImageToggle : public engine::Script {
public:
    static constexpr const char* kSetOnSequence = "ImageToggle.SetOn";

    engine::Ref<ui::Image> m_CheckmarkImage;
    engine::Ref<engine::GameObject> m_Checkmark;
    engine::Ref<engine::Animator> m_Animator;
    ui::UIEvent<bool> onValueChanged;

    // On unless explicitly set off: a toggle never set counts as on.
    bool isOn() const { return m_IsOn.value_or(true); }
    void SetIsOn(bool on) { SetOn(on); }
    // Animated, with the change event; nothing when it already is so.
    void SetOn(bool on);
    // At once, without animation or event.
    void ConfigOnState(bool on);
    void AnimateCheckmarkGem();
    void PlayReceiveGemSound();
    ui::RectTransform* rectTransform() const;

private:
    void ShowCheckmark(bool show);

    std::optional<bool> m_IsOn;
};
