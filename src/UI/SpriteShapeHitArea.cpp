/*
 * Tests a touch against the triangles of an image's sprite mesh. IsHit brings both sides into the
 * drawn sprite's 0..1 square: the touch through the rectangle's local space, the mesh corners
 * through the sprite's bounds and, for a sliced image, through a Redistribution that moves the
 * border lines. The same drawn size feeds both conversions, so they have to change together.
 */
#include "UI/SpriteShapeHitArea.h"

#include <algorithm>
#include <cstddef>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/Maths.h"

namespace {

float AlongSlices(float value, float sourceLow, float sourceHigh, float targetLow, float targetHigh) {
    if (value <= sourceLow) {
        return Maths::Relerp(value, 0.0f, sourceLow, 0.0f, targetLow);
    }
    if (value <= sourceHigh) {
        return Maths::Relerp(value, sourceLow, sourceHigh, targetLow, targetHigh);
    }
    return Maths::Relerp(value, sourceHigh, 1.0f, targetHigh, 1.0f);
}

}  // namespace

engine::Vector2 SpriteShapeHitArea::Redistribution::operator()(engine::Vector2 point) const {
    if (!sliced) {
        return point;
    }
    return {AlongSlices(point.x, sL, sR, tL, tR), AlongSlices(point.y, sB, sT, tB, tT)};
}

ui::Image* SpriteShapeHitArea::MyImage() const {
    // Found on first use and kept, hence the mutable field; while none is found, each call looks
    // again.
    if (!m_Image) {
        m_Image = gameObject()->GetComponent<ui::Image>();
    }
    return m_Image.Get();
}

bool SpriteShapeHitArea::IsHit(engine::Vector2 screenPoint) const {
    const ui::Image* image = MyImage();
    const ui::Sprite* sprite = image != nullptr ? image->sprite().Get() : nullptr;
    const ui::RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    if (sprite == nullptr || rect == nullptr) {
        return false;
    }
    const engine::Vector3 scale = rect->lossyScale();
    // A rectangle flattened to zero has no inverse to bring the touch into local space, and shows
    // nothing to hit.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // The screen point is taken as a world point, with no camera between them.
    const engine::Vector2 local(rect->InverseTransformPoint(engine::Vector3(screenPoint)));
    const engine::Vector2 size = GetSizeForCalc();
    const engine::Vector2 point = ToSpritePoint(local, size);
    const Redistribution redistribute = GetRedistribution(size);
    const engine::Bounds bounds = sprite->bounds();
    const engine::Vector2 min(bounds.min());
    const engine::Vector2 extent(bounds.size());
    const auto& vertices = sprite->vertices();
    const auto& triangles = sprite->triangles();
    const auto corner = [&](std::size_t index) {
        const auto vertex = static_cast<std::size_t>(triangles[index]);
        // An index beyond the vertex list gives the origin instead of reading past its end.
        return vertex < vertices.size() ? redistribute(MeshVertToSprite(vertices[vertex], min, extent))
                                        : engine::Vector2{};
    };
    // Three indices make a triangle; an incomplete group at the end is ignored, and an empty mesh
    // is never hit.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        if (IsPointInTriangle(point, corner(first), corner(first + 1), corner(first + 2))) {
            return true;
        }
    }
    return false;
}

engine::Vector2 SpriteShapeHitArea::OriginalTextureSize() const {
    // The threshold is on the squared length, so a size shorter than 0.00001 counts as unset.
    if (m_OriginalTextureSize.sqrMagnitude() >= 1e-10f) {
        return m_OriginalTextureSize;
    }
    const ui::Image* image = MyImage();
    const ui::Sprite* sprite = image != nullptr ? image->sprite().Get() : nullptr;
    return sprite != nullptr ? engine::Vector2{sprite->textureWidth(), sprite->textureHeight()} : engine::Vector2{};
}

