/*
 * Turns taps, traces, swipes and the back key into engine input spread over several frames. A
 * press goes down at once and is remembered; BeforeFrame, run once a frame, then feeds the queued
 * points and finally lifts it. Callers wait for ready() before starting another press.
 */
#include "PointerDriver.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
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
    // The first point is already pressed, so only the rest are queued; a single point is just a
    // tap.
    dragsLeft_.assign(screenPoints.begin() + 1, screenPoints.end());
}

bool PointerDriver::Swipe(std::string_view direction) {
    if (direction != "left" && direction != "right") {
        return false;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float y = static_cast<float>(engine::Screen::height()) / 2.0F;
    // From a fifth of the screen in to a fifth from the other side: far enough to move a page, not so near the
    // edge that the safe area's margins take it.
    const float from = direction == "left" ? width * 0.8F : width * 0.2F;
    const float to = direction == "left" ? width * 0.2F : width * 0.8F;
    std::vector<engine::Vector2> points;
    for (int i = 0; i < kSwipeFrames; ++i) {
        // Dividing by one less than the count makes the last point land exactly on `to`: on a
        // screen 1000 wide, a left swipe runs from 800 to 200 in 11 steps of about 54.5.
        const float t = static_cast<float>(i) / static_cast<float>(kSwipeFrames - 1);
        points.push_back({from + (to - from) * t, y});
    }
    Trace(points);
    return true;
}

void PointerDriver::Back() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    backHeld_ = true;
}

void PointerDriver::BeforeFrame() {
    // A queued point takes the whole frame, so the lift waits until the queue is empty: three
    // points give a press, two moves, then the lift.
    if (touchHeld_ && !dragsLeft_.empty()) {
        engine::Input::SetMousePosition(dragsLeft_.front());
        dragsLeft_.pop_front();
        liftedThisFrame_ = false;
        return;
    }
    // Must be read before the flags are cleared below, or ready() would allow a press in the frame
    // of the lift.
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
