/*
 * Flattens one canvas's tree into a list with parents ahead of their children, and hit-tests a
 * screen point against it in a single forward pass. Raycast rebuilds the list when either version
 * counter has moved, then places each node from its parent's freshly computed point and rectangle.
 * The node, point and rectangle arrays share one index, so Rebuild sizes them together.
 */
#include "Platform/UI/RaycastTargets.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace ui {

bool RaycastTargets::IsCurrent() const {
    return built_ && structureVersion_ == engine::GameObject::StructureVersion() &&
           sortingVersion_ == Canvas::SortingVersion();
}

void RaycastTargets::Rebuild(const Canvas& canvas) {
    std::vector<const engine::GameObject*> sortingRoots;
    for (const Canvas* active : Canvas::ActiveCanvases()) {
        if (active->SortsOnItsOwn()) {
            sortingRoots.push_back(active->gameObject());
        }
    }
    nodes_.clear();
    Add(*canvas.gameObject(), true, -1, sortingRoots);
    localPoints_.resize(nodes_.size());
    rects_.resize(nodes_.size());
    structureVersion_ = engine::GameObject::StructureVersion();
    sortingVersion_ = Canvas::SortingVersion();
    built_ = true;
}

void RaycastTargets::Add(engine::GameObject& object, bool isCanvasRoot, int parent,
                         const std::vector<const engine::GameObject*>& sortingRoots) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The starting canvas can itself be among the sorting roots; without the flag its whole tree
    // would be dropped here.
    if (!isCanvasRoot && std::find(sortingRoots.begin(), sortingRoots.end(), &object) != sortingRoots.end()) {
        return;  // it sorts, and is hit, on its own
    }
    // Taken before the push, so the children record this object's slot. A root with children A and
    // B, where A has a child C, gives root 0, A 1, C 2, B 3, and B's parent is 0.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({object.transform(), dynamic_cast<const RectTransform*>(object.transform()), &object,
                      object.GetComponent<Graphic>(), parent});
    const std::size_t count = object.ChildObjectCount();
    for (std::size_t i = 0; i < count; ++i) {
        Add(*object.ChildObject(i), false, index, sortingRoots);
    }
}

void RaycastTargets::Place(std::size_t index, engine::Vector2 screenPoint) {
    const Node& node = nodes_[index];
    if (node.parent < 0) {
        localPoints_[index] = node.transform->InverseTransformPoint(engine::Vector3(screenPoint));
        rects_[index] = node.rect != nullptr ? node.rect->rect() : engine::Rect();
    } else {
        const auto parent = static_cast<std::size_t>(node.parent);
        localPoints_[index] = node.transform->ParentToLocal(localPoints_[parent]);
        // A plain transform's rectangle stays empty, which is the span its UI children see.
        rects_[index] = node.rect != nullptr ? node.rect->RectIn(rects_[parent]) : engine::Rect();
    }
    // Scaled to nothing, the object and everything under it cover no point: no point maps into them.
    const engine::Vector3 scale = node.transform->localScale();
    // Only the object's own scale needs testing: a NaN point stays NaN through the arithmetic of
    // every descendant, and ordered comparisons with NaN are false.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        const float nowhere = std::numeric_limits<float>::quiet_NaN();
        localPoints_[index] = engine::Vector3(nowhere, nowhere, nowhere);
    }
}

void RaycastTargets::Raycast(const Canvas& canvas, engine::Vector2 screenPoint, int sortingOrder, int canvasIndex,
                             std::vector<RaycastResult>& results) {
    if (!IsCurrent()) {
        Rebuild(canvas);
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // Must run even for nodes skipped below, since their children read this slot for their own
        // placement.
        Place(i, screenPoint);
        const Node& node = nodes_[i];
        Graphic* graphic = node.graphic;
        if (graphic == nullptr || node.rect == nullptr || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) {
            continue;
        }
        if (rects_[i].Contains(engine::Vector2(localPoints_[i])) && graphic->RaycastFiltersLetThrough(screenPoint)) {
            // Skipped nodes still use up a depth, so the first node has depth 1 and gaps are
            // normal.
            results.push_back({node.object, graphic, sortingOrder, canvasIndex, static_cast<int>(i) + 1});
        }
    }
}

}  // namespace ui
