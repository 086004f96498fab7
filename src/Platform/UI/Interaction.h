#pragma once

#include <string_view>

#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class Button;
class Selectable;

// What a player's finger does, for tests and scripted sessions.

// Presses a button the way a click does: only while it is active and interactable. Returns whether the
// click went through.
bool Click(Button& button);
// A touch down and up at a screen point through the event system (one is created when there is none).
// Returns the object that took the press, or nullptr when the touch hit nothing that takes one.
engine::GameObject* TapAt(engine::Vector2 screenPoint);
// The centre of a UI element's rectangle in screen pixels.
engine::Vector2 ScreenCenterOf(const engine::GameObject& object);
// Active, interactable, and the top-most touch target at its centre leads to it (not covered).
bool IsClickable(const Selectable& control);
// The object at a slash-separated path from a scene root ("Canvas/Panel/Ok"), searching the loaded scenes
// (the persistent one included) in load order. Inactive objects are found too.
engine::GameObject* FindByPath(std::string_view path);

}  // namespace ui
