/*
 * Signs the player in with Apple and carries the identity token to the backend's login and link
 * calls. A connect method comes first: it fills m_Token from the key chain or from a new
 * authorisation, and the backend calls then send that token. Init has to run before either connect
 * method can reach Apple. Answers arrive through callbacks that the frame hook set up in Init
 * helps to deliver.
 */
#include "PlayFab/AppleLoginManager.h"

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/FrameHooks.h"
#include "Platform/SignIn/AppleAuth.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/KeyChain.h"
#include "Utilities/LVDebug.h"

namespace {

using sdk::signin::AppleCredential;
using sdk::signin::AppleCredentialState;
using sdk::signin::AppleError;

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

AppleLoginManager::AppleLoginManager() : LoginManager(Services::Apple) {}

AppleLoginManager::~AppleLoginManager() {
    // Empty unless Init subscribed. The hook captures this object, so it has to be unsubscribed
    // before the members go.
    if (stopUpdating_) {
        stopUpdating_();
    }
}

void AppleLoginManager::Init() {
    // A repeated call returns here, which keeps the frame hook to a single subscription.
    if (m_AppleAuthManager || !sdk::signin::PlatformSignIn::IsSupported(sdk::signin::Platform::Apple)) {
        return;
    }
    m_AppleAuthManager = std::make_unique<sdk::signin::AppleAuthManager>();
    m_AppleAuthManager->Update();
    m_AppleAuthManager->SetCredentialsRevokedCallback([this] {
        LVDebug::Log(LogTag::Account, "Login: Sign in with Apple was withdrawn");
        // Only a signed-in player whose account has the identity is logged out. The flag makes no
        // difference, as Logout unlinks either way.
        if (IsLoggedInAndConnected()) {
            Logout(false);
        }
    });
    auto& frame = engine::FrameHooks::Of(engine::FramePhase::Routines);
    const auto token = frame.Subscribe([this] { m_AppleAuthManager->Update(); });
    // The closure keeps the phase and the token together, so the destructor can unsubscribe
    // without knowing either.
    stopUpdating_ = [&frame, token] { frame.Unsubscribe(token); };
}

void AppleLoginManager::StoreCredential(const AppleCredential& credential) {
    m_Token = TextOf(credential.identityToken);
    // Later authorisations can come without the e-mail and the name. An empty one leaves the
    // member as it is, and the write below stores the member's value rather than the credential's
    // empty one.
    if (!credential.email.empty()) {
        m_Email = credential.email;
    }
    if (!credential.fullName.empty()) {
        m_FullName = credential.fullName;
    }
    KeyChain::SetKeyChainValues(
        {{emailKey, m_Email}, {AppleIdentityToken, m_Token}, {AppleUserIdKey, credential.user}, {fullNameKey, m_FullName}});
}

void AppleLoginManager::ForgetKeyChain() {
    KeyChain::DeleteKeyChainValues({AppleUserIdKey, AppleIdentityToken, emailKey, fullNameKey});
}

void AppleLoginManager::ConnectDeviceToPlatform(Finished onFinished) {
    if (!m_AppleAuthManager) {
        return;
    }
    // A token already in hand, from the key chain or an earlier sign-in, is linked without asking
    // Apple again.
    if (!m_Token.empty()) {
        StartLink(std::move(onFinished));
        return;
    }
    m_AppleAuthManager->LoginWithAppleId(
        [this, onFinished](const AppleCredential& credential) {
            // Any other kind of credential ends as a failure without an error screen, and nothing
            // of it is stored.
            if (credential.kind != AppleCredential::Kind::AppleId) {
                if (onFinished) {
                    onFinished(false, false);
                }
                return;
            }
            StoreCredential(credential);
            StartLink(onFinished);
        },
        // The screen that started the sign-in waits for its end, a failed one too.
        [this, onFinished](const AppleError& error) {
            // A sign-in that the player cancelled shows no error, but onFinished still runs below.
            if (error.code != AppleError::kCanceled) {
                ShowError("1015", error.text);
            }
            if (onFinished) {
                onFinished(false, false);
            }
        });
}

void AppleLoginManager::ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) {
    if (!m_AppleAuthManager) {
        failed();
        return;
    }
    // Both values are needed: the user id asks Apple for the authorisation's state, and the token
    // is what the backend receives. With either one missing, Apple's silent login is tried
    // instead.
    if (KeyChain::HasKeyChainValue(AppleUserIdKey) && KeyChain::HasKeyChainValue(AppleIdentityToken)) {
        QuickConnectFromKeyChain(std::move(onSuccess), std::move(failed));
        return;
    }
    m_AppleAuthManager->QuickLogin(
        [this, onSuccess, failed](const AppleCredential& credential) {
            if (credential.kind != AppleCredential::Kind::AppleId) {
                failed();
                return;
            }
            StoreCredential(credential);
            onSuccess();
        },
        [failed](const AppleError&) { failed(); });
}

// A credential handed to another developer team cannot sign in here: it counts as a failure, so that the
// start-up goes on with the next service.
void AppleLoginManager::QuickConnectFromKeyChain(Action onSuccess, Action failed) {
    m_AppleAuthManager->GetCredentialState(
        KeyChain::GetKeyChainValue(AppleUserIdKey),
        [this, onSuccess, failed](AppleCredentialState state) {
            switch (state) {
                case AppleCredentialState::Revoked:
                case AppleCredentialState::NotFound:
                    // The deletion has to come before the second attempt. With the values gone,
                    // ConnectDeviceToPlatformQuick fails its key chain check and goes on to
                    // QuickLogin; with them still there it would come back to this state check and
                    // go round again.
                    ForgetKeyChain();
                    m_Token.clear();
                    ConnectDeviceToPlatformQuick(onSuccess, failed);
                    return;
                case AppleCredentialState::Authorized:
                    // Apple confirms only the state here and sends no new credential, so the
                    // token, e-mail and name come from what StoreCredential kept.
                    m_Token = KeyChain::GetKeyChainValue(AppleIdentityToken);
                    m_Email = KeyChain::GetKeyChainValue(emailKey);
                    m_FullName = KeyChain::GetKeyChainValue(fullNameKey);
                    onSuccess();
                    return;
                case AppleCredentialState::Transferred:
                    // Leaves the switch instead of returning, so this state, like a value without
                    // a case, reaches failed() and the caller still gets an answer.
                    break;
            }
            failed();
        },
        [failed](const AppleError&) { failed(); });
}

void AppleLoginManager::LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::LoginWithApple(
        m_Token,
        [this, onResult](const sdk::playfab::LoginResult& result) { OnLoggedInToPlayFabWithService(result, onResult); },
        std::move(onError));
}

void AppleLoginManager::LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::LinkApple(m_Token, forceLink, std::move(onLinked), std::move(onError));
}

void AppleLoginManager::TryLogout(Action /*action*/) { m_Token.clear(); }

// An identity that is not linked to the account needs no unlinking: an error screen would only hide the one
// that led here.
void AppleLoginManager::Logout(bool /*unlink*/, Action action) {
    // Cleared before the unlink is sent, so IsLoggedIn is already false while the backend's answer
    // is awaited.
    m_Token.clear();
    const auto done = [action] {
        if (action) {
            action();
        }
    };
    UnlinkIdentity(done, [this, done](const sdk::playfab::PlayFabError& error) {
        // The action runs after a successful unlink and after this error; any other error shows
        // its message and does not run it.
        if (error.ErrorCode == kAccountNotLinked) {
            done();
            return;
        }
        ShowError("1014", error.ErrorMessage);
    });
}
