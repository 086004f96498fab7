#pragma once

#include <string>

#include "PlayFab/LoginManager.h"

// Facebook: the SDK's sign-in with the read permissions the friends feature needs, the access token as the
// backend credential, and a sign-out the settings screen may offer.
class FacebookLoginManager : public LoginManager {
public:
    FacebookLoginManager() : LoginManager(Services::Facebook) {}
    using LoginManager::LinkServiceToPlayFabAccount;

    bool DeviceSupportsService() const override;
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override;
    // The account info's Facebook id is the signed-in user's.
    bool IsLoggedInAndConnected() const override;
    std::string GetCurrentServiceID() const override;

    void ConnectDeviceToPlatform(Finished onFinished) override;
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) override;
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) override;
    void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) override;
    void TryLogout(Action action = nullptr) override { Logout(false, std::move(action)); }
    // An identity that was not linked counts as unlinked.
    void Logout(bool unlink = false, Action action = nullptr) override;

    // "public_profile", and "user_friends" when the friends configuration asks for the player's friends.
    static std::string ReadPermissions();
};
