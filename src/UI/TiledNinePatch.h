#pragma once

#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/Image.h"

namespace ui {
class RectTransform;
}

class TiledNinePatch;

// An image of a background whose middle repeats a pattern; its mesh is a plain image's, and it knows the
// component that sizes it.
class TiledNinePatchImage : public ui::Image {
public:
    engine::Ref<TiledNinePatch> m_NinePatch;
};

// Sizes a sliced background so that its repeating middle ends on one of the pattern's break points (the
// markers, the lengths of its consecutive segments) within the allowed stretch, instead of cutting the pattern
// anywhere.
class TiledNinePatch : public engine::Script {
public:
    engine::Ref<ui::Image> m_NinePatch;
    float m_BorderLeft = 0;
    float m_BorderTop = 0;
    float m_BorderRight = 0;
    float m_BorderBottom = 0;
    // Per cent, x for the width and y for the height.
    engine::Vector2 m_MaxStretchPercentage{0, 0};
    std::vector<float> m_WidthMarkers;
    std::vector<float> m_HeightMarkers;
    // (0, 0): the image's current size is the one asked for.
    engine::Vector2 m_BaseSize{0, 0};

    float BaseWidth() const { return m_BaseSize.x; }
    void SetBaseWidth(float width);
    float BaseHeight() const { return m_BaseSize.y; }
    void SetBaseHeight(float height);
    void ClearSizeCache() { m_CachedSize = {0, 0}; }
    void UpdateSizing();
    engine::Vector2 CachedSize() const { return m_CachedSize; }

    // The length the pattern's middle takes for a requested one: kept when a whole run of segments fills it
    // within the stretch and is the closer choice, else grown to the next run squeezed by at most the stretch.
    static float FitToMarkers(float inner, const std::vector<float>& markers, float stretchPercent);

protected:
    void Awake() override;
    void Update() override { UpdateSizing(); }

private:
    ui::RectTransform* SizedRect() const;

    engine::Vector2 m_CachedSize{0, 0};
};
