/*
 * Supplies the default behaviour of a task-list item: a click is passed to the handler set from
 * outside, and the reveal steps take no time. The button reacts only after Initialize has run, so
 * a subclass that overrides it has to call this one or bind the click itself.
 */
#include "Progression/BaseTaskListWidget.h"

#include "Data/Journey/TaskListItem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

void BaseTaskListWidget::Initialize(bool /*previousStatus*/, bool /*includeTravelState*/) {
    ui::Button* button = Button();
    if (button == nullptr) {
        return;
    }
    // Without this, an item built twice would run its click twice for one tap.
    button->onClick().RemoveAllListeners();
    // Through the virtual call, so that a subclass's own click runs.
    button->onClick().AddListener([this] { OnButtonClick(); });
}

void BaseTaskListWidget::OnButtonClick() {
    if (m_OnButtonClickHandler) {
        m_OnButtonClickHandler(*this);
    }
}

float BaseTaskListWidget::AnimateIn(engine::Object* /*reference*/, const UpdateCallback& /*update*/, float /*delay*/) {
    return 0.0F;
}

float BaseTaskListWidget::AnimateOut(engine::Object* /*reference*/, const UpdateCallback& /*update*/, float /*delay*/) {
    return 0.0F;
}

float BaseTaskListWidget::AnimateRemoveRibbon(float /*delay*/) { return 0.0F; }

ui::RectTransform* BaseTaskListWidget::RectTransform() {
    // The component is looked up once and kept; while none is found, each call tries again.
    if (!m_RectTransform) {
        m_RectTransform = engine::Ref<ui::RectTransform>(gameObject()->GetComponent<ui::RectTransform>());
    }
    return m_RectTransform.Get();
}

ui::Button* BaseTaskListWidget::Button() const {
    return m_Button ? m_Button->gameObject()->GetComponent<ui::Button>() : nullptr;
}

void BaseTaskListWidget::HideStatusIcon() {
    if (m_StatusIcon) {
        m_StatusIcon->gameObject()->SetActive(false);
    }
}
