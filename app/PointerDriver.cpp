#include "PointerDriver.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/EventSystem.h"

void PointerDriver::EnsureEventSystem() {
    if (ui::EventSystem::current() != nullptr) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("EventSystem");
    object->AddComponent<ui::EventSystem>();
    engine::Object::DontDestroyOnLoad(object);
}

void PointerDriver::Tap(engine::Vector2 screenPoint) {
    engine::Input::SetMousePosition(screenPoint);
    engine::Input::PressMouseButton(0);
    touchHeld_ = true;
}

void PointerDriver::Back() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    backHeld_ = true;
}

void PointerDriver::BeforeFrame() {
    liftedThisFrame_ = touchHeld_ || backHeld_;
    if (touchHeld_) {
        engine::Input::ReleaseMouseButton(0);
        touchHeld_ = false;
    }
    if (backHeld_) {
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        backHeld_ = false;
    }
}
