/*
 * Holds an on/off state that starts unset and mirrors it in the checkmark object's active flag.
 * SetOn plays a two-step scale pop and raises the change event, while ConfigOnState writes state
 * and visibility directly. Both return early when the wanted value is already stored.
 */
#include "UI/ImageToggle.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.15f;

}  // namespace

ui::RectTransform* ImageToggle::rectTransform() const { return gameObject()->GetComponent<ui::RectTransform>(); }

void ImageToggle::ShowCheckmark(bool show) {
    if (engine::GameObject* mark = m_Checkmark.Get()) {
        mark->SetActive(show);
    }
}

void ImageToggle::SetOn(bool on) {
    // An unset toggle gets past this test with either value, so a first SetOn(true) still pops and
    // fires even though isOn() already read true.
    if (m_IsOn.has_value() && *m_IsOn == on) {
        return;
    }
    m_IsOn = on;
    // A pop still running is left to finish; the last one to end shows the state as it is then.
    auto pop = DoTween::Sequence(this, kSetOnSequence);
    if (on) {
        ShowCheckmark(true);
    }
    if (engine::GameObject* mark = m_Checkmark.Get()) {
        auto grow = tween::DOScale(*mark->transform(), kPopScale, kPopSeconds);
        grow->SetEase(tween::Ease::OutCubic);
        // Turning on goes up to 1.5 and back to 1; turning off goes up to 1.5 and then down to 0.
        auto settle = tween::DOScale(*mark->transform(), on ? 1.0f : 0.0f, kPopSeconds);
        settle->SetEase(tween::Ease::InCubic);
        pop->Append(grow).Append(settle);
    }
    pop->AppendCallback(this, [this] { ShowCheckmark(isOn()); });
    // Fires at once, before the 0.3 seconds of the pop have run, and after m_IsOn is stored, so a
    // listener that reads isOn() gets the new value.
    onValueChanged.Invoke(on);
}

void ImageToggle::ConfigOnState(bool on) {
    if (m_IsOn.has_value() && *m_IsOn == on) {
        return;
    }
    m_IsOn = on;
    ShowCheckmark(on);
}

void ImageToggle::AnimateCheckmarkGem() {
    ShowCheckmark(true);
    if (engine::Animator* animator = m_Animator.Get()) {
        animator->Play("checkmark_in");
    }
}

void ImageToggle::PlayReceiveGemSound() { AudioManager::PlaySound(SFXType::ui_get_levelgem_1); }
