#include "Platform/SignIn/AppleAuth.h"

#include <deque>
#include <utility>

#include "Platform/Engine/StaticState.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace sdk::signin {

namespace {

// The authorisation error a device without an Apple ID answers with.
constexpr std::int32_t kUnknownError = 1000;

struct AppleState {
    std::optional<AppleAuthTesting::Account> account;
    AppleCredentialState state = AppleCredentialState::Authorized;
    // Apple hands over the name and the e-mail on the game's first authorisation only.
    bool authorisedBefore = false;
    // How often the player withdrew the authorisation; each manager tells its owner of the ones it has not seen.
    int revocations = 0;
    ScriptedOutcomes<AppleError> authorisations;
    ScriptedOutcomes<AppleError> stateQuestions;
};

AppleState& State() { return engine::StaticState::Fresh<AppleState>(); }

std::vector<std::uint8_t> IssueToken(const std::string& user) {
    const std::string token = PlatformTokens::Issue(Platform::Apple, user);
    return {token.begin(), token.end()};
}

}  // namespace

AppleAuthManager::AppleAuthManager() : seenRevocations_(State().revocations) {}

// An authorisation of the device's account, or the failure a test scripted, or none without an account.
void AppleAuthManager::Authorise(bool interactive, OnCredential onCredential, OnError onError) {
    AppleState& state = State();
    std::optional<AppleError> failure = state.authorisations.Take();
    if (!failure && !state.account) {
        failure = AppleError{kUnknownError, "No Apple ID on the device"};
    }
    if (!failure && !interactive && (!state.authorisedBefore || state.state != AppleCredentialState::Authorized)) {
        failure = AppleError{kUnknownError, "No credential to sign in with"};
    }
    if (failure) {
        AnswerError(std::move(onError), *failure);
        return;
    }
    AppleCredential credential;
    credential.kind = state.account->kind;
    credential.user = state.account->user;
    if (credential.kind == AppleCredential::Kind::AppleId) {
        credential.identityToken = IssueToken(credential.user);
        if (!state.authorisedBefore) {
            credential.email = state.account->email;
            credential.fullName = state.account->fullName;
        }
    }
    state.authorisedBefore = true;
    state.state = AppleCredentialState::Authorized;
    answers_.push_back([onCredential = std::move(onCredential), credential = std::move(credential)] {
        if (onCredential) {
            onCredential(credential);
        }
    });
}

void AppleAuthManager::AnswerError(OnError onError, AppleError error) {
    answers_.push_back([onError = std::move(onError), error = std::move(error)] {
        if (onError) {
            onError(error);
        }
    });
}

void AppleAuthManager::LoginWithAppleId(OnCredential onCredential, OnError onError) {
    Authorise(true, std::move(onCredential), std::move(onError));
}

void AppleAuthManager::QuickLogin(OnCredential onCredential, OnError onError) {
    Authorise(false, std::move(onCredential), std::move(onError));
}

void AppleAuthManager::GetCredentialState(const std::string& user, std::function<void(AppleCredentialState)> onState,
                                          OnError onError) {
    AppleState& state = State();
    if (std::optional<AppleError> failure = state.stateQuestions.Take()) {
        AnswerError(std::move(onError), *failure);
        return;
    }
    const bool known = state.account && state.account->user == user && state.authorisedBefore;
    const AppleCredentialState answer = known ? state.state : AppleCredentialState::NotFound;
    answers_.push_back([onState = std::move(onState), answer] {
        if (onState) {
            onState(answer);
        }
    });
}

void AppleAuthManager::SetCredentialsRevokedCallback(std::function<void()> onRevoked) {
    onRevoked_ = std::move(onRevoked);
}

void AppleAuthManager::Update() {
    // An answer may ask again; what it asks is delivered by the next update. Most frames have none, and an
    // empty queue costs nothing to look at.
    if (!answers_.empty()) {
        std::deque<std::function<void()>> due;
        due.swap(answers_);
        for (auto& answer : due) {
            answer();
        }
    }
    const int revocations = State().revocations;
    if (revocations != seenRevocations_) {
        seenRevocations_ = revocations;
        if (onRevoked_) {
            onRevoked_();
        }
    }
}

void AppleAuthTesting::SetAccount(Account account) {
    State().authorisedBefore = account.authorisedBefore;
    State().account = std::move(account);
}

void AppleAuthTesting::SetCredentialState(AppleCredentialState state) { State().state = state; }

void AppleAuthTesting::RevokeCredentials() {
    State().state = AppleCredentialState::Revoked;
    ++State().revocations;
}

ScriptedOutcomes<AppleError>& AppleAuthTesting::Authorisations() { return State().authorisations; }

ScriptedOutcomes<AppleError>& AppleAuthTesting::StateQuestions() { return State().stateQuestions; }

}  // namespace sdk::signin
