/*
 * Moves a content rectangle within a view by dragging, gliding or setting a normalised position.
 * Drag events move the content directly and LateUpdate then measures the velocity; once the drag
 * has ended, LateUpdate glides with that velocity and pulls the content back to the view's edges.
 * Bounds are compared in the view's local space, and movement goes through MoveContentTo, which
 * enforces the locked axes. Apart from LateUpdate and the drag handlers, the code that reads the
 * content expects it to be set.
 */
#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Time.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
namespace {

float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport_.Get()) {
        return view;
    }
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Extent ScrollRect::ViewBounds() const {
    const engine::Rect r = ViewRect()->rect();
    return {r.min(), r.max()};
}

ScrollRect::Extent ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform& content = *content_;
    // Starts inverted so that the first corner replaces both ends. Taking all four corners through
    // world space accounts for the content's own scale and rotation.
    Extent bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const engine::Vector3& corner : content.GetWorldCorners()) {
        const engine::Vector2 local(view->InverseTransformPoint(corner));
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const engine::Vector2 excess = ViewBounds().size() - bounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0.0f) {
            // For a view 100 high and content 60 high with pivot 1, the excess of 40 goes wholly
            // below the content; with pivot 0.5 each side gets 20.
            At(bounds.min, axis) -= At(excess, axis) * At(content.pivot(), axis);
            At(bounds.max, axis) += At(excess, axis) * (1.0f - At(content.pivot(), axis));
        }
    }
    return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Extent view = ViewBounds();
    const Extent content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // Nothing is hidden, so a ratio would divide by zero or change sign; the side the content
    // sticks out of decides instead.
    if (hidden <= 0.0f) {
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    }
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    const Extent view = ViewBounds();
    const Extent content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // With the view starting at 0, a view size of 100 and a content size of 300, a value of 0.25
    // puts the content's lower end at 0 - 0.25 * 200 = -50. The value is not limited to 0 to 1.
    const float contentMin = At(view.min, axis) - value * hidden;
    engine::Vector2 position = ContentPosition();
    const float shift = contentMin - At(content.min, axis);
    // A shift this small counts as already in place and leaves the velocity alone.
    if (std::abs(shift) > 0.01f) {
        At(position, axis) += shift;
        MoveContentTo(position);
        At(velocity_, axis) = 0.0f;
    }
}

engine::Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

engine::Vector2 ScrollRect::ContentPosition() const { return engine::Vector2(content_->localPosition()); }

void ScrollRect::MoveContentTo(engine::Vector2 position) {
    if (!horizontal_) {
        position.x = ContentPosition().x;
    }
    if (!vertical_) {
        position.y = ContentPosition().y;
    }
    content_->SetLocalPosition({position.x, position.y, content_->localPosition().z});
}

engine::Vector2 ScrollRect::CalculateOffset(engine::Vector2 delta) const {
    engine::Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Extent view = ViewBounds();
    Extent content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        const float minOffset = view.min.x - content.min.x;
        const float maxOffset = view.max.x - content.max.x;
        // A gap at the low end gives a negative offset, one at the high end a positive offset. For
        // a view from 0 to 100 and content from 10 to 210, the offset is -10, which closes the
        // gap. ContentBounds makes the content at least as large as the view, so apart from
        // rounding only one end can have a gap.
        offset.x = minOffset < -0.001f ? minOffset : (maxOffset > 0.001f ? maxOffset : 0.0f);
    }
    if (vertical_) {
        const float minOffset = view.min.y - content.min.y;
        const float maxOffset = view.max.y - content.max.y;
        offset.y = maxOffset > 0.001f ? maxOffset : (minOffset < -0.001f ? minOffset : 0.0f);
    }
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !isActiveAndEnabled() || !content_) {
        return;
    }
    dragging_ = true;
    velocity_ = engine::Vector2::zero();
    // The pointer is kept in the view's space, which does not move with the content. OnDrag adds
    // the whole displacement since this point to the starting position, so clamped moves do not
    // build up an error.
    dragStartPointer_ = engine::Vector2(ViewRect()->InverseTransformPoint(engine::Vector3(eventData.position)));
    dragStartContent_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content_) {
        return;
    }
    const engine::Vector2 pointer(ViewRect()->InverseTransformPoint(engine::Vector3(eventData.position)));
    const engine::Vector2 position = dragStartContent_ + (pointer - dragStartPointer_);
    const engine::Vector2 offset = CalculateOffset(position - ContentPosition());
    // Only clamped areas stop at the edge during the drag; elastic ones may pass it and are
    // brought back by LateUpdate after release.
    MoveContentTo(position + (movementType_ == MovementType::Clamped ? offset : engine::Vector2::zero()));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    (void)eventData;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content_) {
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    const engine::Vector2 position = ContentPosition();
    if (!dragging_ && dt > 0.0f) {
        engine::Vector2 next = position;
        if (inertia_) {
            next += velocity_ * dt;
            // Raising the rate to the elapsed time makes the decay independent of the frame rate:
            // at 0.135, one second leaves 13.5% of the speed, whether taken in one step or in
            // many.
            velocity_ *= std::pow(decelerationRate_, dt);
            // Exponential decay alone would not reach zero, so a speed under one unit per second
            // is cut off.
            if (std::abs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
            if (std::abs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
        } else {
            velocity_ = engine::Vector2::zero();
        }
        const engine::Vector2 offset = CalculateOffset(next - position);
        // Reaching an edge ends the glide on that axis only; the other axis keeps moving.
        if (offset.x != 0.0f) velocity_.x = 0.0f;
        if (offset.y != 0.0f) velocity_.y = 0.0f;
        if (!(next + offset == position)) {
            MoveContentTo(next + offset);
        }
    }
    if (dragging_ && inertia_ && hasPrevious_ && dt > 0.0f) {
        const engine::Vector2 measured = (position - previousPosition_) / dt;
        // Blends towards the speed measured since the last run, by 0.2 for a 0.02 second frame.
        // Holding the pointer still before release therefore bleeds the velocity off.
        velocity_ = engine::Vector2::Lerp(velocity_, measured, dt * 10.0f);
    }
    const engine::Vector2 now = ContentPosition();
    // Comparing with the previous run reports drags, glides and direct changes alike, at most once
    // per frame. The first run only records the position. Since the stored value was read before
    // the handlers run, content moved by a handler is reported on the next run.
    if (hasPrevious_ && !(now == previousPosition_)) {
        onValueChanged_.Invoke(normalizedPosition());
    }
    previousPosition_ = now;
    hasPrevious_ = true;
}

}  // namespace ui
