#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Sprite.h"

namespace ui {

// Draws a sprite in the world (outside the UI), tinted by a colour, ordered by its sorting order.
class SpriteRenderer final : public engine::Behaviour {
public:
    const engine::Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(engine::Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    engine::Color color() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

private:
    engine::Ref<Sprite> sprite_;
    engine::Color color_ = engine::Color::white();
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
};

// Limits the sprite renderers that interact with it to the shape of its sprite.
class SpriteMask final : public engine::Behaviour {
public:
    const engine::Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(engine::Ref<Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    engine::Ref<Sprite> sprite_;
};

}  // namespace ui
