#include "Progression/RotateSticker.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/Graphic.h"

ui::Graphic* RotateSticker::Graphic() const { return gameObject()->GetComponent<ui::Graphic>(); }

void RotateSticker::Start() {
    auto turn = tween::DOLocalRotate(*transform(), {0.0F, 0.0F, m_Speed}, 1.0F, tween::RotateMode::LocalAxisAdd);
    turn->SetEase(tween::Ease::Linear);
    // Restart, not increment: the turn never builds up, so the star never drifts from its template's angle
    // by more than one second's worth.
    turn->SetLoops(-1, tween::LoopType::Restart);
}

void RotateSticker::OnDestroy() {
    for (const auto& component : gameObject()->components()) {
        tween::Library::Kill(static_cast<const engine::Object*>(component.get()));
    }
}
