/*
 * Turns pointer presses and releases into a sound and a temporary change of scale. OnPointerDown
 * saves the current scale in m_OriginalScale and OnPointerUp writes it back, both on the transform
 * that Scaled returns. Whether a sound is due depends on the control's input state at that moment,
 * and PointerClickSFX maps the chosen kind to an audio call.
 */
#include "UI/ClickFeedback.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Toggle.h"
#include "Utilities/AudioManager.h"
#include "Utilities/Enums.h"

namespace {

// Compared with a squared length, so it stands for a scale vector about 1e-5 long; the zero vector
// held before the first press falls below it.
constexpr float kNoScale = 1e-10f;

// Testing for the opposite trigger lets Both pass here and in SoundsOnRelease.
bool SoundsOnPress(ClickFeedback::SoundTrigger trigger) { return trigger != ClickFeedback::SoundTrigger::OnRelease; }
bool SoundsOnRelease(ClickFeedback::SoundTrigger trigger) { return trigger != ClickFeedback::SoundTrigger::OnClick; }

}  // namespace

void ClickFeedback::Awake() { m_Transform = m_ProxyTransform ? m_ProxyTransform.Get() : transform(); }

engine::Transform* ClickFeedback::Scaled() {
    // Covers a pointer event that comes while Awake has not yet set the transform.
    if (!m_Transform) {
        m_Transform = m_ProxyTransform ? m_ProxyTransform.Get() : transform();
    }
    return m_Transform.Get();
}

bool ClickFeedback::IsFeedbackEnabled() const {
    // A button decides before a toggle is looked for, so on an object with both the toggle's flag
    // has no say.
    if (const auto* button = gameObject()->GetComponent<ui::Button>()) {
        return button->interactable();
    }
    if (const auto* toggle = gameObject()->GetComponent<ui::Toggle>()) {
        return toggle->interactable();
    }
    return true;
}

// A group that is switched off holds nothing back, as it does for the button itself.
bool ClickFeedback::IsFeedbackAllTheWayEnabled() const {
    // The climb starts at the parent, so a canvas group on the control's own object is not
    // consulted; one blocking group at any height is enough to return false.
    for (const engine::Transform* level = transform()->parent(); level != nullptr; level = level->parent()) {
        for (const ui::CanvasGroup* group : level->gameObject()->GetComponents<ui::CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

// A control that takes no input neither sounds nor gives way under the finger: shrinking it would say the
// press was taken.
void ClickFeedback::OnPointerDown(ui::PointerEventData& /*eventData*/) {
    if (!Enabled()) {
        return;
    }
    if (SoundsOnPress(m_SoundTrigger)) {
        PointerClickSFX(m_onClickSFX);
    }
    engine::Transform* scaled = Scaled();
    if (m_ScaleOnClick && scaled != nullptr) {
        // Saved anew at each accepted press, so a scale changed between presses is kept: 1.2
        // shrinks to 1.14 and returns to 1.2.
        m_OriginalScale = scaled->localScale();
        scaled->SetLocalScale(m_OriginalScale * kPressedScale);
    }
}

// The size is given back whatever the control's state now, so that a control switched off while held does not
// stay shrunk.
void ClickFeedback::OnPointerUp(ui::PointerEventData& /*eventData*/) {
    if (Enabled() && SoundsOnRelease(m_SoundTrigger)) {
        const ui::EventSystem* events = ui::EventSystem::current();
        // The control's own release sound needs it to be the selected object; otherwise, or
        // without an event system, the default click plays.
        const bool selected = events != nullptr && events->currentSelectedGameObject() == gameObject();
        PointerClickSFX(selected ? m_onReleaseSFX : ButtonClickSFX::Default);
    }
    engine::Transform* scaled = Scaled();
    // Before a first press there is no scale to give back, and writing the initial zero vector
    // would make the control vanish.
    if (m_ScaleOnClick && scaled != nullptr && m_OriginalScale.sqrMagnitude() >= kNoScale) {
        scaled->SetLocalScale(m_OriginalScale);
    }
}

void ClickFeedback::PointerClickSFX(ButtonClickSFX type) {
    if (AudioManager::Instance() == nullptr) {
        return;
    }
    const auto play = [](SFXType sound) { AudioManager::PlaySound(sound, 1.0f); };
    switch (type) {
        case ButtonClickSFX::Default: return play(SFXType::button_click);
        case ButtonClickSFX::ShuffleLetters: return play(SFXType::gp_use_shuffle_1);
        case ButtonClickSFX::GetReward: return play(SFXType::ui_get_reward_1);
        case ButtonClickSFX::SkipStory: return play(SFXType::gp_skip_story_1);
        case ButtonClickSFX::Hint1:
        case ButtonClickSFX::Hint2:
        case ButtonClickSFX::Hint3:
        case ButtonClickSFX::Hint4:
            // The hint values must stay consecutive, as the offset from Hint1 gives a number from
            // 1 to 4: Hint3 is 6, and 6 - 4 + 1 = 3.
            return AudioManager::HintUsedSound(
                static_cast<int>(type) - static_cast<int>(ButtonClickSFX::Hint1) + 1, 0.0f);
        case ButtonClickSFX::ReceiveDistance: return play(SFXType::mp_get_distance_1);
        case ButtonClickSFX::ReceiveLevelGem: return play(SFXType::ui_get_levelgem_1);
        case ButtonClickSFX::UpgradeLetter: return play(SFXType::gp_levelup_letter_1);
        case ButtonClickSFX::ChestDefault: return play(SFXType::ui_open_defaultchest_1);
        case ButtonClickSFX::ChestBig: return play(SFXType::ui_open_bigchest_1);
        case ButtonClickSFX::ChestTrainPart: return play(SFXType::ui_open_trainpartchest_1);
        case ButtonClickSFX::PlaceLetterOnGrid: return play(SFXType::ui_unselect_defaultbutton_1);
        case ButtonClickSFX::CharacterXP: return play(SFXType::gp_get_characterxp_1);
        case ButtonClickSFX::LevelUpCharacter: return play(SFXType::gp_levelup_character_1);
        case ButtonClickSFX::CustomSFX:
            // A custom sound belongs to one moment; with both there is no telling which, so none plays.
            if (m_SoundTrigger == SoundTrigger::Both) {
                return;
            }
            // Both has returned above, so anything but OnClick here means the release name.
            return play(Enums::Find<SFXType>(m_SoundTrigger == SoundTrigger::OnClick ? m_onClickSFXType
                                                                                    : m_onReleaseSFXType,
                                             SFXType::button_click));
        case ButtonClickSFX::None: return;
    }
}
