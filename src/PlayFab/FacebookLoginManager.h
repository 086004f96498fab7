#pragma once

#include <string>
#include <vector>

#include "PlayFab/LoginManager.h"

// Facebook: the SDK's sign-in with the read permissions the friends feature needs, the access token as the
// backend credential (refreshed when it has lapsed while the SDK still holds the player), and a sign-out the
// settings screen may offer. A failed sign-in restarts the game once its error screen closes.
class FacebookLoginManager : public LoginManager {
public:
    FacebookLoginManager() : LoginManager(Services::Facebook) {}
    using LoginManager::LinkServiceToPlayFabAccount;

    bool DeviceSupportsService() const override;
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override;
    // The account info's Facebook id is the signed-in user's.
    bool IsLoggedInAndConnected() const override;
    // The current access token.
    std::string GetCurrentServiceID() const override;

    void ConnectDeviceToPlatform(Finished onFinished) override;
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) override;
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) override;
    void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) override;
    void TryLogout(Action action = nullptr) override { Logout(false, std::move(action)); }
    // An identity that was not linked counts as unlinked.
    void Logout(bool unlink = false, Action action = nullptr) override;

    // A second of grace, then a signed-in player's access token is refreshed: `onSuccess` once a fresh one
    // arrives, `failed` when it does not or when nobody is signed in.
    void CheckFacebookLogin(Action onSuccess, Action failed);

    // "public_profile", and "user_friends" when the friends configuration asks for the player's friends.
    static std::vector<std::string> ReadPermissions();

private:
    // Hands the access token to `use`, refreshed first when it has lapsed while the SDK holds the player;
    // `step` names the caller in the log line of a token that is still missing.
    static void WithAccessToken(const char* step, std::function<void(const std::string&)> use);
};
