#pragma once

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventSystem.h"

// Plays the button sound when the UI selection moves to a button tagged "button_reward" or
// "button_normal" (any first part holding "button" counts).
class UIAudioEventsListener : public engine::Script {
public:
    static void PlayButtonSound(const std::string& kind);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<ui::EventSystem> eventSystem;
    engine::Ref<engine::GameObject> m_LastSelected;
};
