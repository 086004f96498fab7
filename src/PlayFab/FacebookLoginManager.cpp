#include "PlayFab/FacebookLoginManager.h"

#include "Data/Config/TitleDataManager.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Utilities/LVDebug.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;

}  // namespace

bool FacebookLoginManager::DeviceSupportsService() const { return PlatformSignIn::IsSupported(Platform::Facebook); }

bool FacebookLoginManager::IsLoggedIn() const {
    return !TempSuspendedLogin() && PlatformSignIn::Current(Platform::Facebook).has_value();
}

bool FacebookLoginManager::IsLoggedInAndConnected() const {
    return IsLoggedIn() && AccountHasIdentity() && ServiceUserId() == GetCurrentServiceID();
}

std::string FacebookLoginManager::GetCurrentServiceID() const {
    const auto identity = PlatformSignIn::Current(Platform::Facebook);
    return identity ? identity->userId : std::string();
}

std::string FacebookLoginManager::ReadPermissions() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const bool friends =
        titleData && titleData->FriendsConfig() && titleData->FriendsConfig()->requestFacebookFriendsPermission;
    return friends ? "public_profile,user_friends" : "public_profile";
}

void FacebookLoginManager::ConnectDeviceToPlatform(Finished onFinished) {
    LVDebug::Log(LogTag::Facebook, "log in with FB called ");
    PlatformSignIn::SignIn(
        Platform::Facebook,
        [this, onFinished](const sdk::signin::Identity&) {
            LVDebug::Log(LogTag::Facebook, "Logged in with permissions: [" + ReadPermissions() + "]");
            StartLink(onFinished);
        },
        [this, onFinished](const sdk::signin::Failure& failure) {
            if (!failure.cancelled) {
                ShowError("1016", failure.message);
            } else if (onFinished) {
                onFinished(false, false);
            }
        });
}

void FacebookLoginManager::ConnectDeviceToPlatformQuick(Action onSuccess, Action failed) {
    PlatformSignIn::SignIn(
        Platform::Facebook, [onSuccess](const sdk::signin::Identity&) { onSuccess(); },
        [failed](const sdk::signin::Failure&) { failed(); });
}

void FacebookLoginManager::LoginToPlayFabWithService(LoginCallback onResult, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::LoginWithIdentity(
        ServiceName(), GetCurrentServiceID(),
        [this, onResult](const sdk::playfab::LoginResult& result) { OnLoggedInToPlayFabWithService(result, onResult); },
        std::move(onError));
}

void FacebookLoginManager::LinkServiceToPlayFabAccount(bool forceLink, Action onLinked, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::LinkIdentity(ServiceName(), GetCurrentServiceID(), forceLink, std::move(onLinked),
                                              std::move(onError));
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
    UnlinkIdentity(signOut, [this, signOut](const sdk::playfab::PlayFabError& error) {
        if (error.ErrorCode == kAccountNotLinked) {
            signOut();
            return;
        }
        ShowError("1014", error.ErrorMessage);
    });
}
