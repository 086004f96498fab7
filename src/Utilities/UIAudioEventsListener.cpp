/*
 * Polls the UI selection each frame and plays a sound when it moves to a different object whose
 * tag marks it as a button. The tag's second part picks the sound; an unknown kind plays nothing.
 */
#include "Utilities/UIAudioEventsListener.h"

#include "Utilities/AudioManager.h"

void UIAudioEventsListener::PlayButtonSound(const std::string& kind) {
    if (kind == "reward") {
        AudioManager::PlaySound(SFXType::ui_select_rewardbutton_1);
    } else if (kind == "normal") {
        AudioManager::PlaySound(SFXType::ui_select_defaultbutton_1);
    }
}

void UIAudioEventsListener::Start() { eventSystem = ui::EventSystem::current(); }

void UIAudioEventsListener::Update() {
    if (!eventSystem) {
        return;
    }
    engine::GameObject* selected = eventSystem->currentSelectedGameObject();
    if (selected == nullptr || m_LastSelected == selected) {
        return;
    }
    const std::string& tag = selected->tag();
    const auto separator = tag.find('_');
    // The tag "button_reward_big" splits at 6 and 13, which gives "reward"; without a second
    // underscore the rest of the tag is the kind. A tag with no underscore is silent.
    if (tag.substr(0, separator).find("button") != std::string::npos && separator != std::string::npos) {
        const auto end = tag.find('_', separator + 1);
        PlayButtonSound(tag.substr(separator + 1, end == std::string::npos ? end : end - separator - 1));
    }
    // Set for objects without a button tag too, so going from a button to such an object and back
    // plays the sound again.
    m_LastSelected = selected;
}
