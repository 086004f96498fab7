#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Script.h"
#include "Platform/UI/RaycastTargets.h"

namespace ui {

class RectTransform;

// The root of a UI tree drawn over the screen. A root canvas covers the whole screen: its rectangle is the
// screen size divided by the scale factor and its scale is the scale factor, so its world units are
// screen pixels, which is what touches are measured in. Canvases draw (and take touches) in the order of
// their sorting order, higher on top; a nested canvas sorts with its root unless it overrides sorting.
class Canvas final : public engine::Script {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    float scaleFactor() const { return scaleFactor_; }
    // Ignored while a canvas scaler on the same object decides the factor.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order used for sorting: its own when it is a root or overrides sorting, else its root's.
    int EffectiveSortingOrder() const;
    // A root, or a nested canvas that overrides the sorting: it draws, and takes touches, as a layer of its
    // own, and its tree is left out of the canvas above it.
    bool SortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }

    // Appends every graphic of this canvas's own layer under `screenPoint` that takes touches, in drawing
    // order; `canvasIndex` is this canvas's place among the active canvases. Only for a canvas that sorts on
    // its own.
    void Raycast(engine::Vector2 screenPoint, int canvasIndex, std::vector<RaycastResult>& results);

    // Fits every root canvas to the screen now (the engine does it every frame).
    static void ForceUpdateCanvases();
    // The enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Changes whenever a canvas is enabled or disabled or starts or stops overriding the sorting.
    static std::uint64_t SortingVersion();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FitToScreen();

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    RaycastTargets raycastTargets_;
};

}  // namespace ui
