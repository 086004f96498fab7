#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/SpriteRenderer.h"

namespace tween {

// Tweens of UI elements. Each targets the element and reads its start from it at the first step; once the
// element is destroyed they stop.
TweenerPtr<engine::Color> DOColor(ui::Graphic& graphic, engine::Color end, float duration);
// The alpha alone; the colour channels stay as other code sets them.
TweenerPtr<float> DOFade(ui::Graphic& graphic, float end, float duration);
TweenerPtr<float> DOFade(ui::SpriteRenderer& renderer, float end, float duration);
TweenerPtr<float> DOFade(ui::CanvasGroup& group, float end, float duration);
TweenerPtr<engine::Vector2> DOAnchorPos(ui::RectTransform& rect, engine::Vector2 end, float duration);

}  // namespace tween
