/*
 * Builds a new trail segment from a template by creating a fresh object and copying the template's
 * rect, line, overlay and label point onto it. The line is copied first, because the other two may
 * have to hang from its copy.
 */
#include "Gameplay/WordFrame/FingerLinePiece.h"

#include "Gameplay/Effects/UICopies.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

namespace {

// Where the copy of a part goes: a part of the template sits either on the piece itself or on its line (so that
// it turns with the line).
engine::Transform& PlaceFor(const engine::Component& part, const engine::Component& piece, engine::Transform& pieceCopy,
                            engine::Transform* lineCopy) {
    const engine::Transform* partParent = part.transform()->parent();
    // A part whose parent is anything but the piece itself goes on the copied line, however deep
    // it sat in the template; without a line copy it lands on the piece.
    if (lineCopy != nullptr && partParent != piece.transform()) {
        return *lineCopy;
    }
    return pieceCopy;
}

}  // namespace

FingerLinePiece* FingerLinePiece::Copy(engine::Transform& parent) const {
    auto* root = GameObjects::NewChild<ui::RectTransform>(parent, gameObject()->name());
    if (const auto* rect = gameObject()->GetComponent<ui::RectTransform>()) {
        UICopies::CopyRect(*rect, *root);
    }
    auto* piece = root->gameObject()->AddComponent<FingerLinePiece>();
    if (LineImage) {
        piece->LineImage = UICopies::Image(*LineImage, *root, LineImage->gameObject()->name());
    }
    engine::Transform* lineCopy = piece->LineImage ? piece->LineImage->transform() : nullptr;
    if (LineOverlay) {
        piece->LineOverlay = UICopies::Image(*LineOverlay, PlaceFor(*LineOverlay, *this, *root, lineCopy),
                                             LineOverlay->gameObject()->name());
    }
    if (LabelTarget) {
        auto* target = GameObjects::NewChild<ui::RectTransform>(PlaceFor(*LabelTarget, *this, *root, lineCopy),
                                                                LabelTarget->gameObject()->name());
        if (const auto* rect = LabelTarget->gameObject()->GetComponent<ui::RectTransform>()) {
            UICopies::CopyRect(*rect, *target);
        } else {
            // A label point without a RectTransform has no rect to copy, so only its local
            // position is carried over; the copy is a RectTransform either way.
            target->SetLocalPosition(LabelTarget->localPosition());
        }
        piece->LabelTarget = target;
    }
    return piece;
}
