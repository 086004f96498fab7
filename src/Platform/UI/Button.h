#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

// A control that raises `onClick` when a touch that started on it ends on it, while it is active and
// interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    // The click itself: raised only while active and interactable; returns whether it was.
    bool Press();

private:
    UIEvent<> onClick_;
};

}  // namespace ui
