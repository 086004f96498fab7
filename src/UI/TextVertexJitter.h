#pragma once

#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Text;
}

// Makes every character of the label on its object shake in place: ten times a second each character's quad
// moves and tilts at random about its centre, from where the label last laid it out. While disabled (or its
// object inactive) it idles.
class TextVertexJitter : public engine::Script {
public:
    static constexpr float kStepSeconds = 0.1F;
    static constexpr float kIdleSeconds = 0.25F;

    float AngleAmplitude = 0.0F;
    // Kept for the look set per label; the jitter's pace is fixed.
    float SpeedMultiplier = 1.0F;
    float AmplitudeX = 0.0F;
    float AmplitudeY = 0.0F;

    int Steps() const { return m_Steps; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine CoJitter();
    // One step over every visible character whose corners the rest copy holds.
    void Shake(std::vector<engine::Vector3>& vertices) const;

    engine::Ref<ui::Text> m_TextComponent;
    bool m_HasTextChanged = false;
    std::vector<engine::Vector3> m_Rest;
    engine::Event<const ui::Text*>::Token m_ChangedToken = 0;
    int m_Steps = 0;
};
