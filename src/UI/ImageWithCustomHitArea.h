#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/UI/Image.h"

// An image whose touches are judged by a hit-area component on its object rather than by its rectangle, so an
// irregular shape is clickable only where its hit area says. Without a hit area it catches nothing.
class ImageWithCustomHitArea : public ui::Image {
public:
    class IHitArea {
    public:
        virtual ~IHitArea() = default;
        virtual bool IsHit(engine::Vector2 screenPoint) const = 0;
    };

    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};
