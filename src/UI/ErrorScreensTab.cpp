/*
 * Shows the game's error screens in one tab: a generic error panel that can be closed, and the
 * account-lost and restart screens, which block. Each opening call goes through `SetTabActive`
 * first and then sets what a tap on the input blocker does: it closes a generic error and does
 * nothing on a blocking screen. The generic panel can lie over a blocking one, so closing it hides
 * the whole tab only when no blocking screen is up.
 */
#include "UI/ErrorScreensTab.h"

#include <utility>

#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/SomethingWentWrongTab.h"
#include "UI/UIController.h"

namespace {

// A term without a translation shows as empty text and not as its key.
std::string Translation(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(""); }

std::string TypeName(ErrorScreensTab::ErrorTypes type) {
    // These words are part of the translation terms, so they have to match the keys. Every type
    // but `Authentication` reads as standard.
    return type == ErrorScreensTab::ErrorTypes::Authentication ? "authentication" : "standard";
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void SetText(ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void Replace(ui::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        // Leaves at most one action on the button however often a screen is opened; an empty
        // `action` leaves it without any.
        button->onClick().RemoveAllListeners();
        if (action) {
            button->onClick().AddListener(std::move(action));
        }
    }
}

}  // namespace

ErrorScreensTab* ErrorScreensTab::Load() {
    UIController* hub = UIController::Instance();
    // `Init` is handed over as the setup step, since the tab's buttons have no actions before it.
    // Without a hub there is no tab.
    return hub != nullptr ? hub->Open<ErrorScreensTab>(kErrorScreensTab, [](ErrorScreensTab& tab) { tab.Init(); })
                          : nullptr;
}

void ErrorScreensTab::Init() {
    SetShown(m_AccountLostScreen.Get(), false);
    SetShown(m_RestartToContinueScreen.Get(), false);
    if (m_SomethingWentWrongTab) {
        m_SomethingWentWrongTab->Init();
        // Comes after the panel's own `Init`, so that this action is the one left on its close
        // button.
        Replace(m_SomethingWentWrongTab->CloseButton.Get(), [this] { CloseGenericError(); });
    }
    Replace(m_RestartButton.Get(), [this] { UI__RestartGame(); });
}

void ErrorScreensTab::SetTabActive(bool active) {
    if (active && m_SomethingWentWrongTab) {
        // Drops the action of the error before, so that it cannot run for the next one.
        m_SomethingWentWrongTab->OnClose = nullptr;
    }
    SetShown(m_ErrorsTab.Get(), active);
}

void ErrorScreensTab::OpenGenericError(const std::string& errorCode, ErrorTypes errorType, const std::string& details,
                                       std::function<void()> onClose) {
    // Has to come before `OpenWithContent`: `SetTabActive` clears `OnClose` and would otherwise
    // wipe the action passed in here.
    SetTabActive(true);
    // Set anew each time, because a blocking screen opened earlier has stripped the blocker of its
    // action.
    Replace(InputBlockerButton.Get(), [this] { CloseGenericError(); });
    if (UIController* hub = UIController::Instance(); hub != nullptr && errorType == ErrorTypes::Authentication) {
        // Lifts the hub's loading blocker of this name for an authentication error.
        hub->ShowLoadingInputBlocker(false, "screen_processing");
    }
    const std::string type = TypeName(errorType);
    // For a standard error the terms are "genericErrorScreen_standard_header" and
    // "genericErrorScreen_standard_description".
    const std::string header = Translation("genericErrorScreen_" + type + "_header");
    const std::string description = Translation("genericErrorScreen_" + type + "_description");
    if (m_SomethingWentWrongTab) {
        m_SomethingWentWrongTab->OpenWithContent(errorCode, header, description, details, std::move(onClose));
    }
}

// The account-lost and restart-to-continue screens stay: an error shown over them closes alone. An error
// closes once: a second tap (the blocker's after the button's) runs its action no more.
void ErrorScreensTab::CloseGenericError() {
    // The panel's own active flag marks an error still open. It is cleared below, which makes the
    // second tap end here.
    if (!m_SomethingWentWrongTab || !m_SomethingWentWrongTab->gameObject()->activeSelf()) {
        return;
    }
    if (!BlockingScreenShown()) {
        SetShown(m_ErrorsTab.Get(), false);
    }
    // Hidden before the action runs. In the other order, an error opened by that action would be
    // hidden right after it appeared.
    m_SomethingWentWrongTab->gameObject()->SetActive(false);
    // A copy: the action may open the next error, which replaces the panel's.
    if (const std::function<void()> onClose = m_SomethingWentWrongTab->OnClose) {
        onClose();
    }
}

void ErrorScreensTab::OpenAccountLostError(const std::string& errorCode, const std::string& deviceId,
                                           const std::string& deviceModel, const std::string& deviceOS,
                                           const std::string& playFabId) {
    SetTabActive(true);
    // No action on the blocker, so a tap beside the screen cannot dismiss it.
    Replace(InputBlockerButton.Get(), nullptr);
    SetShown(m_AccountLostScreen.Get(), true);
    SetText(m_AccountLostErrorCode.Get(), errorCode);
    SetText(m_AccountLostPlayFabID.Get(), playFabId);
    SetText(m_AccountLostDeviceID.Get(), deviceId);
    SetText(m_AccountLostDeviceModel.Get(), deviceModel);
    SetText(m_AccountLostDeviceOS.Get(), deviceOS);
    Replace(m_ContactCustomerSupportButton.Get(), [] {
        // Looked up at the tap and not when the screen opens; without the services the tap does
        // nothing.
        if (ServicesHandler* services = ServicesHandler::Instance()) {
            services->ShowSupportConversation();
        }
    });
}

void ErrorScreensTab::OpenRestartToContinueError() {
    SetTabActive(true);
    Replace(InputBlockerButton.Get(), nullptr);
    SetShown(m_RestartToContinueScreen.Get(), true);
    // Counts every call, including one made while the screen is already up.
    ++restartToContinueShows_;
}

void ErrorScreensTab::UI__RestartGame() { ResetManager::UI__RestartGame(); }

bool ErrorScreensTab::GenericErrorShown() const {
    // Needs the tab shown as well as the panel, as the panel's own flag can stay set under a
    // hidden tab.
    return Shown(m_ErrorsTab) && m_SomethingWentWrongTab && m_SomethingWentWrongTab->gameObject()->activeInHierarchy();
}

bool ErrorScreensTab::AccountLostShown() const { return Shown(m_ErrorsTab) && Shown(m_AccountLostScreen); }

bool ErrorScreensTab::RestartToContinueShown() const { return Shown(m_ErrorsTab) && Shown(m_RestartToContinueScreen); }

bool ErrorScreensTab::BlockingScreenShown() const {
    // Reads each screen's own flag and not the hierarchy, so the answer does not depend on whether
    // the tab around it is shown.
    return (m_AccountLostScreen && m_AccountLostScreen->activeSelf()) ||
           (m_RestartToContinueScreen && m_RestartToContinueScreen->activeSelf());
}
