#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace ui {

// An image asset: a rectangle of a texture in pixels, the pivot inside it (pixels from its lower-left
// corner), the nine-slice border (left, bottom, right, top in pixels) and the pixels that make one world unit.
// Sprites are data assets: whoever loads them owns them (the asset loader, a test), and the scene refers to
// them by `engine::Ref<Sprite>`, which tests false once the owner lets the sprite go.
class Sprite final : public engine::Object {
public:
    struct Settings {
        engine::Rect rect;
        engine::Vector2 pivot{0.5f, 0.5f};  // fraction of the rectangle
        float pixelsPerUnit = 100.0f;
        engine::Vector4 border;
        // The size of the texture the rectangle is cut from; zero means the rectangle's own size.
        engine::Vector2 textureSize;
        // The outline mesh the sprite is drawn with, in world units relative to the pivot, three indices a
        // triangle; none means the rectangle's two triangles.
        std::vector<engine::Vector2> vertices;
        std::vector<int> triangles;
    };

    static std::shared_ptr<Sprite> Create(std::string name, const Settings& settings);
    // A whole-texture sprite of `width` × `height` pixels with a centred pivot.
    static std::shared_ptr<Sprite> Create(std::string name, float width, float height);

    engine::Rect rect() const { return settings_.rect; }
    engine::Vector2 pivot() const;
    engine::Vector4 border() const { return settings_.border; }
    float pixelsPerUnit() const { return settings_.pixelsPerUnit; }
    float textureWidth() const;
    float textureHeight() const;
    // In world units, relative to the pivot.
    engine::Bounds bounds() const;
    const std::vector<engine::Vector2>& vertices() const { return settings_.vertices; }
    const std::vector<int>& triangles() const { return settings_.triangles; }

private:
    explicit Sprite(const Settings& settings);

    Settings settings_;
};

}  // namespace ui
