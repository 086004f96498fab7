// The settings screen's profile actions of SettingsController: platform sign-ins, the backend id, consent.
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/Transform.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "Utilities/Systems.h"

namespace {

// Apple's page on managing the apps that use the player's Apple ID.
constexpr const char* kAppleIdAppsPage = "https://support.apple.com/en-us/102571";
// Compared with the object's whole name, so it has to match to the letter, "(Clone)" included.
constexpr const char* kConsentFormName = "ConsentForm(Clone)";

// Null has two causes, no backend manager or no manager for this service; callers treat them
// alike.
LoginManager* ManagerOf(LoginService service) {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr ? manager->GetLoginManager(service) : nullptr;
}

// A service without a manager counts as not connected, so its sign-in state can be asked at any
// time.
bool Connected(LoginService service) {
    const LoginManager* manager = ManagerOf(service);
    return manager != nullptr && manager->IsLoggedInAndConnected();
}

void ShowBlocker(bool shown) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowLoadingInputBlocker(shown, "screen_processing");
    }
}

}  // namespace

void SettingsController::UI__LoginFacebook() {
    m_ActiveLoginManager = ManagerOf(LoginService::Facebook);
    Login();
}

void SettingsController::UI__LoginGoogle() {
    m_ActiveLoginManager = ManagerOf(LoginService::Google);
    Login();
}

void SettingsController::UI__LoginApple() {
    m_ActiveLoginManager = ManagerOf(LoginService::Apple);
    Login();
}

// Expects m_ActiveLoginManager to be set by the caller just before. A null one means the service
// is unavailable, and the return comes before the blocker goes up, so no callback is needed to
// lower it.
void SettingsController::Login() {
    if (m_ActiveLoginManager == nullptr) {
        return;
    }
    ShowBlocker(true);
    const engine::Ref<SettingsController> self(this);
    m_ActiveLoginManager->LinkFromScreen([self](bool result, bool isGuest) {
        if (self) {
            self->FinishFlow(result, isGuest);
        } else {
            // With the controller gone there is no FinishFlow to lower the blocker, and the hub
            // would keep blocking input.
            ShowBlocker(false);
        }
    });
}

// The link's end event went out with the link (`LoginManager::LinkFromScreen`); a failure's message is the
// manager's own.
void SettingsController::FinishFlow(bool /*result*/, bool /*isGuest*/) {
    // The outcome is not looked at: HandleLoginButtons reads the connection state afresh, which is
    // right for success and failure alike.
    ShowBlocker(false);
    m_ActiveLoginManager = nullptr;
    HandleLoginButtons();
}

void SettingsController::HandleLoginButtons() {
    if (!m_view) {
        return;
    }
    m_view->ShowFacebookLoginButton(Connected(LoginService::Facebook));
    m_view->ShowGoogleLoginButton(Connected(LoginService::Google));
    m_view->ShowAppleLoginButton(Connected(LoginService::Apple));
    m_view->ShowTestLoginButton();
}

// A quiet attempt made when the screen opens: no blocker and no active manager. It stops if Google
// is missing or already connected, and success and failure share one callback, as either way the
// buttons just need redrawing.
void SettingsController::TryLoginGoogle() {
    LoginManager* google = ManagerOf(LoginService::Google);
    if (google == nullptr || google->IsLoggedInAndConnected()) {
        return;
    }
    const engine::Ref<SettingsController> self(this);
    const auto refresh = [self] {
        if (self) {
            self->HandleLoginButtons();
        }
    };
    google->ConnectDeviceToPlatformQuick(refresh, refresh);
}

// The question is answered whether or not the service still has a manager to sign out of.
void SettingsController::LogOut(LoginService service, void (SettingsView::*disableButton)()) {
    // Closes the question first, so it goes away even when the return below is taken.
    UI__ShowAreYouSureLogoutTab(false, service);
    LoginManager* manager = ManagerOf(service);
    if (manager == nullptr) {
        return;
    }
    // The button is disabled before the logout starts, which keeps a second tap from starting
    // another. `disableButton` is a pointer to the view's method for this service.
    if (m_view) {
        (m_view.Get()->*disableButton)();
    }
    const engine::Ref<SettingsController> self(this);
    manager->StartLogout([self] {
        if (self) {
            self->HandleLoginButtons();
        }
    });
}

void SettingsController::UI__LogOutFacebook() { LogOut(LoginService::Facebook, &SettingsView::LogoutFacebookButtonDisable); }

void SettingsController::UI__LogOutGoogle() { LogOut(LoginService::Google, &SettingsView::LogoutGoogleButtonDisable); }

// Unlike the other two this does not go through LogOut: it asks and, on yes, opens Apple's page,
// where the player can end the link. The connection state here stays as it was.
void SettingsController::UI__LogOutApple() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    // The dialog may not be made, hence the test before its standard answers are relabelled.
    if (YesNoTab* ask = hub->ShowYesNoTab("", "settings_logout_apple", [] { engine::OpenURL(kAppleIdAppsPage); })) {
        ask->SetYesLabelTerm("UI/button_go");
        ask->SetNoLabelTerm("UI/button_cancel");
    }
}

void SettingsController::UI__ShowAreYouSureLogoutTab(bool show, LoginService service) {
    if (m_view) {
        m_view->UI__ShowAreYouSureLogoutTab(show, service);
    }
}

void SettingsController::ShowProfilePanel() {
    // The buttons are brought up to date before the panel appears, so it does not open with an old
    // state.
    HandleLoginButtons();
    if (m_view) {
        m_view->ShowProfilePanel();
        m_view->QuickOpenRootPanel();
    }
}

void SettingsController::UI__CopyPlayfabId() {
    UIController::FloatMessage("UI/copied_to_clipboard");
    Systems::SetTextOnClipboard(UserData::Instance().PlayFabId);
}

// The framework's form is made in a scene of its own: under the hub it shows above the game's screens.
void SettingsController::CMPConsent() {
    // Up before the flow starts. Either its callback lowers the blocker or, without a services
    // hub, the else branch does; the callback captures nothing, so it works without this
    // controller.
    ShowBlocker(true);
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        services->LoadAndShowCmpFlowToExistingUsers([] { ShowBlocker(false); });
    } else {
        ShowBlocker(false);
    }
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    // Looks through the game objects by name and moves each match under the hub.
    for (engine::GameObject* form : engine::Object::FindObjectsOfType<engine::GameObject>(true)) {
        if (form->name() == kConsentFormName) {
            form->transform()->SetParent(hub->transform(), false);
        }
    }
}
