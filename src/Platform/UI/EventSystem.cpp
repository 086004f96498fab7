/*
 * Polls the mouse in Update and turns its changes into down, move and up steps, which can also be
 * called directly. A down step walks up from the top-most hit to find two targets, the object that
 * takes the press and the one that may be dragged. Later moves and the release work from these two
 * records, not from what lies under the pointer, until the release clears them. Event() copies
 * both into the shared event data before each handler call, so handlers see the current targets.
 */
#include "Platform/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Canvas.h"

namespace ui {
namespace {

// The local Tag type gives this slot a key of its own, and returning a reference lets OnEnable and
// OnDisable assign to it.
EventSystem*& Current() {
    struct Tag;
    return engine::StaticState::Fresh<EventSystem*, Tag>();
}

// Front-most first: sorting order decides, then canvas index, then depth, so order 1 at depth 2
// comes before order 0 at depth 9. Equal hits must compare false, as std::sort requires.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.canvasIndex != b.canvasIndex) {
        return a.canvasIndex > b.canvasIndex;
    }
    return a.depth > b.depth;
}

}  // namespace

EventSystem* EventSystem::current() { return Current(); }

void EventSystem::OnEnable() { Current() = this; }

void EventSystem::OnDisable() {
    // When another system was enabled later, it holds the slot, and disabling this one must not
    // remove it.
    if (Current() == this) {
        Current() = nullptr;
    }
}

void EventSystem::SetSelectedGameObject(engine::GameObject* selected) { selected_ = selected; }

const std::vector<RaycastResult>& EventSystem::RaycastAll(engine::Vector2 screenPoint) {
    results_.clear();
    const std::vector<Canvas*>& canvases = Canvas::ActiveCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (canvases[i]->SortsOnItsOwn()) {
            canvases[i]->Raycast(screenPoint, static_cast<int>(i), results_);
        }
    }
    // Hits of all the canvases are sorted together, because a hit on a later canvas can lie behind
    // one found earlier.
    std::sort(results_.begin(), results_.end(), Above);
    return results_;
}

