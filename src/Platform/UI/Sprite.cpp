/*
 * Turns sprite settings, given in pixels, into world-unit geometry around the pivot. Both `Create`
 * overloads end in the private constructor, which fills in a quad when no outline is given.
 */
#include "Platform/UI/Sprite.h"

namespace ui {

Sprite::Sprite(const Settings& settings) : settings_(settings) {
    if (!settings_.vertices.empty()) {
        return;
    }
    const engine::Bounds box = bounds();
    // `bounds()` reads `settings_`, which is already initialised here. The corners run lower left,
    // upper left, upper right, lower right, and the triangles share the diagonal from 0 to 2.
    const engine::Vector2 min(box.min()), max(box.max());
    settings_.vertices = {min, {min.x, max.y}, max, {max.x, min.y}};
    settings_.triangles = {0, 1, 2, 2, 3, 0};
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, const Settings& settings) {
    std::shared_ptr<Sprite> sprite(new Sprite(settings));
    sprite->SetName(std::move(name));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height) {
    Settings settings;
    settings.rect = engine::Rect(0.0f, 0.0f, width, height);
    return Create(std::move(name), settings);
}

engine::Vector2 Sprite::pivot() const {
    return engine::Vector2::Scale(settings_.pivot, settings_.rect.size());
}

float Sprite::textureWidth() const {
    return settings_.textureSize.x > 0.0f ? settings_.textureSize.x : settings_.rect.width;
}

float Sprite::textureHeight() const {
    return settings_.textureSize.y > 0.0f ? settings_.textureSize.y : settings_.rect.height;
}

engine::Bounds Sprite::bounds() const {
    const engine::Vector2 size = settings_.rect.size() / settings_.pixelsPerUnit;
    // A 200 × 100 sprite at 100 pixels per unit measures 2 × 1; pivot fraction (0, 0) puts its
    // centre at (1, 0.5), and (0.5, 0.5) at the origin.
    const engine::Vector2 center = size * 0.5f - pivot() / settings_.pixelsPerUnit;
    return {engine::Vector3(center), engine::Vector3(size)};
}

}  // namespace ui
