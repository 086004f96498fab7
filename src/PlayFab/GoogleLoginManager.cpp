/*
 * Signs the player in to Google Play Games and passes server auth codes to PlayFab for login and
 * linking. Interactive and silent sign-ins both set m_Authenticated, which IsLoggedIn() reads
 * beside the platform's own identity. A successful PlayFab login or link sets
 * m_ConnectedToPlayfab, and SignOut() clears both flags. The callbacks capture the manager, so it
 * has to outlive a request still under way.
 */
#include "PlayFab/GoogleLoginManager.h"

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Utilities/LVDebug.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;

}  // namespace

bool GoogleLoginManager::DeviceSupportsService() const { return PlatformSignIn::IsSupported(Platform::Google); }

bool GoogleLoginManager::IsLoggedIn() const {
    return !TempSuspendedLogin() && (m_Authenticated || PlatformSignIn::Current(Platform::Google).has_value());
}

std::string GoogleLoginManager::GetCurrentServiceID() const { return PlatformSignIn::ServerAuthCode(); }

void GoogleLoginManager::ConnectDeviceToPlatform(Finished onFinished) {
    PlatformSignIn::SignIn(
        Platform::Google,
        [this, onFinished](const sdk::signin::Identity&) {
            // Set before StartLink(), so that IsLoggedIn() already counts the new sign-in while
            // linking begins, unless the login is suspended.
            m_Authenticated = true;
            LVDebug::Log(LogTag::Account, "Login: Play Games sign-in succeeded");
            StartLink(onFinished);
        },
        [this, onFinished](const sdk::signin::Failure& failure) {
            // Cancelling is the player's choice and shows no error, but onFinished below still
            // hears of it.
            if (!failure.cancelled) {
                LVDebug::Log(LogTag::Account, "error authenticating user ->  status: " + failure.message);
                ShowError("1015", failure.message);
            }
            // The screen that started the sign-in waits for its end, a failed one too.
            if (onFinished) {
                onFinished(false, false);
            }
        });
}

void GoogleLoginManager::ConnectDeviceToPlatformQuick(Action /*onSuccess*/, Action failed) {
    QuickConnect();
    if (failed) {
        failed();
    }
}

// Success leaves its trace in m_Authenticated alone, and a failed sign-in ends the chain without a
// word, as no failure callback is given.
void GoogleLoginManager::QuickConnect() {
    PlatformSignIn::SignInSilently(
        Platform::Google,
        [this](const sdk::signin::Identity&) {
            if (!PlatformSignIn::ServerAuthCode().empty()) {
                m_Authenticated = true;
                return;
            }
            // The check allows zero, so a start value of 2 gives further rounds at 2, 1 and 0. The
            // fourth sign-in without a code finds -1 and stops. The counter is not reset here, so
            // later calls share what is left.
            if (ConnectAttempts < 0) {
                return;
            }
            --ConnectAttempts;
            LVDebug::Log(LogTag::Account, "Successful authentication with Google. Auth But no ServerAuthCode");
            // The code handed to the callback is ignored, because the next round reads
            // ServerAuthCode() itself.
            PlatformSignIn::RequestServerAuthCode([this](const std::string&) { QuickConnect(); });
        },
        nullptr);
}

void GoogleLoginManager::LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) {
    PlatformSignIn::RequestServerAuthCode([this, onResult, onError](const std::string& code) {
        sdk::playfab::PlayFabClient::LoginWithGoogleAccount(
            code,
            [this, onResult](const sdk::playfab::LoginResult& result) {
                // Set before the shared login handling, so code that runs from there already sees
                // the account as connected.
                m_ConnectedToPlayfab = true;
                OnLoggedInToPlayFabWithService(result, onResult);
            },
            onError);
    });
}

// Wraps a link callback so that the flag is set before onLinked runs; a callback that asks
// ConnectedToPlayfab() gets true. An empty onLinked is allowed.
GoogleLoginManager::Action GoogleLoginManager::Connected(Action onLinked) {
    return [this, onLinked = std::move(onLinked)] {
        m_ConnectedToPlayfab = true;
        if (onLinked) {
            onLinked();
        }
    };
}

void GoogleLoginManager::LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) {
    PlatformSignIn::RequestServerAuthCode([this, forceLink, onLinked, onError](const std::string& code) {
        sdk::playfab::PlayFabClient::LinkGoogleAccount(code, forceLink, Connected(onLinked), onError);
    });
}

// Uses the caller's code as it is, without requesting one, and goes to a different PlayFab link
// call than LinkServiceToPlayFabAccount().
void GoogleLoginManager::LinkServiceToNewGoogleAccount(bool forceLink, Action onLinked, ErrorCallback onError,
                                                       const std::string& code) {
    sdk::playfab::PlayFabClient::LinkGooglePlayGamesServicesAccount(code, forceLink, Connected(std::move(onLinked)),
                                                                    std::move(onError));
}

// Both flags have to fall with the platform sign-out: a leftover m_Authenticated would keep
// IsLoggedIn() true with no user present.
void GoogleLoginManager::SignOut() {
    PlatformSignIn::SignOut(Platform::Google);
    m_Authenticated = false;
    m_ConnectedToPlayfab = false;
}

void GoogleLoginManager::Logout(bool unlink, Action action) {
    if (!unlink) {
        SignOut();
        LVDebug::Log(LogTag::Account, "You have been signed out of PlayGamesPlatformed.");
        if (action) {
            action();
        }
        return;
    }
    // The sign-out waits for the unlink. If that fails, the player stays signed in, `action` does
    // not run and the error screen is shown.
    UnlinkIdentity(
        [this, action] {
            SignOut();
            if (action) {
                action();
            }
        },
        [this](const sdk::playfab::PlayFabError& error) {
            LVDebug::LogWarning(LogTag::Account, "error when unlinking the google account");
            ShowError("1013", error.ErrorMessage);
        });
}
