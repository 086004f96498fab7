/*
 * Builds tweens that slide a rectangle along one axis, reading and writing its position through a
 * reference that is tested on every call, since a tween can still step after its rectangle is
 * gone.
 */
#include "UI/AnchorTweens.h"

#include "Platform/Engine/Object.h"
#include "Platform/UI/RectTransform.h"

namespace anchortween {

tween::TweenerPtr<float> DOAnchorPosX(ui::RectTransform& rect, float x, float duration) {
    const engine::Ref<ui::RectTransform> ref(&rect);
    // With the rectangle gone the getter reports 0 and the setter does nothing.
    auto slide = tween::To<float>([ref] { return ref ? ref->anchoredPosition().x : 0.0F; },
                                  [ref](float value) {
                                      if (ref) {
                                          // The other axis is read afresh at each step; a value
                                          // captured at the start would undo whatever the layout
                                          // did meanwhile.
                                          ref->SetAnchoredPosition({value, ref->anchoredPosition().y});
                                      }
                                  },
                                  x, duration);
    slide->SetTarget(tween::Target(ref));
    return slide;
}

tween::TweenerPtr<float> DOAnchorPosY(ui::RectTransform& rect, float y, float duration) {
    const engine::Ref<ui::RectTransform> ref(&rect);
    auto slide = tween::To<float>([ref] { return ref ? ref->anchoredPosition().y : 0.0F; },
                                  [ref](float value) {
                                      if (ref) {
                                          ref->SetAnchoredPosition({ref->anchoredPosition().x, value});
                                      }
                                  },
                                  y, duration);
    slide->SetTarget(tween::Target(ref));
    return slide;
}

}  // namespace anchortween
