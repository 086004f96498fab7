/*
 * Runs the account flows that the sign-in services share and leaves the platform calls to the
 * subclasses. A link starts unforced; when it is refused, the request queue drains, the identity's
 * own account is signed in to read its summary, the device's account is signed back in and the
 * compare event is raised. The player's choice then enters one of the two move methods, which end
 * in a restart request or an error. Steps continue in callbacks that capture the manager, so it
 * has to outlive pending backend calls. Screens learn the outcome from static events and from the
 * state kept here.
 */
#include "PlayFab/LoginManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Data/Player/UserData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Json/Json.h"
#include "Platform/Engine/MainThread.h"
#include "PlayFab/AppleLoginManager.h"
#include "PlayFab/DeviceInfoData.h"
#include "PlayFab/FacebookLoginManager.h"
#include "PlayFab/GoogleLoginManager.h"
#include "PlayFab/PlayFabEvents.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/TestLoginManager.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

namespace {

PlayFabProvider& Provider() { return PlayFabManager::Instance().Provider(); }

// Shared by the link, unlink and account-lost events; "account_move" names its own, smaller set.
constexpr AppsFlyerContent kAccountEventContent =
    AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab | AppsFlyerContent::SoftBalance;

}  // namespace

// Guest leaves the switch and yields null, so callers have to check the result. Without a default
// label, a compiler that warns about switches can point out a service added to the enum but not
// handled here.
std::shared_ptr<LoginManager> LoginManager::Create(Services service) {
    switch (service) {
        case Services::Facebook:
            return std::make_shared<FacebookLoginManager>();
        case Services::Apple:
            return std::make_shared<AppleLoginManager>();
        case Services::Google:
            return std::make_shared<GoogleLoginManager>();
        case Services::Test:
            return std::make_shared<TestLoginManager>();
        case Services::Guest:
            break;
    }
    return nullptr;
}

// These strings are more than labels: they are also the keys looked up in the account's
// PlatformUserIds and the name passed when an identity is unlinked, so changing one breaks those
// lookups.
std::string LoginManager::ServiceNameOf(Services service) {
    switch (service) {
        case Services::Facebook:
            return "facebook";
        case Services::Apple:
            return "apple";
        case Services::Google:
            return "google";
        case Services::Test:
            return "test";
        case Services::Guest:
            break;
    }
    return "guest";
}

// The event is created on first use and then shared by all managers, so a screen can subscribe
// before any manager exists. The four accessors below work the same way.
engine::Event<>& LoginManager::RestartToContinueRequested() {
    static engine::Event<> event;
    return event;
}

engine::Event<const AuthenticationError&>& LoginManager::ErrorScreenRequested() {
    static engine::Event<const AuthenticationError&> event;
    return event;
}

engine::Event<const AccountLostReport&>& LoginManager::AccountLostScreenRequested() {
    static engine::Event<const AccountLostReport&> event;
    return event;
}

engine::Event<>& LoginManager::SignInChoiceRequested() {
    static engine::Event<> event;
    return event;
}

engine::Event<LoginService, const MiniPlayerStats&>& LoginManager::CompareScreenRequested() {
    static engine::Event<LoginService, const MiniPlayerStats&> event;
    return event;
}

