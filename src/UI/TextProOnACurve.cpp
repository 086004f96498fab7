/*
 * Bends a label by rewriting the vertices of its flat layout. Property changes, enabling and the
 * label's own layout notice lead to UpdateTextCurve, which forces a flat layout and passes it to
 * Bend. Bend turns each character's horizontal place into an angle and its height into a distance
 * from the circle's centre. Disabling unsubscribes and lays the text out once more without the
 * bend.
 */
#include "UI/TextProOnACurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

template <class T>
void TextProOnACurve::Set(T& field, T value) {
    // An unchanged value returns early and saves a forced layout.
    if (field == value) {
        return;
    }
    field = value;
    UpdateTextCurve();
}

void TextProOnACurve::SetRadius(float value) { Set(m_Radius, value); }
void TextProOnACurve::SetArcDegrees(float value) { Set(m_ArcDegrees, value); }
void TextProOnACurve::SetAngularOffset(float value) { Set(m_AngularOffset, value); }
void TextProOnACurve::SetMaxDegreesPerLetter(float value) { Set(m_MaxDegreesPerLetter, value); }
void TextProOnACurve::SetMaxDegreesPerDistance(float value) { Set(m_MaxDegreesPerRadius, value); }
void TextProOnACurve::SetSubtractRadius(bool value) { Set(m_SubtractRadius, value); }

void TextProOnACurve::Awake() { m_TextComponent = gameObject()->GetComponent<ui::Text>(); }

void TextProOnACurve::OnEnable() {
    if (!m_TextComponent) {
        return;
    }
    m_PreRenderToken = m_TextComponent->OnPreRenderText().Subscribe([this](ui::TextInfo&) { UpdateTextCurve(); });
    UpdateTextCurve();
}

void TextProOnACurve::OnDisable() {
    if (!m_TextComponent) {
        return;
    }
    // Unsubscribing comes before the forced layout, so that layout's notice no longer reaches the
    // bend.
    m_TextComponent->OnPreRenderText().Unsubscribe(m_PreRenderToken);
    m_TextComponent->ForceMeshUpdate();
}

void TextProOnACurve::UpdateTextCurve() {
    if (!m_TextComponent || m_Bending) {
        return;
    }
    m_Bending = true;
    // Bending must start from flat vertices; applied to curved ones it would add up with every
    // call.
    const ui::TextInfo& flat = m_TextComponent->ForceMeshUpdate();
    if (isActiveAndEnabled()) {
        Bend(flat);
    }
    m_Bending = false;
}

void TextProOnACurve::Bend(const ui::TextInfo& info) {
    ui::Text& label = *m_TextComponent;
    std::vector<engine::Vector3>* vertices = label.MeshVertices();
    // A negative count is raised to 0 before the cast, which would otherwise make it huge.
    const auto count = std::min(static_cast<std::size_t>(std::max(info.characterCount, 0)), info.characterInfo.size());
    if (count == 0 || vertices == nullptr || info.lineInfo.empty()) {
        return;
    }
    const engine::Bounds bounds = label.textBounds();
    const float width = bounds.size().x;
    if (width <= 0.0f) {
        return;
    }
    const float textCentreX = bounds.center.x;
    const ui::RectTransform* rect = label.rectTransform();
    const engine::Rect box = rect != nullptr ? rect->rect() : engine::Rect();
    const engine::Vector2 pivot = rect != nullptr ? rect->pivot() : engine::Vector2{0.5f, 0.5f};
    // The label has no margins: the centre offset is the pivot's alone.
    float fx = box.width * (pivot.x - 0.5f);
    // With a pivot of 0.5 the offset is 0. With pivot.x 0 and a box 200 wide fx is -100, and
    // subtracting it puts the circle's centre at the middle of the box.
    float fy = box.height * (pivot.y - 0.5f);
    const float bottom = info.lineInfo.back().extentsMin.y;
    if (m_SubtractRadius) {
        // h is the distance from the circle's centre to the middle of the text's height. At offset
        // 0 it goes wholly into fy, which brings that middle to the centre of the box.
        const float h = (info.lineInfo.front().extentsMax.y - bottom) / 2.0f + m_Radius;
        fx += h * std::sin(m_AngularOffset * kRadiansPerDegree);
        fy += h * std::cos(m_AngularOffset * kRadiansPerDegree);
    }
    // The bottom of the last line ends up at m_Radius from the centre and higher points further
    // out: with m_Radius 100 and a bottom of -10, a vertex at y 30 lies at 140.
    const float radius = m_Radius - bottom;
    const float cap = std::pow(label.fontSize(), 0.6f) * m_MaxDegreesPerRadius / (radius * radius);
    // An angle of -90 degrees is the top of the circle, because y is taken as minus the sine.
    const float base = (m_AngularOffset - 90.0f) * kRadiansPerDegree;
    for (std::size_t index = 0; index < count; ++index) {
        const ui::TextInfo::Character& character = info.characterInfo[index];
        const auto first = static_cast<std::size_t>(character.vertexIndex);
        if (!character.isVisible || character.lineNumber < 0 ||
            static_cast<std::size_t>(character.lineNumber) >= info.lineInfo.size() || first + 3 >= vertices->size()) {
            continue;
        }
        const ui::TextInfo::Line& line = info.lineInfo[static_cast<std::size_t>(character.lineNumber)];
        const float lineBottom = line.extentsMin.y;
        // Ten characters at 10 degrees each span 100 degrees, even if m_ArcDegrees allows 180.
        float span = std::min(m_ArcDegrees, m_MaxDegreesPerLetter * static_cast<float>(line.characterCount));
        if (cap > 0.0f) {
            span = std::min(span, cap * (radius - (lineBottom + line.extentsMax.y) / 2.0f));
        }
        engine::Vector3* quad = &(*vertices)[first];
        const float mx = (quad[0].x + quad[2].x) / 2.0f;
        // Divides by the width of the whole text, so a shorter line takes only its share of the
        // span. With a span of 100 and offset 0, the right edge lands at -40 degrees and the left
        // edge at -140.
        const float theta = base + ((mx - textCentreX) / width) * span * kRadiansPerDegree;
        const float distance = radius - lineBottom;
        const engine::Vector2 place{distance * std::cos(theta) - fx, -distance * std::sin(theta) - fy};
        // Zero at the top, where letters stand upright; it makes each letter's up direction point
        // away from the centre.
        const float turn = -theta - std::numbers::pi_v<float> / 2.0f;
        const float cosTurn = std::cos(turn), sinTurn = std::sin(turn);
        for (int corner = 0; corner < 4; ++corner) {
            const float x = quad[corner].x - mx;
            // Adding lineBottom cancels its subtraction in distance, so lines keep their spacing.
            const float y = quad[corner].y + lineBottom;
            quad[corner] = {place.x + x * cosTurn - y * sinTurn, place.y + x * sinTurn + y * cosTurn, quad[corner].z};
        }
    }
    label.UpdateVertexData();
}
