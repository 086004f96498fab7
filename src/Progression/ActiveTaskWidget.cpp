#include "Progression/ActiveTaskWidget.h"

#include <utility>

#include "Platform/Engine/GameObject.h"

void ActiveTaskWidget::Show(std::shared_ptr<PlayerTask> task, bool /*animated*/) {
    m_Task = std::move(task);
    m_Shown = true;
    gameObject()->SetActive(true);
}

void ActiveTaskWidget::Hide(bool /*animated*/) {
    m_Shown = false;
    gameObject()->SetActive(false);
}
