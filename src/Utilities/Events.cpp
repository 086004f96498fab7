/*
 * Falls back to an object search only when no system is current.
 */
#include "Utilities/Events.h"

ui::EventSystem* Events::FindCurrentSystem() {
    if (ui::EventSystem* current = ui::EventSystem::current()) {
        return current;
    }
    return engine::Object::FindObjectOfType<ui::EventSystem>(true);
}
