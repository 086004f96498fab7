#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

class Canvas;
class Graphic;
class RectTransform;

struct RaycastResult {
    engine::GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int canvasIndex = 0;  // later-enabled canvases draw above earlier ones of the same order
    int depth = 0;        // drawing order inside its canvas: later is above
};

// The touch targets of one canvas that sorts on its own (a root, or a nested canvas overriding the sorting):
// the active objects of its tree in drawing order, nested canvases that sort on their own left out, each with
// its first graphic (an object's place in the list is its drawing depth). The list is kept between raycasts and rebuilt when the hierarchy or the set of sorting
// canvases has changed since, so a raycast spends no type tests on the tree.
//
// Poses are never kept: each raycast carries the point down the list, from each object's parent into its
// own space, and the rectangles likewise, so that a moved or resized element is hit where it is now, with
// the very arithmetic of Graphic::Raycast.
class RaycastTargets {
public:
    // Appends every graphic of `canvas`'s tree under `screenPoint` that takes touches, in drawing order.
    void Raycast(const Canvas& canvas, engine::Vector2 screenPoint, int sortingOrder, int canvasIndex,
                 std::vector<RaycastResult>& results);

private:
    struct Node {
        const engine::Transform* transform;
        const RectTransform* rect;  // nullptr for a plain transform
        engine::GameObject* object;
        Graphic* graphic;  // the object's first graphic, or nullptr
        int parent;        // index in the list; -1 for the canvas's own object
    };

    bool IsCurrent() const;
    void Rebuild(const Canvas& canvas);
    void Add(engine::GameObject& object, bool isCanvasRoot, int parent,
             const std::vector<const engine::GameObject*>& sortingRoots);
    // Fills the point and the rectangle of node `index` in its own space from its parent's.
    void Place(std::size_t index, engine::Vector2 screenPoint);

    std::vector<Node> nodes_;
    std::vector<engine::Vector3> localPoints_;
    std::vector<engine::Rect> rects_;
    std::uint64_t structureVersion_ = 0;
    std::uint64_t sortingVersion_ = 0;
    bool built_ = false;
};

}  // namespace ui
