#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace ui {

// A UI graphic that draws a nine-sliced sprite filled part of the way along one direction: the corners keep
// their pixel size while the filled length grows, which a plain filled image cannot do. Progress bars and
// meters use it.
class SlicedFilledImage final : public Graphic {
public:
    enum class FillDirection { Right, Left, Up, Down };

    const engine::Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(engine::Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
    float fillAmount() const { return fillAmount_; }
    // Clamped into [0, 1]; a value that is not a number counts as empty.
    void SetFillAmount(float amount);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }

private:
    engine::Ref<Sprite> sprite_;
    FillDirection fillDirection_ = FillDirection::Right;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
};

}  // namespace ui
