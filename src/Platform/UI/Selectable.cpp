/*
 * Tracks whether a control is disabled, pressed, selected or normal, and tints its target graphic
 * to match. Pointer events, enabling and interactability changes feed into Refresh, which picks
 * the state and calls DoStateTransition when it changes.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Graphic.h"

namespace ui {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    if (!IsInteractable()) {
        return;
    }
    if (EventSystem* system = EventSystem::current()) {
        // Selecting comes before the refresh, but the pressed state outranks the selected one,
        // which shows only after release.
        system->SetSelectedGameObject(gameObject());
    }
    pressed_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = false;
    Refresh(false);
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    // Dropping the press here keeps a control disabled while held from coming back pressed. The
    // normal tint is applied directly, without consulting interactability.
    pressed_ = false;
    state_ = SelectionState::Normal;
    DoStateTransition(state_, true);
}

void Selectable::Refresh(bool instant) {
    SelectionState next = SelectionState::Normal;
    const EventSystem* system = EventSystem::current();
    // The order is the priority: a control that is pressed and then made non-interactable shows as
    // disabled.
    if (!IsInteractable()) {
        next = SelectionState::Disabled;
    } else if (pressed_) {
        next = SelectionState::Pressed;
    } else if (system != nullptr && system->currentSelectedGameObject() == gameObject()) {
        next = SelectionState::Selected;
    }
    // An instant refresh applies the tint even for an unchanged state, so enabling a control whose
    // state is already normal still colours its graphic.
    if (next != state_ || instant) {
        state_ = next;
        DoStateTransition(state_, instant);
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    (void)instant;
    Graphic* graphic = targetGraphic_.Get();
    if (transition_ != Transition::ColorTint || graphic == nullptr) {
        return;
    }
    const engine::Color tint = [&] {
        switch (state) {
            case SelectionState::Highlighted:
                return colors_.highlightedColor;
            case SelectionState::Pressed:
                return colors_.pressedColor;
            case SelectionState::Selected:
                return colors_.selectedColor;
            case SelectionState::Disabled:
                return colors_.disabledColor;
            case SelectionState::Normal:
                break;
        }
        return colors_.normalColor;
    }();
    graphic->SetTint(tint * colors_.colorMultiplier);
}

}  // namespace ui
