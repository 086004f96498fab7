/*
 * Wires the top bar's settings badge and dictionary button and passes enabling on to its widgets.
 * Awake gives the badge its value source and first value; Start then subscribes to the unread
 * count, so that each change makes the badge recompute its sum. OnDestroy ends that subscription
 * through the reference and token Start stored.
 */
#include "UI/TopBar.h"

#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Platform/UI/Button.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/SettingsView.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"

void TopBar::Awake() {
    if (NotificationCircle* badge = m_SettingsNotification.Get()) {
        badge->RemoveValueLabel();
        badge->ValueSource = [] { return SettingsView::NewAvatarCount() + SettingsView::NewHelpshiftMessageCount(); };
        badge->UpdateValue(true);
    }
    if (ui::Button* dictionary = m_DictionaryButton.Get()) {
        // Listeners already on the button are dropped first, so one tap runs just this handler.
        // The hub is looked up at the tap, and without a hub or dialog the tap does nothing.
        dictionary->onClick().RemoveAllListeners();
        dictionary->onClick().AddListener([] {
            UIController* hub = UIController::Instance();
            if (DictionaryDialog* dialog = hub != nullptr ? hub->LoadDictionaryDialog() : nullptr) {
                dialog->ShowDictionaryDialog();
            }
        });
    }
}

// The services hub is up by the top bar's first frame; the badge hears the support desk's unread count from then.
void TopBar::Start() {
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        m_UnreadCountSource = engine::Ref<ServicesHandler>(services);
        // The handler holds a reference to the badge instead of the bar and checks it on each
        // call; the count passed in is ignored because the value source reads both counts afresh.
        m_UnreadCountToken = services->UnreadCountChanged().Subscribe([badge = m_SettingsNotification](std::int32_t) {
            if (badge) {
                badge->UpdateValue(true);
            }
        });
    }
}

void TopBar::OnDestroy() {
    // The reference is empty when Start found no services hub, so there is nothing to unsubscribe
    // from.
    if (m_UnreadCountSource) {
        m_UnreadCountSource->UnreadCountChanged().Unsubscribe(m_UnreadCountToken);
    }
}

TopBarCurrencyWidget* TopBar::CurrencyWidget(std::string_view resourceID) const {
    for (const auto& widget : m_CurrencyWidgets) {
        if (widget && widget->ResourceID == resourceID) {
            return widget.Get();
        }
    }
    return nullptr;
}

// A missing widget stays nullptr through the cast, and an "xp" widget of another class gives
// nullptr too.
VizurXPTopBarWidget* TopBar::VizurXPWidget() const { return dynamic_cast<VizurXPTopBarWidget*>(CurrencyWidget("xp")); }

void TopBar::EnableWidgets(bool enable) {
    for (const auto& widget : m_CurrencyWidgets) {
        if (widget) {
            widget->Enable(enable);
        }
    }
}

void TopBar::EnableRightButtons(bool enable) {
    for (ui::Button* button : {m_SettingsButton.Get(), m_DictionaryButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(enable);
        }
    }
}
