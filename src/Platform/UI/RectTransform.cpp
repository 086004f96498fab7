/*
 * Derives a UI rectangle from its anchors, pivot, size delta and parent rectangle, and stores only
 * the local position for its placement. The setters for anchors, pivot and size go through
 * ChangeGeometry, which restores the anchored position and then passes the change down the tree
 * through ChildrenFollow and ParentRectChanged. The offset, size and inset setters are built on
 * those setters. Nothing is cached: rect() climbs the chain of UI parents on each call.
 */
#include "Platform/UI/RectTransform.h"

namespace ui {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

float AxisValue(Vector2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

void SetAxisValue(Vector2& v, RectTransform::Axis axis, float value) {
    (axis == RectTransform::Axis::Horizontal ? v.x : v.y) = value;
}

Rect RectOf(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, const Rect& parentRect) {
    const Vector2 size{parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

// The reference lies between the two anchors at the pivot's fraction. For a parent from -100 to
// 100, anchors 0 and 1 and a pivot of 0.25, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return {parentRect.x + parentRect.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parentRect.y + parentRect.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect == nullptr ? Rect() : parentRect->rect();
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
    return RectOf(anchorMin_, anchorMax_, pivot_, sizeDelta_, parentRect);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 local = AnchorReference(ParentRect()) + value;
    SetLocalPosition({local.x, local.y, localPosition().z});
}

template <class Change>
void RectTransform::ChangeGeometry(Change&& change) {
    // Both values depend on the fields about to change, so they must be read first. Writing the
    // position back afterwards recomputes the local position against the new anchors and pivot.
    const Rect before = rect();
    const Vector2 position = anchoredPosition();
    change();
    SetAnchoredPosition(position);
    ChildrenFollow(before);
}

void RectTransform::ChildrenFollow(const Rect& before) {
    const Rect after = rect();
    // Ends the descent early: a child whose two anchors coincide keeps its rectangle when the
    // parent resizes, so its own children need no update.
    if (after == before) {
        return;
    }
    for (std::size_t i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->ParentRectChanged(before, after);
        }
    }
}

void RectTransform::ParentRectChanged(const Rect& parentBefore, const Rect& parentAfter) {
    // The parent already has its new geometry, so rect() would give the new rectangle here; the
    // old one has to be computed from the old parent rectangle.
    const Rect before = RectOf(anchorMin_, anchorMax_, pivot_, sizeDelta_, parentBefore);
    // Moving by the difference of the two references leaves the anchored position unchanged
    // without reading it.
    const Vector2 shift = AnchorReference(parentAfter) - AnchorReference(parentBefore);
    const Vector3 local = localPosition();
    SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    ChildrenFollow(before);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeGeometry([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeGeometry([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeGeometry([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeGeometry([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    // Moves the pivot by the share that keeps the opposite corner fixed. On one axis with size
    // delta 100, pivot 0.5 and position 0, raising the minimum offset from -50 to -30 gives size
    // delta 80 and position 10, so the maximum offset stays 10 + 40 = 50.
    const Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    // Stretched across a parent 200 wide, a requested size of 150 needs a size delta of 150 - 200
    // = -50.
    SetAxisValue(delta, axis, size - AxisValue(parentSize, axis) * (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    // With both anchors on the same edge the anchor span is zero, so the size delta set below is
    // the full size on this axis. The other axis keeps its anchors and size.
    SetAxisValue(min, axis, anchor);
    SetAxisValue(max, axis, anchor);
    SetAnchorMin(min);
    SetAnchorMax(max);
    Vector2 delta = sizeDelta_;
    SetAxisValue(delta, axis, size);
    SetSizeDelta(delta);
    Vector2 position = anchoredPosition();
    const float pivotShare = AxisValue(pivot_, axis);
    // The pivot sits inward from the edge, which is negative from the right or top. An inset of
    // 10, size 50 and pivot 0.5 give -10 - 25 = -35 there, and 10 + 25 = 35 from the left or
    // bottom.
    SetAxisValue(position, axis, fromEnd ? -inset - size * (1.0f - pivotShare) : inset + size * pivotShare);
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

}  // namespace ui
