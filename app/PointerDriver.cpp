#include "PointerDriver.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/EventSystem.h"
#include "UI/InputLogger.h"

void PointerDriver::EnsureEventSystem() {
    if (ui::EventSystem::current() != nullptr) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("EventSystem");
    object->AddComponent<ui::EventSystem>();
    object->AddComponent<InputLogger>();
    engine::Object::DontDestroyOnLoad(object);
}

void PointerDriver::Tap(engine::Vector2 screenPoint) {
    engine::Input::SetMousePosition(screenPoint);
    engine::Input::PressMouseButton(0);
    touchHeld_ = true;
}

void PointerDriver::Trace(const std::vector<engine::Vector2>& screenPoints) {
    if (screenPoints.empty()) {
        return;
    }
    Tap(screenPoints.front());
    dragsLeft_.assign(screenPoints.begin() + 1, screenPoints.end());
}

void PointerDriver::Back() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    backHeld_ = true;
}

void PointerDriver::BeforeFrame() {
    if (touchHeld_ && !dragsLeft_.empty()) {
        engine::Input::SetMousePosition(dragsLeft_.front());
        dragsLeft_.pop_front();
        liftedThisFrame_ = false;
        return;
    }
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