engine::GameObject* EventSystem::RaycastTop(engine::Vector2 screenPoint) {
    const std::vector<RaycastResult>& results = RaycastAll(screenPoint);
    return results.empty() ? nullptr : results.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() {
    return RaycastTop(engine::Vector2(engine::Input::mousePosition())) != nullptr;
}

PointerEventData& EventSystem::Event() {
    pointer_.pointerPress = press_.Get();
    pointer_.pointerDrag = drag_.Get();
    return pointer_;
}

namespace {

// Every enabled component of `owner` that takes the event gets it, as the engine's own event system does: a
// button and the click feedback beside it both see the press.
template <class Handler, class Call>
void ExecuteOnAll(engine::GameObject* owner, Call call) {
    if (owner == nullptr) {
        return;
    }
    // The handlers are gathered before the first call, so one that adds a component does not
    // disturb the walk over components().
    std::vector<Handler*> handlers;
    for (const auto& component : owner->components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (handler != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
            handlers.push_back(handler);
        }
    }
    for (Handler* handler : handlers) {
        call(*handler);
    }
}

}  // namespace

void EventSystem::PointerDown(engine::Vector2 screenPoint) {
    pointer_ = PointerEventData{};
    pointer_.position = screenPoint;
    pointer_.pressPosition = screenPoint;
    pointer_.pointerCurrentRaycast = RaycastTop(screenPoint);
    pressed_ = true;
    lastPosition_ = screenPoint;

    engine::GameObject* pressed = nullptr;
    auto* down = FindHandler<PointerDownHandler>(pointer_.pointerCurrentRaycast, &pressed);
    // The click search runs only for its owner: the object becomes the press target, but no down
    // event is raised on it. A down handler higher up still wins over a nearer click handler.
    if (down == nullptr) {
        FindHandler<PointerClickHandler>(pointer_.pointerCurrentRaycast, &pressed);
    }
    if (pressed != selected_.Get()) {
        selected_ = nullptr;  // a press elsewhere deselects; a control selects itself as it takes the press
    }
    // Set before the handlers run, because Event() reads it to fill pointerPress.
    press_ = pressed;
    pointer_.eligibleForClick = true;
    if (down != nullptr) {
        ExecuteOnAll<PointerDownHandler>(pressed,
                                         [this](PointerDownHandler& handler) { handler.OnPointerDown(Event()); });
    }
    engine::GameObject* dragged = nullptr;
    // Searched from the hit object, not from the press target, so a button inside a draggable
    // panel yields the button as press and the panel as drag.
    FindHandler<DragHandler>(pointer_.pointerCurrentRaycast, &dragged);
    drag_ = dragged;
}

void EventSystem::PointerMove(engine::Vector2 screenPoint) {
    if (!pressed_) {
        return;
    }
    pointer_.delta = screenPoint - lastPosition_;
    pointer_.position = screenPoint;
    lastPosition_ = screenPoint;
    engine::GameObject* dragged = drag_.Get();
    if (dragged == nullptr) {
        return;
    }
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Distance is measured from the press position, so slow movement adds up over frames.
    // Comparing squares avoids a root: with a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag, (6, 7) gives 85 and does not.
    if (!pointer_.dragging && (screenPoint - pointer_.pressPosition).sqrMagnitude() >= threshold * threshold) {
        pointer_.dragging = true;
        if (auto* begin = FindHandler<BeginDragHandler>(dragged)) {
            begin->OnBeginDrag(Event());
        }
        // A drag taken by another object ends the press early: its up event is raised now and the
        // release brings neither up nor click. When one object takes both, the press stays and a
        // click can still follow.
        if (press_.Get() != dragged) {
            engine::GameObject* upOwner = nullptr;
            if (FindHandler<PointerUpHandler>(press_.Get(), &upOwner) != nullptr) {
                ExecuteOnAll<PointerUpHandler>(upOwner,
                                               [this](PointerUpHandler& handler) { handler.OnPointerUp(Event()); });
            }
            pointer_.eligibleForClick = false;
            press_ = nullptr;
        }
    }
    if (pointer_.dragging) {
        if (auto* drag = FindHandler<DragHandler>(dragged)) {
            drag->OnDrag(Event());
        }
    }
}

void EventSystem::PointerUp(engine::Vector2 screenPoint) {
    if (!pressed_) {
        return;
    }
    // The last movement is handled first, so a jump straight to the release point can still start
    // a drag and cancel the click before the click is judged.
    PointerMove(screenPoint);
    pointer_.pointerCurrentRaycast = RaycastTop(screenPoint);
    if (engine::GameObject* pressed = press_.Get()) {
        engine::GameObject* upOwner = nullptr;
        if (FindHandler<PointerUpHandler>(pressed, &upOwner) != nullptr) {
            ExecuteOnAll<PointerUpHandler>(upOwner,
                                           [this](PointerUpHandler& handler) { handler.OnPointerUp(Event()); });
        }
        engine::GameObject* clickedOwner = nullptr;
        auto* click = FindHandler<PointerClickHandler>(pointer_.pointerCurrentRaycast, &clickedOwner);
        // press_ is read again because up handlers have run since. The click owner must be the
        // very object that took the press, so a press taken by a child does not click its parent.
        if (click != nullptr && clickedOwner == press_.Get() && pointer_.eligibleForClick) {
            pointer_.clickCount = 1;
            click->OnPointerClick(Event());
        }
    }
    if (pointer_.dragging) {
        if (auto* end = FindHandler<EndDragHandler>(drag_.Get())) {
            end->OnEndDrag(Event());
        }
    }
    press_ = nullptr;
    drag_ = nullptr;
    pressed_ = false;
    pointer_.dragging = false;
}

void EventSystem::Update() {
    const engine::Vector2 position(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(0)) {
        PointerDown(position);
    } else if (pressed_ && !(position == lastPosition_)) {
        PointerMove(position);
    }
    // Tested apart from the press, so a press and release within one frame still give a full tap.
    if (engine::Input::GetMouseButtonUp(0)) {
        PointerUp(position);
    }
}

}  // namespace ui
