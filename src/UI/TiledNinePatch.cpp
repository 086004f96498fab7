/*
 * Fits a sliced background to its repeating pattern by replacing a requested size with one whose
 * middle ends well on the markers. The request is the base size when one is set, otherwise the
 * image's current size. The setters clear the cached size and call UpdateSizing at once, and
 * Update calls it every frame. The cached size is both the result and the guard: while the image
 * still has it, nothing is recomputed.
 */
#include "UI/TiledNinePatch.h"

#include <algorithm>
#include <numeric>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"

namespace {

constexpr float kSameSize = 1e-10f;

float SquaredLength(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }

bool HasPattern(const std::vector<float>& markers) {
    return std::accumulate(markers.begin(), markers.end(), 0.0f) > 0;
}

}  // namespace

void TiledNinePatch::Awake() {
    if (!m_NinePatch) {
        m_NinePatch = gameObject()->GetComponent<ui::Image>();
    }
}

ui::RectTransform* TiledNinePatch::SizedRect() const {
    if (const ui::Image* image = m_NinePatch.Get()) {
        return image->rectTransform();
    }
    return gameObject()->GetComponent<ui::RectTransform>();
}

void TiledNinePatch::SetBaseWidth(float width) {
    m_BaseSize.x = width;
    ClearSizeCache();
    if (m_BaseSize.y == 0) {
        // UpdateSizing takes both axes of the base size together, so an unset height is filled
        // from the current rectangle; otherwise it would be requested as 0.
        if (const ui::RectTransform* rect = SizedRect()) {
            m_BaseSize.y = rect->rect().height;
        }
    }
    UpdateSizing();
}

void TiledNinePatch::SetBaseHeight(float height) {
    m_BaseSize.y = height;
    ClearSizeCache();
    if (m_BaseSize.x == 0) {
        if (const ui::RectTransform* rect = SizedRect()) {
            m_BaseSize.x = rect->rect().width;
        }
    }
    UpdateSizing();
}

float TiledNinePatch::FitToMarkers(float inner, const std::vector<float>& markers, float stretchPercent) {
    // The sum of the markers must be positive, or the wrapping loop below would not reach the
    // requested length.
    if (inner <= 0 || !HasPattern(markers)) {
        return inner;
    }
    float reached = 0;
    float before = 0;
    for (std::size_t i = 0; reached < inner; i = (i + 1) % markers.size()) {
        if (markers[i] == 0) {
            continue;
        }
        before = reached;
        reached += markers[i];
    }
    // With markers {50} and 10 per cent, 105 lies between 100 and 150: 100 stretches to 110, so
    // 105 is kept. For 120 that is too short, so the result is 150 / 1.1, about 136.4.
    const float k = 1 + stretchPercent / 100;
    // When not even one segment fits, before is 0 and the first test fails, which keeps the
    // division by it from running.
    const bool stretchBefore = k * before >= inner && inner / before < reached / inner;
    return stretchBefore ? inner : std::max(inner, reached / k);
}

void TiledNinePatch::UpdateSizing() {
    ui::RectTransform* rect = m_NinePatch ? m_NinePatch->rectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    engine::Vector2 size = rect->sizeDelta();
    const engine::Vector2 diff{size.x - m_CachedSize.x, size.y - m_CachedSize.y};
    if (SquaredLength(diff) < kSameSize) {
        return;
    }
    if (SquaredLength(m_BaseSize) >= kSameSize) {
        size = m_BaseSize;
    }
    // An axis without a pattern keeps the requested length; the others are overwritten below,
    // borders added back unscaled.
    m_CachedSize = size;
    if (size.x > 0 && HasPattern(m_WidthMarkers)) {
        const float inner = std::max(0.0f, size.x - m_BorderLeft - m_BorderRight);
        m_CachedSize.x = m_BorderLeft + m_BorderRight + FitToMarkers(inner, m_WidthMarkers, m_MaxStretchPercentage.x);
    }
    if (size.y > 0 && HasPattern(m_HeightMarkers)) {
        const float inner = std::max(0.0f, size.y - m_BorderTop - m_BorderBottom);
        m_CachedSize.y = m_BorderTop + m_BorderBottom + FitToMarkers(inner, m_HeightMarkers, m_MaxStretchPercentage.y);
    }
    rect->SetSizeDelta(m_CachedSize);
}
