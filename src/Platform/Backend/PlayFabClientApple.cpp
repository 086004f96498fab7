/*
 * Signs in or links with an Apple identity token by taking the subject out of it and handing that
 * subject, not the token, to the client's identity calls under the service name "apple". An empty
 * subject counts as an unverified token: no identity call is made, and the caller gets one refusal
 * instead.
 */
#include "Platform/Backend/PlayFabClient.h"

#include "Platform/Engine/MainThread.h"
#include "Platform/SignIn/AppleAuth.h"

namespace sdk::playfab {

namespace {

constexpr char kAppleService[] = "apple";

// Answered in a later frame, as every answer of the client.
void RefuseToken(PlayFabClient::OnError onError) {
    // The callback is moved into the task because RefuseToken has returned long before the task
    // runs.
    engine::MainThread::Post([onError = std::move(onError)] {
        if (onError) {
            onError(PlayFabError("InvalidAppleToken", "The identity token could not be verified", 0, 400));
        }
    });
}

}  // namespace

void PlayFabClient::LoginWithApple(const std::string& identityToken, OnLogin onSuccess, OnError onError) {
    const std::string subject = sdk::signin::SubjectOfIdentityToken(identityToken);
    if (subject.empty()) {
        RefuseToken(std::move(onError));
        return;
    }
    LoginWithIdentity(kAppleService, subject, std::move(onSuccess), std::move(onError));
}

void PlayFabClient::LinkApple(const std::string& identityToken, bool force, OnDone onSuccess, OnError onError) {
    const std::string subject = sdk::signin::SubjectOfIdentityToken(identityToken);
    if (subject.empty()) {
        RefuseToken(std::move(onError));
        return;
    }
    LinkIdentity(kAppleService, subject, force, std::move(onSuccess), std::move(onError));
}

}  // namespace sdk::playfab
