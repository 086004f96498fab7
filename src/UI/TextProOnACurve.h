#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Text;
struct TextInfo;
}  // namespace ui

// Bends the characters of the label on its object along a circular arc, like a banner title curving over a
// badge: each time the label lays its text out, every visible character is moved onto the circle and turned
// to follow it. A line spans at most `ArcDegrees`, and at most `MaxDegreesPerLetter` a character, so short and
// long titles curve alike. Setting a property to a new value bends the text again at once; disabled, the label
// is flat again.
class TextProOnACurve : public engine::Script {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float value);
    float ArcDegrees() const { return m_ArcDegrees; }
    void SetArcDegrees(float value);
    // Turns the whole arc around the circle; 0 puts the middle of the text at the top.
    float AngularOffset() const { return m_AngularOffset; }
    void SetAngularOffset(float value);
    float MaxDegreesPerLetter() const { return m_MaxDegreesPerLetter; }
    void SetMaxDegreesPerLetter(float value);
    // A cap on a line's span that falls with the square of the radius; 0 is no cap.
    float MaxDegreesPerDistance() const { return m_MaxDegreesPerRadius; }
    void SetMaxDegreesPerDistance(float value);
    // Moves the circle's centre so that the curved text stays where the flat text was.
    bool SubtractRadius() const { return m_SubtractRadius; }
    void SetSubtractRadius(bool value);

    // Lays the label out flat again and bends that layout.
    void UpdateTextCurve();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Radius = 100.0f;
    float m_ArcDegrees = 180.0f;
    float m_AngularOffset = 0.0f;
    float m_MaxDegreesPerLetter = 360.0f;
    float m_MaxDegreesPerRadius = 0.0f;
    bool m_SubtractRadius = false;
    engine::Ref<ui::Text> m_TextComponent;
    engine::Event<ui::TextInfo&>::Token m_PreRenderToken = 0;
    // While the bend lays the text out flat, the layout's notice must not start another bend.
    bool m_Bending = false;

    template <class T>
    void Set(T& field, T value);
    void Bend(const ui::TextInfo& info);
};
