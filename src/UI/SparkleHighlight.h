#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// A sparkle that flashes over an element to draw the eye to it: it fades in turning and growing, punches, and
// shrinks away, 1.2 s in all, ending invisible.
class SparkleHighlight : public engine::Script {
public:
    static constexpr float kFlashSeconds = 1.2f;

    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    engine::Ref<ui::RectTransform> m_Transform;
    engine::Ref<ui::Image> m_Image;
};
