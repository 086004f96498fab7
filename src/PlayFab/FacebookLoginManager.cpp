/*
 * Signs the player in through the Facebook SDK and uses the resulting access token to log in to
 * PlayFab or to link the account. Both backend calls go through WithAccessToken(), which refreshes
 * a missing token before the call is made. The signed-in state is not stored here but asked of
 * PlatformSignIn each time, so it follows the SDK. The backend callbacks capture the manager,
 * which therefore has to outlive a running request.
 */
#include "PlayFab/FacebookLoginManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Data/Config/TitleDataManager.h"
#include "GameSetup/ResetManager.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;

constexpr float kCheckLoginDelaySeconds = 1.0f;

}  // namespace

bool FacebookLoginManager::DeviceSupportsService() const { return PlatformSignIn::IsSupported(Platform::Facebook); }

// A suspended login hides the SDK's identity: the player reads as logged out while PlatformSignIn
// still holds the user.
bool FacebookLoginManager::IsLoggedIn() const {
    return !TempSuspendedLogin() && PlatformSignIn::Current(Platform::Facebook).has_value();
}

// A linked account is not enough, since it may belong to another Facebook user than the one signed
// in on this device. With account id "A" and signed-in user "B" the answer is false.
bool FacebookLoginManager::IsLoggedInAndConnected() const {
    const auto identity = PlatformSignIn::Current(Platform::Facebook);
    return IsLoggedIn() && AccountHasIdentity() && identity && ServiceUserId() == identity->userId;
}

std::string FacebookLoginManager::GetCurrentServiceID() const { return PlatformSignIn::AccessToken(); }

std::vector<std::string> FacebookLoginManager::ReadPermissions() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Title data or its friends configuration may be absent; then only the public profile is
    // requested.
    const bool friends =
        titleData && titleData->FriendsConfig() && titleData->FriendsConfig()->requestFacebookFriendsPermission;
    std::vector<std::string> permissions{"public_profile"};
    if (friends) {
        permissions.emplace_back("user_friends");
    }
    return permissions;
}

void FacebookLoginManager::ConnectDeviceToPlatform(Finished onFinished) {
    LVDebug::Log(LogTag::Facebook, "log in with FB called ");
    PlatformSignIn::SignIn(
        Platform::Facebook,
        [this, onFinished](const sdk::signin::Identity& identity) {
            LVDebug::Log(LogTag::Facebook,
                         fmt::format("Logged in with permissions: [{}]", fmt::join(identity.permissions, ",")));
            StartLink(onFinished);
        },
        [this, onFinished](const sdk::signin::Failure& failure) {
            // A player who cancels sees no error screen and gets no restart, but onFinished still
            // runs below.
            if (!failure.cancelled) {
                ShowError("1016", failure.message, [] { ResetManager::RestartGame(); });
            }
            // The screen that started the sign-in waits for its end, a failed one too.
            if (onFinished) {
                onFinished(false, false);
            }
        },
        ReadPermissions());
}

// Asks for no extra permissions and shows no error screen. Both callbacks are called unchecked, so
// the caller has to pass both.
void FacebookLoginManager::ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) {
    PlatformSignIn::SignIn(
        Platform::Facebook, [onSuccess](const sdk::signin::Identity&) { onSuccess(); },
        [failed](const sdk::signin::Failure&) { failed(); });
}

// `use` runs on each path, with an empty token if none could be had, so the request behind it is
// still made. `step` is held as a bare pointer until the refresh answers, so it has to stay valid
// that long; the callers pass string literals.
void FacebookLoginManager::WithAccessToken(const char* step, std::function<void(const std::string&)> use) {
    const std::string token = PlatformSignIn::AccessToken();
    // Without a signed-in user there is nothing to refresh, so the empty token is passed on at
    // once.
    if (!token.empty() || !PlatformSignIn::Current(Platform::Facebook)) {
        use(token);
        return;
    }
    PlatformSignIn::RefreshAccessToken([step, use = std::move(use)](bool) {
        const std::string refreshed = PlatformSignIn::AccessToken();
        if (refreshed.empty()) {
            LVDebug::Log(LogTag::Facebook, fmt::format("{} no token found", step));
        }
        use(refreshed);
    });
}

void FacebookLoginManager::LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) {
    WithAccessToken("LoginToPlayFabWithService", [this, onResult, onError](const std::string& token) {
        sdk::playfab::PlayFabClient::LoginWithFacebook(
            token,
            [this, onResult](const sdk::playfab::LoginResult& result) {
                OnLoggedInToPlayFabWithService(result, onResult);
            },
            onError);
    });
}

void FacebookLoginManager::LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) {
    WithAccessToken("LinkServiceToPlayFabAccount", [forceLink, onLinked, onError](const std::string& token) {
        sdk::playfab::PlayFabClient::LinkFacebookAccount(token, forceLink, onLinked, onError);
    });
}

void FacebookLoginManager::CheckFacebookLogin(Action onSuccess, Action failed) {
    // The sign-in is looked up after the delay, not before, so one that completes within that
    // second still counts. The callbacks do not capture the manager, and either of them may be
    // empty.
    CoroutineManager::RunAfterDelay(kCheckLoginDelaySeconds, [onSuccess, failed] {
        if (!PlatformSignIn::Current(Platform::Facebook)) {
            if (failed) {
                failed();
            }
            return;
        }
        PlatformSignIn::RefreshAccessToken([onSuccess, failed](bool refreshed) {
            const Action& answer = refreshed ? onSuccess : failed;
            if (answer) {
                answer();
            }
        });
    });
}

void FacebookLoginManager::Logout(bool unlink, Action action) {
    const auto signOut = [action] {
        PlatformSignIn::SignOut(Platform::Facebook);
        if (action) {
            action();
        }
    };
    if (!unlink) {
        signOut();
        return;
    }
    // The SDK sign-out waits for the unlink to succeed. On an error other than kAccountNotLinked
    // the player stays signed in, `action` does not run and only the error screen appears.
    UnlinkIdentity(signOut, [this, signOut](const sdk::playfab::PlayFabError& error) {
        if (error.ErrorCode == kAccountNotLinked) {
            signOut();
            return;
        }
        ShowError("1014", error.ErrorMessage);
    });
}
