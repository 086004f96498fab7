// The settings screen's side of SettingsController.
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"

void SettingsController::Awake() {
    if (ui::Button* close = m_CloseButton.Get()) {
        close->onClick().RemoveAllListeners();
        close->onClick().AddListener([self = engine::Ref<SettingsController>(this)] {
            if (self) {
                self->ShowScreen(false);
            }
        });
    }
}

bool SettingsController::IsShowing() {
    const UIController* hub = UIController::Instance();
    const SettingsController* tab = hub != nullptr ? hub->SettingsTab() : nullptr;
    return tab != nullptr && tab->gameObject()->activeInHierarchy();
}

void SettingsController::ShowScreen(bool show) {
    if (show) {
        ++m_TimesShown;
    }
    gameObject()->SetActive(show);
}
