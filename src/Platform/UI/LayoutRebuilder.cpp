/*
 * Lays out a subtree at once in two full walks, the horizontal one finished before the vertical
 * one starts, so heights can depend on settled widths. Both visit children before their parent, so
 * a parent's controllers run after those of its content.
 */
#include "Platform/UI/LayoutRebuilder.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace ui {
namespace {

template <class Visit>
void BottomUp(engine::Transform& level, Visit& visit) {
    for (std::size_t i = 0; i < level.childCount(); ++i) {
        BottomUp(*level.GetChild(i), visit);
    }
    visit(*level.gameObject());
}

void RunControllers(engine::GameObject& object, bool horizontal) {
    for (const auto& component : object.components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) {
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    auto horizontal = [](engine::GameObject& object) {
        if (!object.activeInHierarchy()) {
            return;
        }
        // The text is updated before the controllers on the same object run, so they can work from
        // its current content.
        if (auto* label = object.GetComponent<Text>()) {
            label->ForceMeshUpdate();
        }
        RunControllers(object, true);
    };
    auto vertical = [](engine::GameObject& object) {
        // Inactive objects are passed over here too, keeping both walks on the same set.
        if (object.activeInHierarchy()) {
            RunControllers(object, false);
        }
    };
    BottomUp(rect, horizontal);
    BottomUp(rect, vertical);
}

}  // namespace ui
