#pragma once

#include <string>

#include "PlayFab/LoginManager.h"

// Google Play Games: the platform sign-in and the backend's Google link. Its silent start-up sign-in answers too
// late for the start, so the start goes on at once and a later success serves the next sign-in.
class GoogleLoginManager : public LoginManager {
public:
    GoogleLoginManager() : LoginManager(Services::Google) {}
    using LoginManager::LinkServiceToPlayFabAccount;

    bool DeviceSupportsService() const override;
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override;
    bool IsLoggedInAndConnected() const override { return IsLoggedIn() && AccountHasIdentity(); }
    std::string GetCurrentServiceID() const override;

    void ConnectDeviceToPlatform(Finished onFinished) override;
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) override;
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) override;
    void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) override;
    void TryLogout(Action action = nullptr) override { Logout(false, std::move(action)); }
    void Logout(bool unlink = false, Action action = nullptr) override;

    bool ConnectedToPlayfab() const { return m_ConnectedToPlayfab; }

private:
    void SignOut();

    bool m_ConnectedToPlayfab = false;
    bool m_Authenticated = false;
};
