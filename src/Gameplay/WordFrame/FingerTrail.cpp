/*
 * Draws the trail from two lists kept in step: the objects touched and the line pieces that start
 * at them. AddPosition ends the last piece at the new object and starts another there, and Update
 * stretches that open piece to the pointer and checks the pointer's height for cancelling the
 * word. RemoveLastPosition and ResetTrail shorten both lists together, so the last piece keeps
 * matching the last object. Without a line prefab only the objects are recorded.
 */
#include "Gameplay/WordFrame/FingerTrail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gameplay/WordFrame/FingerLinePiece.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Vibration.h"

namespace {

constexpr engine::Color kFinishedOverlay{0, 0, 0, 1};
constexpr engine::Color kHighlightOverlay{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void FingerTrail::Start() {
    const float height = static_cast<float>(engine::Screen::height());
    m_ScreenCutoff = static_cast<int>(std::ceil(kCancelHeight * height));
    m_ScreenCutoffThreshold = static_cast<int>(std::ceil(kShakeBand * height));
    ShowCancelLabel(false);
    if (m_CancelLabel && m_LineParent) {
        m_CancelLabel->transform()->SetParent(m_LineParent.Get());
    }
}

void FingerTrail::Update() {
    if (!m_ListenToMouse) {
        return;
    }
    // A press during a tutorial clears its trail and leaves tutorial mode, so the rest of this
    // frame already runs as ordinary play.
    if (m_IsTutorial && engine::Input::GetMouseButton(0)) {
        ResetTrail(false);
    }
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (!m_IsTutorial && !m_LinePieces.empty() && TakeMousePos) {
        SetLastLinePosition(pointer);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        TakeMousePos = true;
    }
    OrbsShaking(CancelZone(pointer.y));
}

// Whether the orbs shake for the pointer's height; at the cancel height the word is cancelled instead.
bool FingerTrail::CancelZone(float pointerY) {
    if (!CanCancelWord || m_LinePieces.empty() || !TakeMousePos) {
        return false;
    }
    // With a cutoff of 800 and a threshold of 100, y = 690 leaves 110 and nothing shakes, 700
    // leaves 100 and the orbs shake, and 800 cancels the word.
    const bool shake = static_cast<float>(m_ScreenCutoff) - pointerY <= static_cast<float>(m_ScreenCutoffThreshold);
    ShowCancelLabel(shake);
    if (pointerY >= static_cast<float>(m_ScreenCutoff)) {
        CancelWordRequested();
        return false;
    }
    return shake;
}

void FingerTrail::SetLastLinePosition(engine::Vector3 pos) {
    engine::Transform* anchor = m_ObjectsUsedInTrail.empty() ? nullptr : m_ObjectsUsedInTrail.back().Get();
    FingerLinePiece* piece = m_LinePieces.empty() ? nullptr : m_LinePieces.back().Get();
    if (anchor == nullptr || piece == nullptr) {
        return;
    }
    // In the anchor's local space the line starts at the origin. The inverse transform also
    // divides by the anchor's own scale, which the multiplication puts back, taking x and y scale
    // as equal.
    const engine::Vector3 p = anchor->InverseTransformPoint(pos) * anchor->localScale().x;
    if (ui::Image* line = piece->LineImage.Get()) {
        if (ui::RectTransform* rect = line->rectTransform()) {
            rect->SetSizeDelta({rect->sizeDelta().x, engine::Vector2(p).magnitude() * LengthMultiplier});
        }
        // The line points up at rotation 0, hence the 90 degrees: p = (5, 0), straight right,
        // gives 0 - 90 = -90, and p = (0, 5), straight up, gives 90 - 90 = 0.
        GameObjects::ResetLocalRotationZ(*line, std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
    }
    if (m_CancelLabel && piece->LabelTarget) {
        m_CancelLabel->transform()->SetPosition(piece->LabelTarget->position());
    }
}

ui::RectTransform* FingerTrail::AddPosition(engine::Transform& target) {
    ui::RectTransform* finished = nullptr;
    if (FingerLinePiece* last = m_LinePieces.empty() ? nullptr : m_LinePieces.back().Get()) {
        last->gameObject()->SetActive(true);
        FadeOverlay(*last, kFinishedOverlay, m_DoFadeEffects ? 1.0f : 0.0f);
        // This has to come before the target is appended below: the piece is measured from the
        // last object in the list, which is still the one it starts at.
        SetLastLinePosition(target.position());
        finished = last->gameObject()->GetComponent<ui::RectTransform>();
    }
    if (m_LinePrefab) {
        engine::Transform& parent = m_LineParent ? *m_LineParent : *transform();
        FingerLinePiece* piece = m_LinePrefab->Copy(parent);
        piece->transform()->SetPosition(target.position());
        ApplySprite(*piece, m_LineSpriteIdx);
        if (m_LineSpriteIdx == kHighlightSpriteIdx) {
            FadeOverlay(*piece, kHighlightOverlay, 0);
        }
        // The new piece has no end until the pointer or the next object gives it one, so without a
        // pointer it stays hidden until the next AddPosition finishes it.
        piece->gameObject()->SetActive(TakeMousePos);
        m_LinePieces.emplace_back(piece);
    }
    Vibration::VibratePop();
    m_ObjectsUsedInTrail.emplace_back(&target);
    return finished;
}

void FingerTrail::RemoveLastPosition() {
    if (!m_LinePieces.empty()) {
        GameObjects::Destroy(m_LinePieces.back().Get());
        m_LinePieces.pop_back();
    }
    if (!m_ObjectsUsedInTrail.empty()) {
        m_ObjectsUsedInTrail.pop_back();
    }
    // The piece before the removed one is open again, and with no pointer to follow it is hidden,
    // as AddPosition leaves a new piece.
    if (!TakeMousePos && !m_LinePieces.empty() && m_LinePieces.back()) {
        m_LinePieces.back()->gameObject()->SetActive(false);
    }
}

void FingerTrail::ResetTrail(bool isTutorial) {
    ShowCancelLabel(false);
    m_IsTutorial = isTutorial;
    for (const auto& piece : m_LinePieces) {
        GameObjects::Destroy(piece.Get());
    }
    m_LinePieces.clear();
    m_ObjectsUsedInTrail.clear();
}

void FingerTrail::KillTutorial() {
    if (m_IsTutorial) {
        ResetTrail(false);
    }
}

bool FingerTrail::IsDragging() const { return TakeMousePos && engine::Input::GetMouseButton(0); }

void FingerTrail::SetLineSpritesForComboLevel(int comboLevel) {
    // The index is kept for pieces added later as well as applied to those already drawn.
    m_LineSpriteIdx = comboLevel;
    for (const auto& piece : m_LinePieces) {
        if (piece) {
            ApplySprite(*piece, comboLevel);
        }
    }
}

void FingerTrail::SetLineSprite(int lineIdx, int idx) {
    if (lineIdx < 0 || lineIdx >= static_cast<int>(m_LinePieces.size())) {
        return;
    }
    FingerLinePiece* piece = m_LinePieces[static_cast<std::size_t>(lineIdx)].Get();
    if (piece == nullptr) {
        return;
    }
    ApplySprite(*piece, idx);
    if (piece->gameObject()->activeSelf()) {
        FadeOverlay(*piece, kFinishedOverlay, m_DoFadeEffects ? 1.0f : 0.0f);
    }
}

void FingerTrail::MoveLineSpriteToTop(int lineIdx) {
    if (lineIdx >= 0 && lineIdx < static_cast<int>(m_LinePieces.size())) {
        if (FingerLinePiece* piece = m_LinePieces[static_cast<std::size_t>(lineIdx)].Get()) {
            piece->transform()->SetAsLastSibling();
        }
    }
}

void FingerTrail::ShowCancelLabel(bool shown) {
    if (m_CancelLabel) {
        engine::Color color = m_CancelLabel->color();
        color.a = shown ? 1.0f : 0.0f;
        m_CancelLabel->SetColor(color);
    }
}

ui::Sprite* FingerTrail::LineSprite(int idx) const {
    if (m_LineSprites.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(m_LineSprites.size()) - 1;
    // An index out of range takes the nearest sprite: with 4 sprites, 7 gives the one at 3 and -1
    // the one at 0.
    return m_LineSprites[static_cast<std::size_t>(std::clamp(idx, 0, last))].Get();
}

void FingerTrail::ApplySprite(FingerLinePiece& piece, int idx) {
    if (ui::Image* line = piece.LineImage.Get()) {
        line->SetSprite(LineSprite(idx));
        // The material follows the index asked for, not the clamped one: with a single sprite,
        // index 2 draws sprite 0 with the additive material. Index 0 clears the material.
        line->SetMaterial(idx > 0 ? m_AdditiveMaterial : engine::Ref<engine::Material>());
    }
}

void FingerTrail::FadeOverlay(FingerLinePiece& piece, engine::Color color, float duration) {
    ui::Image* overlay = piece.LineOverlay.Get();
    if (overlay == nullptr) {
        return;
    }
    if (duration <= 0) {
        overlay->SetColor(color);
        return;
    }
    DoTween::DoColor(overlay, color, duration);
}
