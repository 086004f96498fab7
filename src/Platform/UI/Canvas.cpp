/*
 * Keeps the list of enabled canvases, works out which one sorts for which, and fits root canvases
 * to the screen. Enabling and disabling edit the list and raise a version counter, which callers
 * can compare to notice a change. The fit is redone on enabling, on a new scale factor and in
 * every `LateUpdate`, so a changed screen size is picked up without an event.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
namespace {

std::vector<Canvas*>& Registry() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<Canvas*>, Tag>();
}

std::uint64_t sortingVersion = 0;

}  // namespace

// Zero, negative and NaN factors keep the previous value, because the fit divides by it.
void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor > 0.0f ? factor : scaleFactor_;
    FitToScreen();
}

// The walk goes on past the first canvas found, so the last match, the topmost one, wins; a canvas
// with none above it returns itself.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const engine::Transform* level = transform()->parent(); level != nullptr; level = level->parent()) {
        if (Canvas* above = level->gameObject()->GetComponent<Canvas>()) {
            root = above;
        }
    }
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// A nested canvas of order 5 under a root of order 2 yields 2, or 5 once it overrides sorting.
int Canvas::EffectiveSortingOrder() const {
    return isRootCanvas() || overrideSorting_ ? sortingOrder_ : rootCanvas()->sortingOrder_;
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

std::uint64_t Canvas::SortingVersion() { return sortingVersion; }

void Canvas::SetOverrideSorting(bool value) {
    // Setting the same value again leaves the version alone, so nobody comparing versions sees a
    // change that did not happen.
    if (overrideSorting_ != value) {
        overrideSorting_ = value;
        ++sortingVersion;
    }
}

void Canvas::Raycast(engine::Vector2 screenPoint, int canvasIndex, std::vector<RaycastResult>& results) {
    raycastTargets_.Raycast(*this, screenPoint, EffectiveSortingOrder(), canvasIndex, results);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Registry()) {
        canvas->FitToScreen();
    }
}

void Canvas::Awake() {
    gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    ++sortingVersion;
    FitToScreen();
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    ++sortingVersion;
}

void Canvas::LateUpdate() { FitToScreen(); }

void Canvas::FitToScreen() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr || !isRootCanvas()) {
        return;
    }
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // An enabled scaler overwrites the stored factor, so `scaleFactor()` reports the factor in
    // use.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
        scaleFactor_ = scaler->ScaleFactorFor(screen);
    }
    // With both anchors on one point the size delta is the whole size. A 1600x1200 screen at
    // factor 2 gives a size of 800x600, scaled by 2 and centred at (800, 600).
    rect->SetAnchorMin(engine::Vector2::zero());
    rect->SetAnchorMax(engine::Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scaleFactor_);
    rect->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    rect->SetLocalRotation(engine::Quaternion::identity());
    rect->SetLocalPosition(engine::Vector3(screen * 0.5f));
}

}  // namespace ui
