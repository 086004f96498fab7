#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Engine/Event.h"
#include "PlayFab/Fwd.h"

class MiniPlayerStats;

// Guest is named only in analytics, for a player who goes on without signing in.
enum class LoginService : std::int32_t { Facebook = 0, Apple = 1, Google = 2, Test = 3, Guest = 4 };

// A platform identity (Facebook, Sign in with Apple, Play Games) attached to the player's backend account:
// linking it, signing in with it, and settling an identity that already belongs to another account, where the
// player compares both accounts and chooses which one stays on this device. The screens read what to show
// (the error code, the other account) from it.
class LoginManager {
public:
    using Services = LoginService;
    // (success, isGuest)
    using Finished = std::function<void(bool, bool)>;
    using LoginCallback = std::function<void(const sdk::playfab::LoginResult&)>;
    using ErrorCallback = std::function<void(const sdk::playfab::PlayFabError&)>;

    explicit LoginManager(Services service) : service_(service) {}
    virtual ~LoginManager() = default;

    Services Service() const { return service_; }
    // "facebook", "apple", "google", "test".
    std::string ServiceName() const;
    virtual bool DeviceSupportsService() const;
    // Signed in with the platform and not suspended for a device sign-in.
    virtual bool IsLoggedIn() const;

    // The player's link from a screen: platform sign-in, then the link to the signed-in account.
    void ConnectDeviceToPlatform(Finished onFinished);
    // The silent sign-in at start-up; one of the two runs.
    void ConnectDeviceToPlatformQuick(std::function<void()> onSuccess, std::function<void()> failed);
    // Backend sign-in with the platform identity; never creates an account.
    void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError);
    void LinkServiceToPlayFabAccount(bool forceLink);
    // The identity belongs to another account: its summary is fetched for the compare screen.
    void CompareTwoAccounts();
    // The other account's summary: with its level and creation date the accounts are compared; with the level
    // alone the comparison closes; without the level the platform is signed out and error "1006" shown.
    void CompareTwoAccountsResultCall(const nlohmann::json& data, const std::string& otherPlayFabId);
    // The player keeps this device's account: the identity moves to it.
    void MoveLoginToCurrentAccount();
    // The player takes the other account onto this device.
    void MoveCurrentAccountToOtherDevice();
    // Puts this device's account back after a failed or cancelled move.
    void RestoreOldDeviceId(bool failOnError);
    // Signs out of the platform, then `action`; with `unlink` the identity first leaves the backend account
    // (Facebook: an identity that was not linked counts as unlinked).
    void Logout(bool unlink = false, std::function<void()> action = nullptr);
    // The light sign-out of a start-up sign-in the backend refused.
    void TryLogout();
    // The settings screen's sign-out ("account_unlink"): the identity is unlinked, and an account that
    // signs in with another device's id first takes this device's, so that it stays reachable from here.
    void StartLogout(std::function<void()> action);
    // Refreshes the player's account info from the backend; `onFinish` runs either way.
    void UpdateAccountInfo(std::function<void()> onFinish);
    // The account's id at this platform as the backend records it; the device id for the test service.
    std::string ServiceUserId() const;

    // What the screens show: the last error screen's code, the other account, whether a restart is due.
    const std::string& LastErrorCode() const { return lastErrorCode_; }
    const std::optional<std::string>& OtherAccountId() const { return otherAccountId_; }
    bool NeedsRestart() const { return needsRestart_; }
    // Raised when a move of the account or of the identity has succeeded: the restart-to-continue screen blocks
    // the game until the player restarts.
    engine::Event<>& OnRestartToContinue() { return onRestartToContinue_; }
    bool TempSuspendedLogin() const { return tempSuspendedLogin_; }

private:
    void OnLinkSuccess();
    void OnLinkError(const sdk::playfab::PlayFabError& error, bool forceLink);
    void ShowError(std::string code, const std::string& details);
    void FetchOtherAccount(const sdk::playfab::LoginResult& other);
    void ShowRestartToContinue();
    // "account_move": which account stays on this device after the player chose.
    void ReportAccountMoved(const std::string& otherPlayFabId, bool chosenThisDevice) const;
    // The device account is lost: reported to analytics and the backend, and the player is told what to quote
    // to support.
    void FailedTransferContactCS(const std::string& errorCode, const sdk::playfab::PlayFabError& error);
    // Runs `then` once every queued call of the current account has reached the backend.
    static void WhenQueueIsEmpty(std::function<void()> then);

    Services service_;
    Finished finishAuthentication_;
    bool tempSuspendedLogin_ = false;
    bool needsRestart_ = false;
    engine::Event<> onRestartToContinue_;
    std::string lastErrorCode_;
    std::optional<std::string> otherAccountId_;
};

// The tester's service: never available on a player's device.
class TestLoginManager : public LoginManager {
public:
    TestLoginManager() : LoginManager(Services::Test) {}
    bool DeviceSupportsService() const override { return false; }
    bool IsLoggedIn() const override { return false; }
};
