/*
 * Drives the UI as a player would and looks objects up. Taps and cover checks go through the
 * current event system, so they follow the same raycast and handler search as real input.
 */
#include "Platform/UI/Interaction.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
namespace {

EventSystem& TheEventSystem() {
    if (EventSystem* system = EventSystem::current()) {
        return *system;
    }
    return *engine::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

}  // namespace

bool Click(Button& button) { return button.Press(); }

engine::GameObject* TapAt(engine::Vector2 screenPoint) {
    EventSystem& system = TheEventSystem();
    system.PointerDown(screenPoint);
    // Read between the two steps, because the release clears the press target.
    engine::GameObject* pressed = system.pressTarget();
    system.PointerUp(screenPoint);
    return pressed;
}

engine::Vector2 ScreenCenterOf(const engine::GameObject& object) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(object.transform())) {
        return engine::Vector2(rect->TransformPoint(engine::Vector3(rect->rect().center())));
    }
    return engine::Vector2(object.transform()->position());
}

bool IsClickable(const Selectable& control) {
    if (!control.IsActive() || !control.IsInteractable()) {
        return false;
    }
    EventSystem& system = TheEventSystem();
    engine::GameObject* owner = nullptr;
    // The owner stays null when nothing is hit, and is another object when something else takes
    // the press there; both make the control not clickable.
    FindHandler<PointerDownHandler>(system.RaycastTop(ScreenCenterOf(*control.gameObject())), &owner);
    return owner == control.gameObject();
}

engine::GameObject* FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash the whole path is the root name. "Canvas/Panel/Ok" splits into the root
    // "Canvas" and "Panel/Ok" below it.
    const std::string_view rootName = path.substr(0, slash);
    for (engine::GameObject* object : engine::Object::FindObjectsOfType<engine::GameObject>(true)) {
        if (object->ParentObject() != nullptr || object->name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object;
        }
        // A root that lacks the rest of the path does not end the search, since another root may
        // share its name.
        if (engine::Transform* found = object->transform()->Find(path.substr(slash + 1))) {
            return found->gameObject();
        }
    }
    return nullptr;
}

}  // namespace ui
