#include "Platform/Backend/PlayFabClient.h"

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/RestForm.h"
#include "Platform/Backend/ServerCalls.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/SignIn/AppleAuth.h"
#include "Platform/SignIn/PlatformSignIn.h"

namespace sdk::playfab {

namespace {

constexpr char kAppleService[] = "apple";
constexpr char kFacebookService[] = "facebook";
constexpr char kGoogleService[] = "google";

// What the backend learnt from a platform's credential: the identity's user, or its refusal of the credential.
struct Verified {
    std::string userId;
    PlayFabError refusal;
};

Verified AppleToken(const std::string& identityToken) {
    return {sdk::signin::SubjectOfIdentityToken(identityToken),
            PlayFabError("InvalidAppleToken", "The identity token could not be verified", 0, 400)};
}

Verified FacebookToken(const std::string& accessToken) {
    return {sdk::signin::FacebookUserOfAccessToken(accessToken),
            PlayFabError("InvalidFacebookToken", "The access token could not be verified", 0, 400)};
}

// A code that was redeemed before stands for nobody.
Verified GoogleCode(const std::string& serverAuthCode) {
    return {PlayFabClient::Backend().RedeemServerAuthCode(serverAuthCode).value_or(std::string()),
            rest::CodeNotRedeemed()};
}

// Answered in a later frame, as every answer of the client.
void Refuse(PlayFabError refusal, PlayFabClient::OnError onError) {
    engine::MainThread::Post([refusal = std::move(refusal), onError = std::move(onError)] {
        if (onError) {
            onError(refusal);
        }
    });
}

void LoginVerified(const char* service, Verified verified, PlayFabClient::OnLogin onSuccess,
                   PlayFabClient::OnError onError) {
    if (verified.userId.empty()) {
        Refuse(std::move(verified.refusal), std::move(onError));
        return;
    }
    PlayFabClient::LoginWithIdentity(service, verified.userId, std::move(onSuccess), std::move(onError));
}

void LinkVerified(const char* service, Verified verified, bool force, PlayFabClient::OnDone onSuccess,
                  PlayFabClient::OnError onError) {
    if (verified.userId.empty()) {
        Refuse(std::move(verified.refusal), std::move(onError));
        return;
    }
    PlayFabClient::LinkIdentity(service, verified.userId, force, std::move(onSuccess), std::move(onError));
}

}  // namespace

void PlayFabClient::LoginWithApple(const std::string& identityToken, OnLogin onSuccess, OnError onError) {
    LoginVerified(kAppleService, AppleToken(identityToken), std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkApple(const std::string& identityToken, bool force, OnDone onSuccess, OnError onError) {
    LinkVerified(kAppleService, AppleToken(identityToken), force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithFacebook(const std::string& accessToken, OnLogin onSuccess, OnError onError) {
    LoginVerified(kFacebookService, FacebookToken(accessToken), std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkFacebookAccount(const std::string& accessToken, bool force, OnDone onSuccess, OnError onError) {
    LinkVerified(kFacebookService, FacebookToken(accessToken), force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithGoogleAccount(const std::string& serverAuthCode, OnLogin onSuccess, OnError onError) {
    if (!CallServerLogin("/Client/LoginWithGoogleAccount", rest::GoogleLoginBody(TitleId(), serverAuthCode), onSuccess,
                         onError)) {
        LoginVerified(kGoogleService, GoogleCode(serverAuthCode), std::move(onSuccess), std::move(onError));
    }
}

void PlayFabClient::LinkGoogleAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess, OnError onError) {
    if (!CallServerSignedIn("/Client/LinkGoogleAccount", rest::GoogleLinkBody(serverAuthCode, force), onSuccess,
                            onError)) {
        LinkVerified(kGoogleService, GoogleCode(serverAuthCode), force, std::move(onSuccess), std::move(onError));
    }
}

void PlayFabClient::LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess,
                                                       OnError onError) {
    if (!CallServerSignedIn("/Client/LinkGooglePlayGamesServicesAccount", rest::GoogleLinkBody(serverAuthCode, force),
                            onSuccess, onError)) {
        LinkVerified(kGoogleService, GoogleCode(serverAuthCode), force, std::move(onSuccess), std::move(onError));
    }
}

}  // namespace sdk::playfab
