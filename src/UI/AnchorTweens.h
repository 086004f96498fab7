#pragma once

#include "Platform/Tween/Tweener.h"

namespace ui {
class RectTransform;
}

// One axis of a rectangle's anchored position, leaving the other to whoever lays it out meanwhile (a column
// restacks its buttons every frame while they slide sideways). The rectangle is the tween's target.
namespace anchortween {
tween::TweenerPtr<float> DOAnchorPosX(ui::RectTransform& rect, float x, float duration);
tween::TweenerPtr<float> DOAnchorPosY(ui::RectTransform& rect, float y, float duration);
}  // namespace anchortween
