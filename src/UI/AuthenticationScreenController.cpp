/*
 * Connects the sign-in buttons to their login services and brings every choice to one exit.
 * ShowScreen stores the continuation and opens the input area; a service button picks its manager
 * and starts the link behind a loading blocker, while the guest button skips both. Either way
 * FinishFlow lifts the blocker, hides the screen, runs the continuation and closes the input area.
 */
#include "UI/AuthenticationScreenController.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "UI/AuthenticationScreenNodes.h"
#include "UI/InputLogger.h"
#include "UI/UIController.h"

namespace {

// A layout without one of the buttons is tolerated: that choice just gets no listener.
void OnClick(ui::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->onClick().AddListener(std::move(action));
    }
}

ui::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<ui::Button>() : nullptr;
}

void ShowBlocker(bool shown) {
    if (UIController* hub = UIController::Instance()) {
        // Showing and hiding pass the same key, which must stay identical for the two calls to
        // match.
        hub->ShowLoadingInputBlocker(shown, "screen_processing");
    }
}

bool SkipLoginScreen() {
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    // Without a backend the answer is no, so the screen is shown.
    return backend != nullptr && ServerSettings::Get(backend->CurrentServerSettings().skipLoginScreen);
}

}  // namespace

AuthenticationScreenController* AuthenticationScreenController::Load() {
    UIController* hub = UIController::Instance();
    return hub != nullptr ? hub->Open<AuthenticationScreenController>(kAuthenticationScreen) : nullptr;
}

void AuthenticationScreenController::Awake() {
    OnClick(m_FacebookButton.Get(), [this] { UI__LoginWithFacebook(); });
    OnClick(ButtonOf(m_GoogleButton), [this] { UI__LoginWithGoogle(); });
    OnClick(ButtonOf(m_iOSButton), [this] { UI__LoginWithIOS(); });
    OnClick(m_GuestButton.Get(), [this] { UI__ContinueAsGuestButton(); });
}

void AuthenticationScreenController::ShowScreen(std::function<void()> action, bool force) {
    // Checked before anything is opened or stored, so the skipped path has nothing to undo and
    // FinishFlow is not needed.
    if (SkipLoginScreen()) {
        if (action) {
            action();
        }
        return;
    }
    InputLogger::OpenArea(kInputArea);
    OnLoginFinished = std::move(action);
    forced = force;
    if (m_GoogleButton) {
        m_GoogleButton->SetActive(true);
    }
    if (m_iOSButton) {
        m_iOSButton->SetActive(false);
    }
    gameObject()->SetActive(true);
}

void AuthenticationScreenController::UseManagerOf(LoginService service) {
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    // A service without a manager leaves null here, which ConnectDeviceToPlatform takes as nothing
    // to do; the screen then stays open for another choice.
    m_ActiveLoginManager = backend != nullptr ? backend->GetLoginManager(service) : nullptr;
    ConnectDeviceToPlatform();
}

void AuthenticationScreenController::UI__LoginWithFacebook() { UseManagerOf(LoginService::Facebook); }

void AuthenticationScreenController::UI__LoginWithGoogle() { UseManagerOf(LoginService::Google); }

void AuthenticationScreenController::UI__LoginWithIOS() { UseManagerOf(LoginService::Apple); }

void AuthenticationScreenController::ConnectDeviceToPlatform() {
    if (m_ActiveLoginManager == nullptr) {
        return;
    }
    LoginManager::SendLoginStartEvent(m_ActiveLoginManager->Service());
    ShowBlocker(true);
    // The link may answer after the screen has been destroyed, so the callback holds a checked
    // reference instead of a bare this.
    const engine::Ref<AuthenticationScreenController> self(this);
    m_ActiveLoginManager->ConnectDeviceToPlatform([self](bool result, bool isGuest) {
        if (self) {
            self->FinishFlow(result, isGuest);
        } else {
            // The blocker belongs to the hub, not to this screen, and would otherwise stay up with
            // nobody left to lift it.
            ShowBlocker(false);
        }
    });
}

void AuthenticationScreenController::UI__ContinueAsGuestButton() {
    LoginManager::SendLoginStartEvent(LoginService::Guest);
    // No link is attempted, hence a false result together with the guest mark.
    FinishFlow(false, true);
}

// The result only goes into the end event: a failed link closes the screen and continues just as a
// successful one does.
void AuthenticationScreenController::FinishFlow(bool result, bool isGuest) {
    if (m_ActiveLoginManager != nullptr) {
        m_ActiveLoginManager->SendLoginEndEvent(result, isGuest);
    }
    ShowBlocker(false);
    gameObject()->SetActive(false);
    // The member is emptied before the call, so the continuation cannot run twice and may store a
    // new one by showing the screen again.
    if (std::function<void()> finished = std::exchange(OnLoginFinished, nullptr)) {
        finished();
    }
    InputLogger::CloseArea({kInputArea});
}

// Also false while a parent of the screen is inactive.
bool AuthenticationScreenController::IsShown() const { return gameObject()->activeInHierarchy(); }
