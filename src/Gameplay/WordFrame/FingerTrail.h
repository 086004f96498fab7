#pragma once

#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class FingerLinePiece;
namespace engine {
class Material;
class Transform;
}  // namespace engine
namespace ui {
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

// The line that follows the finger from orb to orb, styled by the combo level, and the cancel zone: dragging
// into the upper half of the screen shakes the orbs and shows the cancel label, and reaching 70 % of its
// height cancels the word. The hint hand draws on it too (tutorial mode), until the player's own touch.
class FingerTrail : public engine::Script {
public:
    static constexpr float LengthMultiplier = 1.12f;
    static constexpr float kCancelHeight = 0.7f;
    static constexpr float kShakeBand = 0.2f;
    static constexpr int kHighlightSpriteIdx = 2;

    // The segment template and the parent of all segments.
    engine::Ref<FingerLinePiece> m_LinePrefab;
    engine::Ref<engine::Transform> m_LineParent;
    engine::Ref<ui::Text> m_CancelLabel;
    // The line sprites by combo level.
    std::vector<engine::Ref<ui::Sprite>> m_LineSprites;
    // The "additive" material the brighter line sprites draw with.
    engine::Ref<engine::Material> m_AdditiveMaterial;
    // Overlay fades take 1 s, else none.
    bool m_DoFadeEffects = true;
    // The trail follows the pointer; off for trails that only draw patterns.
    bool m_ListenToMouse = true;
    std::vector<engine::Ref<FingerLinePiece>> m_LinePieces;
    // The objects (orbs) the segments start from, in order.
    std::vector<engine::Ref<engine::Transform>> m_ObjectsUsedInTrail;
    // The open segment follows the pointer; set by a press (and by the hint hand once it lets go).
    bool TakeMousePos = false;
    bool CanCancelWord = true;
    bool m_IsTutorial = false;
    int m_LineSpriteIdx = 0;
    // Pixels from the bottom: the cancel height, and the band below it in which the orbs shake.
    int m_ScreenCutoff = 0;
    int m_ScreenCutoffThreshold = 0;

    // Every frame while following the pointer: whether the orbs shake (the word-play controller shakes them).
    engine::Event<bool> OrbsShaking;
    // The finger reached the cancel height: the word-play controller cancels the word and resets the trail.
    engine::Event<> CancelWordRequested;

    // Ends the open segment at the target and opens the next one there; returns the finished segment's
    // rectangle, nullptr for the first.
    ui::RectTransform* AddPosition(engine::Transform& target);
    void RemoveLastPosition();
    void ResetTrail(bool isTutorial);
    // Points the open segment from its orb to a point of the screen.
    void SetLastLinePosition(engine::Vector3 pos);
    void KillTutorial();
    bool IsDragging() const;
    void SetLineSpritesForComboLevel(int comboLevel);
    void SetLineSprite(int lineIdx, int idx);
    void MoveLineSpriteToTop(int lineIdx);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCancelLabel(bool shown);
    // The line sprite of a combo level, clamped into the list; nullptr without sprites.
    ui::Sprite* LineSprite(int idx) const;
    void ApplySprite(FingerLinePiece& piece, int idx);
    void FadeOverlay(FingerLinePiece& piece, engine::Color color, float duration);
    bool CancelZone(float pointerY);
};
