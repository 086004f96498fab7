#include "Platform/UI/Button.h"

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
    onClick_.Invoke();
    return true;
}

}  // namespace ui
