#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// Sizes the image of its object, once per frame after the other updates, so that it covers the target
// rectangle completely while keeping its texture's aspect ratio (overflowing along one axis).
class MaxRectImageFitter : public engine::Script {
public:
    engine::Ref<ui::RectTransform> m_TargetTransform;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<ui::Image> m_Image;
};
