#pragma once

#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

// What the event system knows of one pointer (the primary touch) while it is down.
struct PointerEventData {
    engine::Vector2 position;
    engine::Vector2 pressPosition;
    engine::Vector2 delta;
    int button = 0;
    // The object under the pointer when the event was raised.
    engine::GameObject* pointerCurrentRaycast = nullptr;
    // The object that took the press (a down or click handler), and the one being dragged.
    engine::GameObject* pointerPress = nullptr;
    engine::GameObject* pointerDrag = nullptr;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
};

// Components that take pointer events implement these; the event system calls the nearest one at or above
// the object that the touch hit.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
