/*
 * Creates a message dialog in the hub and runs its texts and buttons. Every button made known to
 * it, by the layout or by `AddButton`, is wired through `ReportIndex` to `DefaultButtonClick`,
 * which locks the button, calls `OnButtonClick` and then destroys the dialog if `CloseOnClick` is
 * set. A button's place in `m_Buttons` is the index it reports, so entries must not be reordered
 * or removed once wired.
 */
#include "UI/Dialog.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/DialogNodes.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/TMP_Texts.h"

namespace {

ui::Text* LabelOf(const ui::Button& button) { return button.gameObject()->GetComponentInChildren<ui::Text>(true); }

}  // namespace

Dialog* Dialog::Create(const ScreenDesc& layout) {
    UIController* hub = UIController::Instance();
    // Without a tutorial layer the dialog goes directly under the hub.
    engine::Transform* layer = hub != nullptr && hub->OnboardingParent() != nullptr ? hub->OnboardingParent() : nullptr;
    return hub != nullptr ? ScreenLoader::Make<Dialog>(layout, layer != nullptr ? layer : hub->transform()) : nullptr;
}

Dialog* Dialog::Create(const ScreenDesc& layout, const std::string& textId, std::function<void()> action) {
    Dialog* dialog = Create(layout);
    if (dialog == nullptr) {
        return nullptr;
    }
    dialog->SetTextAndHeader(textId);
    // The index is dropped, so all buttons run the same action, and an empty one is skipped.
    // Closing is left to `DefaultButtonClick`.
    dialog->OnButtonClick = [action = std::move(action)](int) {
        if (action) {
            action();
        }
    };
    return dialog;
}

void Dialog::Awake() {
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        if (ui::Button* button = m_Buttons[i].Get()) {
            ReportIndex(*button, static_cast<int>(i));
            if (ui::Text* label = LabelOf(*button)) {
                // A default caption, which `SetButtonText` can replace.
                TMP_Texts::SetTermCallback(*label, "UI/button_ok");
            }
        }
    }
}

void Dialog::ReportIndex(ui::Button& button, int idx) {
    // Cleared first, so that wiring a button again does not report one tap twice.
    button.onClick().RemoveAllListeners();
    // The listener checks a `Ref` and not a bare `this`, so a click arriving after the dialog is
    // gone does nothing.
    button.onClick().AddListener([self = engine::Ref<Dialog>(this), idx] {
        if (self) {
            self->DefaultButtonClick(idx);
        }
    });
}

void Dialog::SetTextAndHeader(const std::string& textId) {
    if (m_HeaderText) {
        TMP_Texts::SetTermCallback(*m_HeaderText, textId + "_header");
    }
    if (!m_BodyText) {
        return;
    }
    TMP_Texts::SetTermCallback(*m_BodyText, textId + "_description");
    // The height is measured right below, so the mesh has to be rebuilt for the new text first. A
    // text 130 high gives a background of 130 + 470 = 600.
    m_BodyText->ForceMeshUpdate();
    if (ui::RectTransform* background = m_Background ? m_Background->rectTransform() : nullptr) {
        const float height = std::max(0.0F, m_BodyText->preferredHeight()) + kBackgroundMargin;
        background->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
    }
}

void Dialog::DefaultButtonClick(int idx) {
    if (ui::Button* button = ButtonAt(idx)) {
        // Locked before the handler runs. `CloseOnClick` is read only after it, so a handler can
        // still clear the flag to keep the dialog open, but the tapped button then stays locked.
        button->SetInteractable(false);
    }
    if (OnButtonClick) {
        OnButtonClick(idx);
    }
    if (CloseOnClick) {
        GameObjects::Destroy(gameObject());
    }
}

ui::Button* Dialog::AddButton(const std::string& textId) {
    if (!m_ButtonParent) {
        return nullptr;
    }
    auto* button = ScreenLoader::Make<ui::Button>(kDialogButton, m_ButtonParent.Get());
    if (button == nullptr) {
        return nullptr;
    }
    m_Buttons.emplace_back(button);
    // Wired after the append, so the index is the new last one: with one button already there, the
    // added one reports 1.
    ReportIndex(*button, static_cast<int>(m_Buttons.size()) - 1);
    if (ui::Text* label = LabelOf(*button)) {
        TMP_Texts::SetTermCallback(*label, textId);
    }
    const float width = m_Background && m_Background->rectTransform() ? m_Background->rectTransform()->rect().width : 0.0F;
    const auto count = static_cast<float>(m_Buttons.size());
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        if (ui::RectTransform* rect = m_Buttons[i] ? m_Buttons[i]->gameObject()->GetComponent<ui::RectTransform>() : nullptr) {
            // Splits the width into count + 1 equal steps and moves the earlier buttons too: at a
            // width of 900, one button stands at 450, two at 300 and 600. The height of each is
            // kept.
            rect->SetAnchoredPosition({width * static_cast<float>(i + 1) / (count + 1.0F), rect->anchoredPosition().y});
        }
    }
    return button;
}

void Dialog::SetButtonText(const std::string& textId, int idx) {
    ui::Button* button = ButtonAt(idx);
    if (ui::Text* label = button != nullptr ? LabelOf(*button) : nullptr) {
        TMP_Texts::SetTermCallback(*label, textId);
    }
}

void Dialog::SetButtonClick(std::function<void()> action, int idx) {
    if (ui::Button* button = ButtonAt(idx)) {
        // Removes the listener set by `ReportIndex`, so `action` has to close the dialog itself if
        // that is wanted.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(action));
    }
}

ui::Button* Dialog::ButtonAt(int idx) const {
    // The range is checked while still signed, as a negative index would turn into a huge one in
    // the cast. An emptied reference also gives nullptr.
    return idx >= 0 && idx < static_cast<int>(m_Buttons.size()) ? m_Buttons[static_cast<std::size_t>(idx)].Get() : nullptr;
}
