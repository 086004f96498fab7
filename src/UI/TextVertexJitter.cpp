/*
 * Shakes the characters of a label by giving each one a new random shift and tilt at every step. A
 * routine begun in Start copies the laid-out vertices into m_Rest when the text has changed, and
 * Shake computes each step from that copy, so the offsets never add up. The subscription made in
 * OnEnable only sets a flag, which the routine reads on its next pass.
 */
#include "UI/TextVertexJitter.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/UI/Text.h"
#include "Utilities/CoroutineManager.h"

namespace {

constexpr float kPi = 3.14159265358979F;
constexpr float kSpread = 0.25F;
constexpr float kTiltDegrees = 5.0F;

}  // namespace

void TextVertexJitter::Awake() { m_TextComponent = GetComponent<ui::Text>(); }

void TextVertexJitter::OnEnable() {
    m_ChangedToken = ui::Text::TextChanged().Subscribe([this](const ui::Text* changed) {
        // The event is shared by all labels, so changes of other labels are filtered out here.
        if (changed == m_TextComponent.Get()) {
            m_HasTextChanged = true;
        }
    });
}

void TextVertexJitter::OnDisable() { ui::Text::TextChanged().Unsubscribe(m_ChangedToken); }

// The routine is the object's: it waits while the object is inactive and ends with it.
void TextVertexJitter::Start() { CoroutineManager::StartRoutine(engine::Ref<engine::Object>(this), CoJitter()); }

engine::Routine TextVertexJitter::CoJitter() {
    if (!m_TextComponent) {
        co_return;
    }
    m_TextComponent->ForceMeshUpdate();
    // Makes the first pass take the rest copy even if no change was announced.
    m_HasTextChanged = true;
    while (true) {
        // Looked up again on each pass, since the label may have gone during the wait.
        ui::Text* label = m_TextComponent.Get();
        if (label == nullptr) {
            co_return;
        }
        std::vector<engine::Vector3>* vertices = label->MeshVertices();
        if (m_HasTextChanged) {
            // The copy has to be taken before Shake moves the vertices, or displaced corners would
            // become the rest position.
            m_Rest = vertices != nullptr ? *vertices : std::vector<engine::Vector3>();
            m_HasTextChanged = false;
        } else if (!isActiveAndEnabled()) {
            co_yield engine::WaitForSeconds{kIdleSeconds};
            continue;
        }
        const ui::TextInfo* info = label->textInfo();
        if (vertices == nullptr || info == nullptr || info->characterCount == 0) {
            co_yield engine::WaitForSeconds{kIdleSeconds};
            continue;
        }
        Shake(*vertices);
        label->UpdateVertexData();
        ++m_Steps;
        co_yield engine::WaitForSeconds{kStepSeconds};
    }
}

// Relies on CoJitter having checked the label and its textInfo just before the call.
void TextVertexJitter::Shake(std::vector<engine::Vector3>& vertices) const {
    const ui::TextInfo* info = m_TextComponent->textInfo();
    for (const ui::TextInfo::Character& character : info->characterInfo) {
        const auto first = static_cast<std::size_t>(character.vertexIndex);
        // All four corners must exist in both arrays, whose sizes can differ.
        if (!character.isVisible || first + 3 >= m_Rest.size() || first + 3 >= vertices.size()) {
            continue;
        }
        // Corners 0 and 2 are opposite, so their average is the middle of the character.
        const engine::Vector3 centre = (m_Rest[first] + m_Rest[first + 2]) * 0.5F;
        // With an AmplitudeX of 2 the shift lies between -0.5 and 0.5.
        const engine::Vector3 shift{engine::Random::Range(-kSpread, kSpread) * AmplitudeX,
                                    engine::Random::Range(-kSpread, kSpread) * AmplitudeY, 0.0F};
        const float angle = engine::Random::Range(-kTiltDegrees, kTiltDegrees) * AngleAmplitude * kPi / 180.0F;
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        for (std::size_t corner = first; corner < first + 4; ++corner) {
            const engine::Vector3 from = m_Rest[corner] - centre;
            // The corner is turned about the character's own centre and only then shifted, so the
            // tilt does not move the character sideways.
            vertices[corner] = engine::Vector3{from.x * cos - from.y * sin, from.x * sin + from.y * cos, from.z} +
                               shift + centre;
        }
    }
}
