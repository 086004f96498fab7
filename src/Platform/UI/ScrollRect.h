#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

class RectTransform;

// A scroll area: the content rectangle moves inside the viewport rectangle, dragged by the pointer and
// gliding on after release with a velocity that decays by the deceleration rate per second. Normalised
// positions run from 0 to 1 over the part of the content that does not fit (vertical 1 is the top); content
// that fits reads 0 or 1 by which side of the view it pokes out of. Clamped and elastic areas keep the
// content within the view at rest (the elastic spring-back is not animated: it stops at the edge).
class ScrollRect : public engine::Script, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    const engine::Ref<RectTransform>& content() const { return content_; }
    void SetContent(engine::Ref<RectTransform> content) { content_ = std::move(content); }
    // The viewport must be set; the area's own rectangle stands in while it is not.
    const engine::Ref<RectTransform>& viewport() const { return viewport_; }
    void SetViewport(engine::Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    engine::Vector2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = engine::Vector2::zero(); }

    engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    UIEvent<engine::Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Extent {
        engine::Vector2 min;
        engine::Vector2 max;
        engine::Vector2 size() const { return max - min; }
    };

    RectTransform* ViewRect() const;
    Extent ViewBounds() const;
    Extent ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to sit inside the view after moving by `delta`.
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    void MoveContentTo(engine::Vector2 position);
    engine::Vector2 ContentPosition() const;

    engine::Ref<RectTransform> content_;
    engine::Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    engine::Vector2 velocity_;
    UIEvent<engine::Vector2> onValueChanged_;
    bool dragging_ = false;
    engine::Vector2 dragStartPointer_;
    engine::Vector2 dragStartContent_;
    engine::Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace ui
