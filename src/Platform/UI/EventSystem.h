#pragma once

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/RaycastTargets.h"

namespace ui {

// Turns the pointer into UI events. Each frame it reads the primary pointer from `engine::Input`; a press
// goes to the nearest down (or click) handler at or above the top-most graphic under the pointer, a release
// raises up on it and a click when the release is over the same handler, and a move beyond the drag
// threshold starts a drag of the nearest drag handler. It also keeps the selected object.
//
// A frame without pointer changes costs a few reads and allocates nothing.
class EventSystem final : public engine::Script {
public:
    // The enabled event system, or nullptr.
    static EventSystem* current();

    engine::GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(engine::GameObject* selected);
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Every graphic under `screenPoint` that takes touches, top-most first. The list is reused by the next
    // raycast.
    const std::vector<RaycastResult>& RaycastAll(engine::Vector2 screenPoint);
    // The object of the top-most graphic under the point, or nullptr.
    engine::GameObject* RaycastTop(engine::Vector2 screenPoint);
    bool IsPointerOverGameObject();

    // The pointer steps, also for tests that drive the pointer directly.
    void PointerDown(engine::Vector2 screenPoint);
    void PointerMove(engine::Vector2 screenPoint);
    void PointerUp(engine::Vector2 screenPoint);
    bool pointerDown() const { return pressed_; }
    // The object that took the current press, or nullptr.
    engine::GameObject* pressTarget() const { return press_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData& Event();

    std::vector<RaycastResult> results_;
    PointerEventData pointer_;
    engine::Ref<engine::GameObject> press_;
    engine::Ref<engine::GameObject> drag_;
    engine::Ref<engine::GameObject> selected_;
    engine::Vector2 lastPosition_;
    int pixelDragThreshold_ = 10;
    bool pressed_ = false;
};

// The nearest enabled component implementing `Handler` at or above `object`, or nullptr.
template <class Handler>
Handler* FindHandler(engine::GameObject* object, engine::GameObject** owner = nullptr) {
    for (; object != nullptr; object = object->ParentObject()) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
            if (handler != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
                if (owner != nullptr) {
                    *owner = object;
                }
                return handler;
            }
        }
    }
    return nullptr;
}

}  // namespace ui
