#pragma once

#include "Platform/Engine/Object.h"
#include "UI/YesNoTab.h"

namespace engine {
class Transform;
}
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// The question after a level whose XP the wallet could not cover: refill the wallet in the shop's daily
// offers? Its dimming layer stands behind the task list, a tap outside answers no, and its anchor points at
// the wallet.
class EmptyWalletQuestion : public YesNoTab {
public:
    engine::Ref<ui::RectTransform> m_PositionItem;
    engine::Ref<engine::Transform> m_DarkBackground;
    engine::Ref<ui::Button> m_CloseBackground;
    engine::Ref<ui::RectTransform> m_ExpBadge;

    ui::RectTransform* PositionItem() const { return m_PositionItem.Get(); }
    ui::RectTransform* ExpBadge() const { return m_ExpBadge.Get(); }
    ui::Button* CloseBackground() const { return m_CloseBackground.Get(); }

    // The outside tap answers no; the dimming layer goes under `backgroundParent` at `siblingIndex` (its own
    // place when there is no parent); the anchor stands at the target.
    void Init(engine::Transform* target, engine::Transform* backgroundParent, int siblingIndex);
    // The dimming layer goes with the question.
    void Close() override;
};
