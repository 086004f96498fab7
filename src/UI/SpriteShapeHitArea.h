#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/ImageWithCustomHitArea.h"

namespace ui {
class Image;
}

// The hit area of an image that counts a touch only inside the triangles of its sprite's own mesh, so that a
// map piece or a badge is clickable only where it is drawn. Simple and filled images map the mesh over the
// sprite as drawn (its aspect kept when the image keeps it); sliced ones keep the corners at their pixel size
// and stretch the middle, as the nine-slice drawing does.
class SpriteShapeHitArea : public engine::Script, public ImageWithCustomHitArea::IHitArea {
public:
    // How a point of the sprite's 0..1 square lands in the drawn image's 0..1 square: piecewise along each
    // axis for a sliced image, unchanged otherwise.
    struct Redistribution {
        bool sliced = false;
        // Source and target border lines: left and right along x, bottom and top along y.
        float sL = 0.0f, sR = 1.0f, tL = 0.0f, tR = 1.0f;
        float sB = 0.0f, sT = 1.0f, tB = 0.0f, tT = 1.0f;

        engine::Vector2 operator()(engine::Vector2 point) const;
    };

    // The size, in pixels, of the texture the sprite's border values refer to; zero means the sprite's texture.
    engine::Vector2 m_OriginalTextureSize;

    bool IsHit(engine::Vector2 screenPoint) const override;
    engine::Vector2 OriginalTextureSize() const;
    // The size the sprite is drawn at in the image's rectangle.
    engine::Vector2 GetSizeForCalc() const;
    Redistribution GetRedistribution(engine::Vector2 size) const;
    // The image's local point in the drawn sprite's 0..1 square.
    engine::Vector2 ToSpritePoint(engine::Vector2 localPoint, engine::Vector2 size) const;
    static engine::Vector2 MeshVertToSprite(engine::Vector2 vertex, engine::Vector2 min, engine::Vector2 size);
    // Inside when on the edges from a, not on the edge opposite it.
    static bool IsPointInTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

private:
    ui::Image* MyImage() const;

    mutable engine::Ref<ui::Image> m_Image;
};
