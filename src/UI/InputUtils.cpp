/*
 * Raycasts at the mouse position and looks through the hits for an object on the UI layer; with no
 * current event system the answer is false.
 */
#include "UI/InputUtils.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/EventSystem.h"

bool InputUtils::IsPointerOverUIElement() {
    ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    const engine::Vector2 pointer(engine::Input::mousePosition());
    for (const ui::RaycastResult& hit : events->RaycastAll(pointer)) {
        if (hit.gameObject != nullptr && hit.gameObject->layer() == kUILayer) {
            return true;
        }
    }
    return false;
}
