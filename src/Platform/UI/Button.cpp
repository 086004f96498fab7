#include "Platform/UI/Button.h"

#include <exception>

#include "Platform/Engine/Debug.h"

namespace ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) {
        Press();
    }
}

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return false;
    }
    // As the engine's event system does, a listener's exception is logged and the frame goes on: the press
    // never unwinds through the game loop, and what the game holds stays as it was.
    try {
        onClick_.Invoke();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
    return true;
}

}  // namespace ui
