/*
 * Sets the question up around the wallet and takes it down again. Init may move the dimming layer
 * out of the question's own tree, so Close has to destroy that layer separately before the base
 * closes the rest.
 */
#include "Progression/EmptyWalletQuestion.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

void EmptyWalletQuestion::Init(engine::Transform* target, engine::Transform* backgroundParent, int siblingIndex) {
    if (ui::Button* outside = m_CloseBackground.Get()) {
        outside->onClick().RemoveAllListeners();
        outside->onClick().AddListener([self = engine::Ref<EmptyWalletQuestion>(this)] {
            if (self && self->m_No) {
                // Goes through the No button's own listeners, so a tap outside takes exactly the
                // path of that answer.
                self->m_No->onClick().Invoke();
            }
        });
    }
    if (m_DarkBackground && backgroundParent != nullptr) {
        m_DarkBackground->SetParent(backgroundParent, false);
        // A negative index would turn into a huge one in the unsigned cast, so -1 becomes 0, the
        // first place.
        m_DarkBackground->SetSiblingIndex(static_cast<std::size_t>(std::max(0, siblingIndex)));
    }
    if (m_PositionItem && target != nullptr) {
        m_PositionItem->SetPosition(target->position());
    }
}

void EmptyWalletQuestion::Close() {
    GameObjects::Destroy(m_DarkBackground);
    YesNoTab::Close();
}
