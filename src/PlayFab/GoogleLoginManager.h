#pragma once

#include <string>

#include "PlayFab/LoginManager.h"

// Google Play Games: the platform sign-in and the backend's Google link. The backend takes a one-time server
// auth code, so every backend sign-in and link asks Play Games for a fresh one. Its silent start-up sign-in
// answers too late for the start, so the start goes on at once and a later success serves the next sign-in.
class GoogleLoginManager : public LoginManager {
public:
    GoogleLoginManager() : LoginManager(Services::Google) {}
    using LoginManager::LinkServiceToPlayFabAccount;

    bool DeviceSupportsService() const override;
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override;
    bool IsLoggedInAndConnected() const override { return IsLoggedIn() && AccountHasIdentity(); }
    // The server auth code of the last sign-in or request.
    std::string GetCurrentServiceID() const override;

    void ConnectDeviceToPlatform(Finished onFinished) override;
    // Reports `failed` at once; the silent sign-in goes on behind it, asking again while Play Games signs in
    // without a server auth code and `ConnectAttempts` lasts.
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) override;
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) override;
    void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) override;
    // The link of the Play Games Services sign-in, with a server auth code it got itself.
    void LinkServiceToNewGoogleAccount(bool forceLink, Action onLinked, ErrorCallback onError, const std::string& code);
    void TryLogout(Action action = nullptr) override { Logout(false, std::move(action)); }
    void Logout(bool unlink = false, Action action = nullptr) override;

    bool ConnectedToPlayfab() const { return m_ConnectedToPlayfab; }

    // How often the silent sign-in is tried again when it comes without a server auth code, after the first.
    int ConnectAttempts = 2;

private:
    void SignOut();
    // The silent sign-in of the start; its retries report to nobody, since the start has gone on.
    void QuickConnect();
    // Runs the linked call, then marks the account connected.
    Action Connected(Action onLinked);

    bool m_ConnectedToPlayfab = false;
    bool m_Authenticated = false;
};
