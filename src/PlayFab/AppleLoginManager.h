#pragma once

#include <memory>
#include <string>

#include "PlayFab/LoginManager.h"

namespace sdk::signin {
class AppleAuthManager;
struct AppleCredential;
}  // namespace sdk::signin

// Sign in with Apple, where the platform offers it: the identity token is the backend credential, and the
// authorisation's values are kept in the key chain so that the next start signs in silently. Apple gives the
// player's name only on the first authorisation, so the key chain keeps it for the display name too. The
// settings screen offers no sign-out.
class AppleLoginManager : public LoginManager {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* AppleIdentityToken = "AppleIdentityToken";
    static constexpr const char* emailKey = "email";
    static constexpr const char* fullNameKey = "fullName";

    AppleLoginManager();
    ~AppleLoginManager() override;
    using LoginManager::LinkServiceToPlayFabAccount;

    // Makes the Apple manager where the platform supports it, delivers its waiting answers, and has a withdrawn
    // authorisation sign out a linked player; from then on its answers are delivered every frame.
    void Init() override;
    bool DeviceSupportsService() const override { return m_AppleAuthManager != nullptr; }
    bool CanLogout() const override { return false; }
    bool IsLoggedIn() const override { return !TempSuspendedLogin() && !m_Token.empty(); }
    bool IsLoggedInAndConnected() const override { return IsLoggedIn() && AccountHasIdentity(); }
    std::string GetCurrentServiceID() const override { return m_Token; }

    void ConnectDeviceToPlatform(Finished onFinished) override;
    // From the key chain's user while its authorisation holds; else Apple's silent authorisation.
    void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) override;
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) override;
    void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) override;
    // Forgets the token only.
    void TryLogout(Action action = nullptr) override;
    // Apple has no sign-out: the token is forgotten and the identity always leaves the backend account.
    void Logout(bool unlink = false, Action action = nullptr) override;

private:
    // Takes an Apple ID credential's token and e-mail and keeps them with the user and the name in the key chain.
    void StoreCredential(const sdk::signin::AppleCredential& credential);
    void QuickConnectFromKeyChain(Action onSuccess, Action failed);
    static void ForgetKeyChain();

    std::unique_ptr<sdk::signin::AppleAuthManager> m_AppleAuthManager;
    std::string m_Token;
    std::function<void()> stopUpdating_;
};
