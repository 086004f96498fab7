#include "Platform/Backend/PlayFabClient.h"

#include <exception>
#include <optional>
#include <variant>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/RestForm.h"
#include "Platform/Backend/ServerCalls.h"
#include "Platform/Engine/MainThread.h"

namespace sdk::playfab {

namespace {

// Answered in a later frame, as every answer of the client.
void Refuse(PlayFabError refusal, PlayFabClient::OnError onError) {
    engine::MainThread::Post([refusal = std::move(refusal), onError = std::move(onError)] {
        if (onError) {
            onError(refusal);
        }
    });
}

// How one platform's credential travels: the identity it keys, and the field that carries it.
struct Platform {
    const char* service;
    const char* field;
};
constexpr Platform kApple{"apple", rest::kIdentityToken};
constexpr Platform kFacebook{"facebook", rest::kAccessToken};
constexpr Platform kGoogle{"google", rest::kServerAuthCode};

// The user the embedded backend takes the credential for; none, with the refusal or the store's failure
// answered, when it takes it for nobody.
std::optional<std::string> VerifiedUser(const Platform& platform, const std::string& credential,
                                        PlayFabClient::OnError& onError) {
    std::variant<std::string, PlayFabError> user;
    try {
        user = PlayFabClient::Backend().UserOfCredential(platform.service, credential);
    } catch (const std::exception& failure) {
        user = LocalBackend::AnswerOfFailure(failure, nullptr);
    }
    if (auto* refused = std::get_if<PlayFabError>(&user)) {
        Refuse(std::move(*refused), std::move(onError));
        return std::nullopt;
    }
    return std::get<std::string>(std::move(user));
}

void LoginWith(const Platform& platform, const char* path, const std::string& credential,
               PlayFabClient::OnLogin onSuccess, PlayFabClient::OnError onError) {
    if (CallServerLogin(path, rest::CredentialLoginBody(PlayFabClient::TitleId(), platform.field, credential), onSuccess,
                        onError)) {
        return;
    }
    if (const auto user = VerifiedUser(platform, credential, onError)) {
        LoginInProcess(platform.service, *user, std::move(onSuccess), std::move(onError));
    }
}

void LinkWith(const Platform& platform, const char* path, const std::string& credential, bool force,
              PlayFabClient::OnDone onSuccess, PlayFabClient::OnError onError) {
    if (CallServerSignedIn(path, rest::CredentialLinkBody(platform.field, credential, force), onSuccess, onError)) {
        return;
    }
    if (const auto user = VerifiedUser(platform, credential, onError)) {
        LinkInProcess(platform.service, *user, force, std::move(onSuccess), std::move(onError));
    }
}

}  // namespace

void PlayFabClient::LoginWithApple(const std::string& identityToken, OnLogin onSuccess, OnError onError) {
    LoginWith(kApple, "/Client/LoginWithApple", identityToken, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkApple(const std::string& identityToken, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(kApple, "/Client/LinkApple", identityToken, force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithFacebook(const std::string& accessToken, OnLogin onSuccess, OnError onError) {
    LoginWith(kFacebook, "/Client/LoginWithFacebook", accessToken, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkFacebookAccount(const std::string& accessToken, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(kFacebook, "/Client/LinkFacebookAccount", accessToken, force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithGoogleAccount(const std::string& serverAuthCode, OnLogin onSuccess, OnError onError) {
    LoginWith(kGoogle, "/Client/LoginWithGoogleAccount", serverAuthCode, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkGoogleAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(kGoogle, "/Client/LinkGoogleAccount", serverAuthCode, force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess,
                                                       OnError onError) {
    LinkWith(kGoogle, "/Client/LinkGooglePlayGamesServicesAccount", serverAuthCode, force, std::move(onSuccess),
             std::move(onError));
}

}  // namespace sdk::playfab
