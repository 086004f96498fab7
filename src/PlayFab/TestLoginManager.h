#pragma once

#include <string>

#include "PlayFab/LoginManager.h"

// The tester's service: never available on a player's device, never signed in, and its platform calls do
// nothing; its credential is the device's own id.
class TestLoginManager : public LoginManager {
public:
    TestLoginManager() : LoginManager(Services::Test) {}
    using LoginManager::LinkServiceToPlayFabAccount;

    bool DeviceSupportsService() const override { return false; }
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override { return m_LoggedIn; }
    bool IsLoggedInAndConnected() const override { return IsLoggedIn() && AccountHasIdentity(); }
    std::string GetCurrentServiceID() const override { return GetTestDeviceID(); }

    void ConnectDeviceToPlatform(Finished /*onFinished*/) override {}
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action /*failed*/) override { onSuccess(); }
    void LoginToPlayFabWithService(LoginCallback /*onResult*/, ErrorCallback /*onError*/) override {}
    void LinkServiceToPlayFabAccount(bool /*forceLink*/, Action /*onLinked*/, ErrorCallback /*onError*/) override {}
    void TryLogout(Action action = nullptr) override { Logout(false, std::move(action)); }
    void Logout(bool /*unlink*/ = false, Action /*action*/ = nullptr) override {}

    // The device's unique id.
    static std::string GetTestDeviceID();

private:
    const bool m_LoggedIn = false;
};
