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

// An error screen of sign-in and linking: its code, the details under it, and what closing it does (nothing
// when empty).
struct AuthenticationError {
    std::string code;
    std::string details;
    std::function<void()> onClose;
};

// What the account-lost screen asks the player to quote to support.
struct AccountLostReport {
    std::string errorCode;
    std::string deviceId;
    std::string deviceModel;
    std::string deviceOS;
    std::string playFabId;
};

// A platform identity (Facebook, Sign in with Apple, Play Games) attached to the player's backend account:
// linking it, signing in with it, and settling an identity that already belongs to another account, where the
// player compares both accounts and chooses which one stays on this device. Each service's platform calls are
// its subclass's; the flows between the accounts are shared here. The screens read what to show (the error
// code, the other account) from it.
class LoginManager {
public:
    using Services = LoginService;
    // (success, isGuest)
    using Finished = std::function<void(bool, bool)>;
    using LoginCallback = std::function<void(const sdk::playfab::LoginResult&)>;
    using ErrorCallback = std::function<void(const sdk::playfab::PlayFabError&)>;
    using Action = std::function<void()>;

    // The manager of a service as the scene set-up makes it; none for `Guest`.
    static std::shared_ptr<LoginManager> Create(Services service);

    explicit LoginManager(Services service) : service_(service) {}
    virtual ~LoginManager() = default;
    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    Services Service() const { return service_; }
    // "facebook", "apple", "google", "test" ("guest" for a player who did not sign in).
    std::string ServiceName() const { return ServiceNameOf(service_); }
    static std::string ServiceNameOf(Services service);

    // Set-up when the manager starts.
    virtual void Init() {}
    virtual bool DeviceSupportsService() const = 0;
    // Whether the settings screen may offer sign-out.
    virtual bool CanLogout() const = 0;
    // Signed in with the platform and not suspended for a device sign-in.
    virtual bool IsLoggedIn() const = 0;
    // Signed in, and the backend's account info shows this service linked.
    virtual bool IsLoggedInAndConnected() const = 0;
    // The platform credential the backend sign-in and link take; never logged nor reported.
    virtual std::string GetCurrentServiceID() const = 0;

    // The player's link from a screen: platform sign-in, then the link to the signed-in account.
    virtual void ConnectDeviceToPlatform(Finished onFinished) = 0;
    // A screen's link as analytics sees it: "account_link_start", the link, then "account_link_end" (none for
    // a guest); `onFinished` hears how it ended.
    void LinkFromScreen(Finished onFinished);
    // "account_link_start" for the service ("guest" for a player going on without signing in).
    static void SendLoginStartEvent(Services service);
    // "account_link_end" with the service, its id at the platform and the outcome; nothing for a guest.
    void SendLoginEndEvent(bool result, bool isGuest) const;
    // The silent sign-in at start-up; one of the two runs.
    virtual void ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) = 0;
    // Backend sign-in with the platform identity; never creates an account.
    virtual void LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) = 0;
    // Links the identity to the signed-in account; with `forceLink` it is taken from any other account.
    virtual void LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) = 0;
    // The light sign-out of a start-up sign-in the backend refused.
    virtual void TryLogout(Action action = nullptr) = 0;
    // Signs out of the platform, then `action`; with `unlink` the identity first leaves the backend account.
    virtual void Logout(bool unlink = false, Action action = nullptr) = 0;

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
    // The settings screen's sign-out ("account_unlink"): the identity is unlinked, and an account that
    // signs in with another device's id first takes this device's, so that it stays reachable from here.
    void StartLogout(Action action);
    // Refreshes the player's account info from the backend; `onFinish` runs either way.
    void UpdateAccountInfo(Action onFinish);
    // The account's id at this platform as the backend records it; the device id for the test service.
    std::string ServiceUserId() const;

    // What the screens show: the last error screen's code, the other account, whether a restart is due.
    const std::string& LastErrorCode() const { return lastErrorCode_; }
    const std::optional<std::string>& OtherAccountId() const { return otherAccountId_; }
    bool NeedsRestart() const { return needsRestart_; }
    // Raised when a move of the account or of the identity has succeeded: the restart-to-continue screen blocks
    // the game until the player restarts.
    engine::Event<>& OnRestartToContinue() { return onRestartToContinue_; }
    // The same moment for the screens, which know no manager: every manager raises it. Not fresh state: the
    // screens subscribe once at start-up.
    static engine::Event<>& RestartToContinueRequested();
    // Raised by every error of the flows, for the error screens. Not fresh state, as above.
    static engine::Event<const AuthenticationError&>& ErrorScreenRequested();
    // A failed transfer left the device without its account: the player is to contact support. Not fresh
    // state, as above.
    static engine::Event<const AccountLostReport&>& AccountLostScreenRequested();
    // The player is offered the services to sign in with again, after a move that did not happen. Not fresh
    // state, as above.
    static engine::Event<>& SignInChoiceRequested();
    // The identity of the service belongs to the other account summed up: the compare screen lets the player
    // choose. Not fresh state, as above.
    static engine::Event<Services, const MiniPlayerStats&>& CompareScreenRequested();
    // The other account's summary as the backend sent it: what does not read stays at its default.
    static MiniPlayerStats OtherAccountSummary(const nlohmann::json& data);
    bool TempSuspendedLogin() const { return tempSuspendedLogin_; }

protected:
    // The backend's answer to unlinking an identity that is not linked.
    static constexpr std::int32_t kAccountNotLinked = 1014;

    // Filled by a platform sign-in: the e-mail added to the account and the name given as display name once
    // the identity is linked.
    std::string m_Email;
    std::string m_FullName;

    // Keeps the screen's flow for the end of the link and links without force.
    void StartLink(Finished onFinished);
    // The analytics-SDK login event for the service, then `onResult`.
    void OnLoggedInToPlayFabWithService(const sdk::playfab::LoginResult& result, const LoginCallback& onResult) const;
    // Takes the service's identity off the signed-in account and out of the account info.
    void UnlinkIdentity(Action onUnlinked, ErrorCallback onError);
    // Whether the backend's account info records an identity of this service.
    bool AccountHasIdentity() const;
    void ShowError(std::string code, const std::string& details, Action onClose = nullptr);

private:
    void OnLinkSuccess();
    void OnLinkError(const sdk::playfab::PlayFabError& error, bool forceLink);
    // The contact e-mail and the display name that the platform sign-in gave.
    void UpdateClientData();
    void FetchOtherAccount(const sdk::playfab::LoginResult& other);
    void ShowRestartToContinue();
    // "account_move": which account stays on this device after the player chose.
    void ReportAccountMoved(const std::string& otherPlayFabId, bool chosenThisDevice) const;
    // The device account is lost: reported to analytics and the backend, and the player is told what to quote
    // to support.
    void FailedTransferContactCS(const std::string& errorCode, const sdk::playfab::PlayFabError& error);
    // The code with this device's and this player's ids, model and system.
    static AccountLostReport DeviceReport(const std::string& errorCode);
    // Runs `then` once every queued call of the current account has reached the backend.
    static void WhenQueueIsEmpty(Action then);

    Services service_;
    Finished finishAuthentication_;
    bool tempSuspendedLogin_ = false;
    bool needsRestart_ = false;
    engine::Event<> onRestartToContinue_;
    std::string lastErrorCode_;
    std::optional<std::string> otherAccountId_;
};