engine::Vector2 SpriteShapeHitArea::GetSizeForCalc() const {
    const ui::Image* image = MyImage();
    const ui::RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    if (rect == nullptr) {
        return {};
    }
    // A sprite that keeps its aspect fills just part of the rectangle. A 200x100 sprite in 300x300
    // gives factors 1.5 and 3; the smaller one fits both sides, so it is drawn at 300x150.
    const bool drawnWhole = image->type() == ui::Image::Type::Simple || image->type() == ui::Image::Type::Filled;
    if (image->preserveAspect() && drawnWhole && image->sprite()) {
        const engine::Vector2 spriteSize = image->sprite()->rect().size();
        const engine::Vector2 delta = rect->sizeDelta();
        const float k = std::min(delta.x / spriteSize.x, delta.y / spriteSize.y);
        return spriteSize * k;
    }
    return rect->rect().size();
}

SpriteShapeHitArea::Redistribution SpriteShapeHitArea::GetRedistribution(engine::Vector2 size) const {
    const ui::Image* image = MyImage();
    if (image == nullptr || image->type() != ui::Image::Type::Sliced || !image->sprite()) {
        return {};
    }
    const engine::Vector4 border = image->sprite()->border();
    // The border vector runs left, bottom, right, top.
    const float left = border.x, bottom = border.y, right = border.z, top = border.w;
    const engine::Vector2 texture = OriginalTextureSize();
    const float multiplier = image->pixelsPerUnitMultiplier();
    // A larger multiplier makes the borders thinner on screen. The size is never taken below the
    // two borders together, so the target lines can't cross: borders of 20 and 20 in a width of 30
    // use 40, and both lines land at 0.5.
    const float sx = std::max(size.x * multiplier, left + right);
    const float sy = std::max(size.y * multiplier, bottom + top);
    Redistribution slices;
    slices.sliced = true;
    slices.sL = left / texture.x;
    slices.sR = 1.0f - right / texture.x;
    slices.sB = bottom / texture.y;
    slices.sT = 1.0f - top / texture.y;
    slices.tL = left / sx;
    slices.tR = 1.0f - right / sx;
    slices.tB = bottom / sy;
    slices.tT = 1.0f - top / sy;
    return slices;
}

engine::Vector2 SpriteShapeHitArea::ToSpritePoint(engine::Vector2 localPoint, engine::Vector2 size) const {
    const ui::Image* image = MyImage();
    const engine::Vector2 pivot = image != nullptr && image->rectTransform() != nullptr
                                      ? image->rectTransform()->pivot()
                                      : engine::Vector2{0.5f, 0.5f};
    // Local coordinates start at the pivot, so adding it moves the origin to the lower left
    // corner. With a centred pivot and a size of 200x100, (50, -25) becomes (0.75, 0.25). The
    // result isn't clamped; a touch outside lands below 0 or above 1.
    return {localPoint.x / size.x + pivot.x, localPoint.y / size.y + pivot.y};
}

engine::Vector2 SpriteShapeHitArea::MeshVertToSprite(engine::Vector2 vertex, engine::Vector2 min,
                                                     engine::Vector2 size) {
    // The bounds' lower corner becomes 0 and the upper one 1, so the mesh's extent must not be
    // zero.
    return {(vertex.x - min.x) / size.x, (vertex.y - min.y) / size.y};
}

// Writes p as a + u * (c - a) + v * (b - a) and checks the weights; the winding of the corners
// doesn't matter. For a (0, 0), b (1, 0), c (0, 1) and p (0.25, 0.5), u is 0.5 and v is 0.25,
// which is inside. Three equal corners make both weights NaN, which fails the comparisons, so
// there is no hit.
bool SpriteShapeHitArea::IsPointInTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b,
                                           engine::Vector2 c) {
    const engine::Vector2 e0 = c - a, e1 = b - a, e2 = p - a;
    const float d00 = engine::Vector2::Dot(e0, e0);
    const float d01 = engine::Vector2::Dot(e0, e1);
    const float d02 = engine::Vector2::Dot(e0, e2);
    const float d11 = engine::Vector2::Dot(e1, e1);
    const float d12 = engine::Vector2::Dot(e1, e2);
    const float inverse = 1.0f / (d00 * d11 - d01 * d01);
    const float u = (d11 * d02 - d01 * d12) * inverse;
    const float v = (d00 * d12 - d01 * d02) * inverse;
    return u >= 0.0f && v >= 0.0f && u + v < 1.0f;
}
