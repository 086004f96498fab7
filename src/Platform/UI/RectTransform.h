#pragma once

#include <array>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Transform.h"

namespace ui {

// The transform of a UI element: a rectangle placed by anchors (fractions of the parent rectangle), a pivot
// (a fraction of its own rectangle), an anchored position (the pivot's offset from the anchors' reference
// point) and a size delta (its size beyond the anchors' span).
//
// The local position stays the single truth for where the pivot sits, as for every transform; the anchored
// position is read from it. When this rectangle changes size or pivot, its UI children move with their
// anchors (their anchored positions stay), so stretched and corner-anchored children follow the parent.
// A rectangle whose parent is not a UI rectangle (or that has none) has a parent span of zero.
class RectTransform : public engine::Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    engine::Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(engine::Vector2 value);
    engine::Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(engine::Vector2 value);
    engine::Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the new pivot point.
    void SetPivot(engine::Vector2 value);
    engine::Vector2 anchoredPosition() const;
    void SetAnchoredPosition(engine::Vector2 value);
    engine::Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(engine::Vector2 value);
    // The lower-left and upper-right corners' distances from their anchors.
    engine::Vector2 offsetMin() const;
    void SetOffsetMin(engine::Vector2 value);
    engine::Vector2 offsetMax() const;
    void SetOffsetMax(engine::Vector2 value);

    // The rectangle in local space, relative to the pivot.
    engine::Rect rect() const;
    // The rectangle this one would have under a parent rectangle `parentRect`: rect() is RectIn(ParentRect()).
    engine::Rect RectIn(const engine::Rect& parentRect) const;
    // Sets the size along one axis without moving the anchors (the size delta takes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one parent edge, `inset` from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<engine::Vector3, 4> GetWorldCorners() const;
    std::array<engine::Vector3, 4> GetLocalCorners() const;

    // The parent's rectangle when the parent is a UI rectangle, else an empty one.
    engine::Rect ParentRect() const;

private:
    // Where the anchors put the pivot in the parent's space when the anchored position is zero.
    engine::Vector2 AnchorReference(const engine::Rect& parentRect) const;
    // Called on each UI child after this rectangle changed from `before`.
    void ParentRectChanged(const engine::Rect& before, const engine::Rect& after);
    // Runs a change of this rectangle's geometry, then lets the children follow.
    template <class Change>
    void ChangeGeometry(Change&& change);
    void ChildrenFollow(const engine::Rect& before);

    engine::Vector2 anchorMin_{0.5f, 0.5f};
    engine::Vector2 anchorMax_{0.5f, 0.5f};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace ui
