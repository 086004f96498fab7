/*
 * Builds tweens for UI elements out of a getter and a setter that hold the element through an
 * `engine::Ref` instead of a bare pointer. The getter runs at the tween's first step and the
 * setter at every step, so both may be called long after the factory has returned. Once the
 * reference is empty, the getter yields a default value and the setter does nothing.
 */
#include "Platform/Tween/UITweens.h"

#include "Platform/Tween/ColorTweens.h"

namespace tween {
namespace {

// Reads and writes through a reference, so that nothing touches an element after it is destroyed.
template <class T>
ColorGetter ColorOf(T& element) {
    return [ref = engine::Ref<T>(&element)] { return ref ? ref->color() : engine::Color(); };
}

template <class T>
ColorSetter ColorTo(T& element) {
    return [ref = engine::Ref<T>(&element)](engine::Color color) {
        if (T* e = ref.Get()) {
            e->SetColor(color);
        }
    };
}

}  // namespace

// The starting colour is read at the first step, not here, so a colour set between this call and
// that step is the one animated from.
TweenerPtr<engine::Color> DOColor(ui::Graphic& graphic, engine::Color end, float duration) {
    return WithTarget(ToColor(ColorOf(graphic), ColorTo(graphic), end, duration), &graphic);
}

TweenerPtr<float> DOFade(ui::Graphic& graphic, float end, float duration) {
    return WithTarget(ToAlpha(ColorOf(graphic), ColorTo(graphic), end, duration), &graphic);
}

TweenerPtr<float> DOFade(ui::SpriteRenderer& renderer, float end, float duration) {
    return WithTarget(ToAlpha(ColorOf(renderer), ColorTo(renderer), end, duration), &renderer);
}

// A group has an alpha of its own, so this needs no colour round trip. `SetAlpha` clamps to 0..1:
// an ease that overshoots to 1.1 writes 1.
TweenerPtr<float> DOFade(ui::CanvasGroup& group, float end, float duration) {
    const engine::Ref<ui::CanvasGroup> ref(&group);
    return WithTarget(To<float>([ref] { return ref ? ref->alpha() : 0.0F; },
                              [ref](float alpha) {
                                  if (ui::CanvasGroup* g = ref.Get()) {
                                      g->SetAlpha(alpha);
                                  }
                              },
                              end, duration),
                    &group);
}

// Both axes share one eased ratio: from (0, 0) to (100, 40), a ratio of 0.5 writes (50, 20).
TweenerPtr<engine::Vector2> DOAnchorPos(ui::RectTransform& rect, engine::Vector2 end, float duration) {
    const engine::Ref<ui::RectTransform> ref(&rect);
    return WithTarget(To<engine::Vector2>([ref] { return ref ? ref->anchoredPosition() : engine::Vector2(); },
                                        [ref](engine::Vector2 position) {
                                            if (ui::RectTransform* r = ref.Get()) {
                                                r->SetAnchoredPosition(position);
                                            }
                                        },
                                        end, duration),
                    &rect);
}

}  // namespace tween
