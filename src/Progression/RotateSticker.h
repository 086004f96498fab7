#pragma once

#include "Platform/Engine/Script.h"

namespace ui {
class Graphic;
}

// Keeps a decorative graphic turning (a task row's "new" star and its shadow): `m_Speed` degrees about its
// own Z axis each second, each second starting again from the angle it had when it began.
class RotateSticker : public engine::Script {
public:
    float m_Speed = 24.5F;

    // The graphic on the same object, which the row colours or shows.
    ui::Graphic* Graphic() const;

protected:
    void Start() override;
    void OnDestroy() override;
};