namespace {

// A whole number of the summary, held to the member's range; anything else leaves the member as it is.
template <class T>
void ReadWhole(const nlohmann::json& data, const char* key, T& into) {
    const auto found = data.find(key);
    // A missing key, a text or a fraction such as 3.5 is ignored; signed and unsigned whole
    // numbers both pass.
    if (found == data.end() || !found->is_number_integer()) {
        return;
    }
    // An unsigned value above the signed 64-bit maximum would turn negative when read as signed,
    // 18446744073709551615 becoming -1, so it is pinned to the maximum first.
    const std::int64_t value = found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t{INT64_MAX}
                                   ? INT64_MAX
                                   : found->get<std::int64_t>();
    // The value is clamped while still 64 bits wide and narrowed afterwards: for a 32-bit signed
    // member, 3000000000 is stored as 2147483647 instead of wrapping to a negative number.
    into = static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

MiniPlayerStats LoginManager::OtherAccountSummary(const nlohmann::json& data) {
    MiniPlayerStats summary;
    if (!data.is_object()) {
        return summary;
    }
    ReadWhole(data, "vizurLevel", summary.vizurLevel);
    ReadWhole(data, "coins", summary.coins);
    ReadWhole(data, "diamonds", summary.diamonds);
    ReadWhole(data, "distance", summary.distance);
    ReadWhole(data, "levels", summary.levels);
    ReadWhole(data, "createdDate", summary.createdDate);
    // Read through a local and assigned only when a whole number is present, so a missing or
    // unreadable value does not overwrite the member with the local's 0.
    if (const auto found = data.find("lastPlayed"); found != data.end() && found->is_number_integer()) {
        std::int64_t lastPlayed = 0;
        ReadWhole(data, "lastPlayed", lastPlayed);
        summary.lastPlayed = lastPlayed;
    }
    return summary;
}

void LoginManager::StartLink(Finished onFinished) {
    // Stored before the link starts because OnLinkSuccess consumes it. A refused link leaves it in
    // place, so it still runs if the comparison later ends in a successful link.
    finishAuthentication_ = std::move(onFinished);
    LinkServiceToPlayFabAccount(false);
}

// Connects the subclass's link call to the shared handlers. The flag travels into the error
// handler, which reacts differently to a first and to a forced attempt.
void LoginManager::LinkServiceToPlayFabAccount(bool forceLink) {
    LinkServiceToPlayFabAccount(
        forceLink, [this] { OnLinkSuccess(); },
        [this, forceLink](const sdk::playfab::PlayFabError& error) { OnLinkError(error, forceLink); });
}

void LoginManager::OnLoggedInToPlayFabWithService(const sdk::playfab::LoginResult& result,
                                                  const LoginCallback& onResult) const {
    PlayFabEvents::LoggedIn()(ServiceName());
    if (onResult) {
        onResult(result);
    }
}

void LoginManager::OnLinkSuccess() {
    LVDebug::Log(LogTag::Account, "Login: account linked with device ID");
    PlayFabEvents::SignedUp()(service_);
    // The exchange empties the member before the backend is asked, so the callback runs at most
    // once and a later link can store its own. It reports success even if the refresh fails,
    // because the link itself is already done.
    UpdateAccountInfo([finished = std::exchange(finishAuthentication_, nullptr)] {
        if (finished) {
            finished(true, false);
        }
    });
    UpdateClientData();
}

// The backend client has no contact e-mail call, so the e-mail stays with the manager (and in the key chain).
// The platform's name is only a first display name: one the player chose is kept.
void LoginManager::UpdateClientData() {
    UserData* user = UserData::GetInstance();
    if (m_FullName.empty() || !user || user->HasDisplayName()) {
        return;
    }
    user->SetDisplayNameAndSubmit(m_FullName, [this](bool set) {
        // The name is dropped only once it has been accepted; after a failure it stays and is
        // submitted again at the next successful link.
        if (set) {
            m_FullName.clear();
        }
    });
}

void LoginManager::OnLinkError(const sdk::playfab::PlayFabError& error, bool forceLink) {
    LVDebug::Log(LogTag::Account, fmt::format("Login: Link fail >>> {0} message: {1}", error.Error, error.ErrorMessage));
    // Only an unforced failure leads to the comparison. A forced one has to end here, because the
    // comparison falls back on a forced link when its sign-in fails, and the two could otherwise
    // repeat without end.
    if (!forceLink) {
        CompareTwoAccounts();
        return;
    }
    ShowError("1004", error.ErrorMessage);
    Logout();
}

void LoginManager::ShowError(std::string code, const std::string& details, Action onClose) {
    LVDebug::LogWarning(LogTag::Account, fmt::format("Login: error {} ({})", code, details));
    // Copied before the code is moved into the error below, and set before the event so that a
    // handler can already read it from the manager.
    lastErrorCode_ = code;
    ErrorScreenRequested().Invoke(AuthenticationError{std::move(code), details, std::move(onClose)});
}

// Runs the action at once, within this call, when nothing is queued. Otherwise it posts itself to
// the main thread and looks again, so the caller carries on and the action comes later.
void LoginManager::WhenQueueIsEmpty(Action then) {
    if (PlayFabRequestQueue::Instance().NumRequests() == 0) {
        then();
        return;
    }
    // The lambda is mutable so that the action can be moved on to the next round instead of being
    // copied each time.
    engine::MainThread::Post([then = std::move(then)]() mutable { WhenQueueIsEmpty(std::move(then)); });
}

// The current account's calls all reach it first, and the queue holds while the client is signed in as the
// other account, so that no call of this player ever lands on the other account.
void LoginManager::CompareTwoAccounts() {
    WhenQueueIsEmpty([this] {
        // Held only after the queue has drained, since a hold set earlier would keep the waiting
        // calls from going out. Each way out of the comparison's sign-ins has to release it.
        PlayFabRequestQueue::Instance().HoldSending(true);
        LoginToPlayFabWithService([this](const sdk::playfab::LoginResult& other) { FetchOtherAccount(other); },
                                  [this](const sdk::playfab::PlayFabError&) {
                                      // The identity opened no other account, so there is nothing
                                      // to compare: sending resumes and the link is tried again
                                      // with force.
                                      PlayFabRequestQueue::Instance().HoldSending(false);
                                      LinkServiceToPlayFabAccount(true);
                                  });
    });
}

// The summary is asked outside the queue, which holds; then the device's own account is signed in again.
void LoginManager::FetchOtherAccount(const sdk::playfab::LoginResult& other) {
    LVDebug::Log(LogTag::Account, "Login: CompareTwoAccounts success: " + other.PlayFabId);
    sdk::playfab::ExecuteFunctionRequest request;
    request.FunctionName = "getLinkedPlayerInfo";
    request.FunctionParameter = {{"playFabId", other.PlayFabId}};
    // The call carries the other account's own ticket, so it is made in that account's name.
    request.SessionTicket = other.SessionTicket;
    // Both answers of the function call pass through here, so the device's account is signed in
    // again whether or not the summary arrived. Sending resumes before the next step runs, so
    // calls that step queues are not held back.
    const auto signBackIn = [this](Action then) {
        Provider().Login(
            [then](const sdk::playfab::LoginResult&) {
                PlayFabRequestQueue::Instance().HoldSending(false);
                then();
            },
            [this](const sdk::playfab::PlayFabError& error) {
                // Released here too, because the account-lost report that follows queues an event
                // of its own.
                PlayFabRequestQueue::Instance().HoldSending(false);
                FailedTransferContactCS("1009.c", error);
            });
    };
    sdk::playfab::PlayFabClient::ExecuteFunction(
        request,
        [this, other, signBackIn](const sdk::playfab::ExecuteFunctionResult& result) {
            // An answer without a "Data" member becomes a null value, which the result handler
            // treats as an unreadable account and reports as "1006".
            const auto data = result.FunctionResult.is_object() ? result.FunctionResult.value("Data", nlohmann::json())
                                                                : nlohmann::json();
            // The data and the id are captured by value because the sign-in answers after this
            // callback has returned.
            signBackIn([this, other, data] { CompareTwoAccountsResultCall(data, other.PlayFabId); });
        },
        [this, signBackIn](const sdk::playfab::PlayFabError& error) {
            signBackIn([this, error] {
                Logout();
                ShowError("1006", error.ErrorMessage);
            });
        });
}

void LoginManager::CompareTwoAccountsResultCall(const nlohmann::json& data, const std::string& otherPlayFabId) {
    // Only the presence of the key is tested: a level of null passes and leaves the summary's
    // level at its default.
    if (!data.is_object() || !data.contains("vizurLevel")) {
        Logout();
        ShowError("1006", "Login: error getting right data from the other playfab id account");
        return;
    }
    // For example, a level of 12 without a creation date raises no compare screen and forgets any
    // earlier other account, while the same level with a date raises it.
    if (data.contains("createdDate")) {
        otherAccountId_ = otherPlayFabId;
        MiniPlayerStats other = OtherAccountSummary(data);
        // The summary is read from the data alone, so the id has to be added before the screen
        // receives it.
        other.playFabId = otherPlayFabId;
        CompareScreenRequested().Invoke(service_, other);
    } else {
        otherAccountId_.reset();
    }
}

void LoginManager::MoveLoginToCurrentAccount() {
    WhenQueueIsEmpty([this] {
        // Marks the platform sign-in as suspended while the device signs in and the identity
        // moves; each outcome below clears it again.
        tempSuspendedLogin_ = true;
        Provider().Login(
            [this](const sdk::playfab::LoginResult&) {
                // Forced, because the identity is still attached to the other account. It runs
                // only after the device sign-in, so the identity goes to the account the player
                // chose to keep.
                LinkServiceToPlayFabAccount(
                    true,
                    [this] {
                        ReportAccountMoved("---", true);
                        tempSuspendedLogin_ = false;
                        LVDebug::Log(LogTag::Account, "Login: successfully moved service account to this one.");
                        otherAccountId_.reset();
                        // Finishes like an ordinary link, which also runs the screen's stored
                        // callback. The restart request follows at once, without waiting for the
                        // account refresh this starts.
                        OnLinkSuccess();
                        ShowRestartToContinue();
                    },
                    [this](const sdk::playfab::PlayFabError& error) {
                        tempSuspendedLogin_ = false;
                        ShowError("1010", error.ErrorMessage);
                        Logout();
                        otherAccountId_.reset();
                    });
            },
            [this](const sdk::playfab::PlayFabError& error) {
                tempSuspendedLogin_ = false;
                ShowError("1010", "Login: service account not moved. Because can't login! " + error.ErrorMessage);
                Logout();
                otherAccountId_.reset();
            });
    });
}

void LoginManager::MoveCurrentAccountToOtherDevice() {
    // Taken before the switch, so the report and the final store call can still name the account
    // being left once the other one is signed in.
    const std::string oldId = UserData::Instance().PlayFabId;
    WhenQueueIsEmpty([this, oldId] {
        LoginToPlayFabWithService(
            [this, oldId](const sdk::playfab::LoginResult& result) {
                // If the provider does not accept the sign-in, the move stops here: the device id
                // is not linked and no restart is asked for.
                if (!Provider().OnLoginSuccess(result)) {
                    return;
                }
                PlayFabRequestQueue::Instance().OnPlayFabLogin();
                // The restart is requested only from this callback, once the device id belongs to
                // the account just signed in; an earlier restart could sign the device in to the
                // old account.
                Provider().LinkDeviceId(true, [this, oldId] {
                    ReportAccountMoved(oldId, false);
                    ShowRestartToContinue();
                    otherAccountId_.reset();
                    PlayFabManager::Instance().StoreAccountInfoCall(oldId);
                });
            },
            [this](const sdk::playfab::PlayFabError& error) {
                LVDebug::Log(LogTag::Account, "Login: Continue linking new account failed: " + error.ErrorMessage);
                RestoreOldDeviceId(true);
            });
    });
}

void LoginManager::RestoreOldDeviceId(bool failOnError) {
    (void)failOnError;
    // Called with its default arguments, so it signs out of the platform but leaves the identity
    // linked at the backend.
    Logout();
    tempSuspendedLogin_ = true;
    Provider().Login(
        [this](const sdk::playfab::LoginResult&) {
            tempSuspendedLogin_ = false;
            // The device id is attached again before the player is told that the account is
            // restored. Closing that error offers the sign-in services once more.
            Provider().LinkDeviceId(true, [this] {
                otherAccountId_.reset();
                ShowError("1007", "Login: FAILED TRANSFER: Account restored successfully. Try again.",
                          [] { SignInChoiceRequested().Invoke(); });
            });
        },
        [this](const sdk::playfab::PlayFabError& error) {
            tempSuspendedLogin_ = false;
            FailedTransferContactCS("1009.c", error);
        });
}

void LoginManager::UnlinkIdentity(Action onUnlinked, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::UnlinkIdentity(
        ServiceName(),
        [this, onUnlinked = std::move(onUnlinked)] {
            // The local copy is edited as well, so AccountHasIdentity and ServiceUserId reflect
            // the unlink without another fetch. The user is looked up again here because the
            // answer arrives later.
            if (UserData* user = UserData::GetInstance(); user && user->AccountInfo) {
                user->AccountInfo->PlatformUserIds.erase(ServiceName());
            }
            if (onUnlinked) {
                onUnlinked();
            }
        },
        std::move(onError));
}

// Also false while no account info is loaded, so false alone does not prove that the backend has
// no link.
bool LoginManager::AccountHasIdentity() const {
    const UserData* user = UserData::GetInstance();
    return user && user->AccountInfo && user->AccountInfo->PlatformUserIds.contains(ServiceName());
}

void LoginManager::StartLogout(Action action) {
    // Sent before anything is unlinked, because unlinking erases the entry from which
    // ServiceUserId reads the id.
    AnalyticsEvents::Send()("account_unlink", kAccountEventContent,
                            AFData{{"service", ServiceName()}, {"service_id", ServiceUserId()}});
    const UserData* user = UserData::GetInstance();
    const bool signsInHere = user && user->AccountInfo && user->AccountInfo->AndroidDeviceId == PlayFabProvider::DeviceID();
    if (signsInHere) {
        Logout(true, std::move(action));
        return;
    }
    // The device id has to be linked before the identity is removed, or the account would lose its
    // way in from this device. If that link fails, the player is signed out but the identity stays
    // linked, which keeps the account reachable through the service.
    sdk::playfab::PlayFabClient::LinkDeviceId(
        PlayFabProvider::DeviceID(), true, [this, action] { Logout(true, action); },
        [this, action](const sdk::playfab::PlayFabError&) { Logout(false, action); });
}

void LoginManager::UpdateAccountInfo(Action onFinish) {
    sdk::playfab::PlayFabClient::GetAccountInfo(
        [onFinish](const sdk::playfab::UserAccountInfo& account) {
            UserData& user = UserData::Instance();
            // The user's present id is passed back in, as this refreshes the same account and does
            // not switch to another.
            user.OnLogin(account, nullptr, user.PlayFabId, false);
            if (onFinish) {
                onFinish();
            }
        },
        [onFinish](const sdk::playfab::PlayFabError&) {
            // A failed refresh keeps the old info and still continues, since OnLinkSuccess relies
            // on this callback to finish the screen's flow.
            if (onFinish) {
                onFinish();
            }
        });
}

std::string LoginManager::ServiceUserId() const {
    if (service_ == Services::Test) {
        return PlayFabProvider::DeviceID();
    }
    const UserData* user = UserData::GetInstance();
    if (!user || !user->AccountInfo) {
        return {};
    }
    const auto found = user->AccountInfo->PlatformUserIds.find(ServiceName());
    // Empty when the service is not recorded, so events sent before a link carry an empty
    // "service_id".
    return found == user->AccountInfo->PlatformUserIds.end() ? std::string() : found->second;
}

void LoginManager::LinkFromScreen(Finished onFinished) {
    SendLoginStartEvent(service_);
    ConnectDeviceToPlatform([this, onFinished = std::move(onFinished)](bool result, bool isGuest) {
        // The end event goes out before the screen's callback, so whatever the screen starts next
        // is logged after it.
        SendLoginEndEvent(result, isGuest);
        if (onFinished) {
            onFinished(result, isGuest);
        }
    });
}

void LoginManager::SendLoginStartEvent(Services service) {
    AnalyticsEvents::Send()("account_link_start", kAccountEventContent,
                            AFData{{"service", ServiceNameOf(service)}});
}

void LoginManager::SendLoginEndEvent(bool result, bool isGuest) const {
    if (isGuest) {
        return;
    }
    // When the link ended through OnLinkSuccess, the account info has been fetched by now, so the
    // new identity's id can be included.
    AnalyticsEvents::Send()(
        "account_link_end", kAccountEventContent,
        AFData{{"service", ServiceName()}, {"service_id", ServiceUserId()}, {"success", result}});
}

// "this_playfab_id" is whichever account is signed in at the time of the call. Taking the other
// account therefore reports the new id here and the old one as "other_playfab_id", with "other" as
// the chosen device.
void LoginManager::ReportAccountMoved(const std::string& otherPlayFabId, bool chosenThisDevice) const {
    const UserData* user = UserData::GetInstance();
    AnalyticsEvents::Send()("account_move", AppsFlyerContent::BasicProgress | AppsFlyerContent::SoftBalance,
                            AFData{{"other_playfab_id", otherPlayFabId},
                                   {"this_playfab_id", user ? user->PlayFabId : std::string()},
                                   {"service", ServiceName()},
                                   {"service_id", ServiceUserId()},
                                   {"chosen_device", chosenThisDevice ? "this" : "other"}});
}

void LoginManager::FailedTransferContactCS(const std::string& errorCode, const sdk::playfab::PlayFabError& error) {
    const AFData data{{"service", ServiceName()},
                      {"service_id", ServiceUserId()},
                      {"error_code", errorCode},
                      {"error", static_cast<std::int64_t>(error.ErrorCode)},
                      {"error_message", error.ErrorMessage},
                      {"error_http_code", static_cast<std::int64_t>(error.HttpCode)}};
    AnalyticsEvents::Send()("account_lost", kAccountEventContent, data);
    serial::Json body = serial::Json::object();
    // The backend event is built from the analytics data, so both reports carry the same fields.
    for (const auto& [key, value] : data) {
        body[key] = sdk::analytics::ToJsonValue(value);
    }
    PlayFabRequestQueue::Instance().WritePlayStreamEvent("account_lost", body);
    LVDebug::LogWarning(LogTag::Account, fmt::format("Login: account lost {} ({})", errorCode, error.ErrorMessage));
    // Set here because this path raises its own screen and does not pass through ShowError.
    lastErrorCode_ = errorCode;
    AccountLostScreenRequested().Invoke(DeviceReport(errorCode));
}

AccountLostReport LoginManager::DeviceReport(const std::string& errorCode) {
    const serial::Doc device = GetDeviceInfoData();
    const UserData* user = UserData::GetInstance();
    // Missing device fields become empty text and a missing user an empty id, so the report can be
    // shown even when sign-in failed. System and version are joined by a space: "Android" and "14"
    // give "Android 14".
    return {.errorCode = errorCode,
            .deviceId = PlayFabProvider::DeviceID(),
            .deviceModel = device.value("deviceModel", std::string()),
            .deviceOS = device.value("os", std::string()) + " " + device.value("osVersion", std::string()),
            .playFabId = user != nullptr ? user->PlayFabId : std::string()};
}

void LoginManager::ShowRestartToContinue() {
    // Set before the events, so a handler that asks NeedsRestart already gets true. Nothing in the
    // class clears it again; it holds for the manager's lifetime.
    needsRestart_ = true;
    onRestartToContinue_.Invoke();
    RestartToContinueRequested().Invoke();
}
