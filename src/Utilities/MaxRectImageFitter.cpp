/*
 * Finds the image once at start, then recomputes its size each frame, leaving it alone while the
 * image, sprite or target is missing.
 */
#include "Utilities/MaxRectImageFitter.h"

#include <algorithm>

#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

void MaxRectImageFitter::Start() { m_Image = GetComponent<ui::Image>(); }

void MaxRectImageFitter::LateUpdate() {
    const ui::RectTransform* target = m_TargetTransform.Get();
    ui::Image* image = m_Image.Get();
    const ui::Sprite* sprite = image != nullptr ? image->sprite().Get() : nullptr;
    if (target == nullptr || sprite == nullptr) {
        return;
    }
    const float w = sprite->textureWidth();
    const float h = sprite->textureHeight();
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    const engine::Vector2 size = target->rect().size();
    // The larger ratio covers both axes: a 100 x 50 texture on a 200 x 200 target gives max(2, 4)
    // = 4, so 400 x 200.
    const float scale = std::max(size.x / w, size.y / h);
    GameObjects::SetSize(image->rectTransform(), scale * w, scale * h);
}
