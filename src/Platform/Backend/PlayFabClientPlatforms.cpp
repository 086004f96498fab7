/*
 * Runs the Apple, Facebook and Google sign-ins and links through two shared paths, LoginWith and
 * LinkWith, which take the names they need from the platform's table row. Each path first offers
 * the request to a server; when that call returns true, nothing more happens here. Otherwise the
 * embedded backend turns the credential into a user, and the login or link is finished in process
 * under the platform's service name. A credential that gives no user ends in onError, posted to
 * the main thread.
 */
#include "Platform/Backend/PlayFabClient.h"

#include <exception>
#include <optional>
#include <variant>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/RestForm.h"
#include "Platform/Backend/ServerCalls.h"
#include "Platform/Backend/SignInPlatforms.h"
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

// The lookup gives null for a service it does not know, so each name used in these three functions
// must keep its row in the platform table.
const rest::SignInPlatform& Apple() { return *rest::SignInPlatformOf("apple"); }
const rest::SignInPlatform& Facebook() { return *rest::SignInPlatformOf("facebook"); }
// Its links: the Google account's, then the Play Games services'.
const rest::SignInPlatform& Google() { return *rest::SignInPlatformOf("google"); }

// The user the embedded backend takes the credential for; none, with the refusal or the store's failure
// answered, when it takes it for nobody.
std::optional<std::string> VerifiedUser(const rest::SignInPlatform& platform, const std::string& credential,
                                        PlayFabClient::OnError& onError) {
    // Holds either the user or the refusal. An exception from the backend is turned into the same
    // error type, so one branch below answers both kinds of failure.
    std::variant<std::string, PlayFabError> user;
    try {
        user = PlayFabClient::Backend().UserOfCredential(platform.service, credential);
    } catch (const std::exception& failure) {
        user = LocalBackend::AnswerOfFailure(failure, nullptr);
    }
    if (auto* refused = std::get_if<PlayFabError>(&user)) {
        // onError is moved from only on this path. When a user is returned, the caller still holds
        // its callback and can pass it on.
        Refuse(std::move(*refused), std::move(onError));
        return std::nullopt;
    }
    return std::get<std::string>(std::move(user));
}

void LoginWith(const rest::SignInPlatform& platform, const std::string& credential, PlayFabClient::OnLogin onSuccess,
               PlayFabClient::OnError onError) {
    const nlohmann::json body = rest::CredentialLoginBody(PlayFabClient::TitleId(), platform.field, credential);
    // The callbacks are passed without std::move, since the in-process path below still needs them
    // when this returns false.
    if (CallServerLogin(platform.login, body, onSuccess, onError)) {
        return;
    }
    if (const auto user = VerifiedUser(platform, credential, onError)) {
        LoginInProcess(platform.service, *user, std::move(onSuccess), std::move(onError));
    }
}

// The path is a parameter of its own because one platform can have several link paths, while the
// body's field and the credential check stay the same for all of them.
void LinkWith(const rest::SignInPlatform& platform, const char* path, const std::string& credential, bool force,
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
    LoginWith(Apple(), identityToken, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkApple(const std::string& identityToken, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(Apple(), Apple().links[0], identityToken, force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithFacebook(const std::string& accessToken, OnLogin onSuccess, OnError onError) {
    LoginWith(Facebook(), accessToken, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkFacebookAccount(const std::string& accessToken, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(Facebook(), Facebook().links[0], accessToken, force, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LoginWithGoogleAccount(const std::string& serverAuthCode, OnLogin onSuccess, OnError onError) {
    LoginWith(Google(), serverAuthCode, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkGoogleAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess, OnError onError) {
    LinkWith(Google(), Google().links[0], serverAuthCode, force, std::move(onSuccess), std::move(onError));
}

// Differs from LinkGoogleAccount in the server path alone. In process the path plays no part, so
// both calls link the same user under the same service name.
void PlayFabClient::LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess,
                                                       OnError onError) {
    LinkWith(Google(), Google().links[1], serverAuthCode, force, std::move(onSuccess),
             std::move(onError));
}

}  // namespace sdk::playfab
