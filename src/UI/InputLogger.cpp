/*
 * Keeps one ordered list of open area names, shared by the static calls and by the component's
 * per-frame press check, and writes log lines from it.
 */
#include "UI/InputLogger.h"

#include <algorithm>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/EventSystem.h"

namespace {

std::vector<std::string>& Areas() {
    // The local type makes this instantiation of Fresh distinct from others that hold the same
    // vector type.
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string>, Tag>();
}

}  // namespace

void InputLogger::OpenArea(const std::string& name, bool /*unused*/, bool purgeRest) {
    std::vector<std::string>& areas = Areas();
    if (purgeRest) {
        areas.clear();
    }
    // Erasing first keeps a name in the list once and moves a reopened area to the end: with a, b
    // open, opening a again gives b, a.
    std::erase(areas, name);
    areas.push_back(name);
    engine::Debug::Log("input area opened: " + name);
}

void InputLogger::CloseArea(const std::vector<std::string>& names) {
    std::vector<std::string>& areas = Areas();
    for (const std::string& name : names) {
        // A name that is not open is passed over without a log line.
        if (std::erase(areas, name) > 0) {
            engine::Debug::Log("input area closed: " + name);
        }
    }
}

const std::vector<std::string>& InputLogger::OpenAreas() { return Areas(); }

void InputLogger::LateUpdate() {
    if (!engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    const std::vector<std::string>& areas = Areas();
    const std::string area = areas.empty() ? "no area" : areas.back();
    const ui::EventSystem* events = ui::EventSystem::current();
    const engine::GameObject* target = events != nullptr ? events->pressTarget() : nullptr;
    engine::Debug::Log("press in " + area + ": " +
                       (target != nullptr ? "taken by " + target->name() : std::string("no UI element took it")));
}
