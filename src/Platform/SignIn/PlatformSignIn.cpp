#include "Platform/SignIn/PlatformSignIn.h"

#include <map>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::signin {

namespace {

struct SignInState {
    std::map<Platform, std::string> accounts;
    std::map<Platform, Identity> signedIn;
    ScriptedOutcomes<Failure> outcomes;
    std::map<Platform, bool> supported{{Platform::Facebook, true}, {Platform::Apple, false}, {Platform::Google, true}};
};

SignInState& State() { return engine::StaticState::Fresh<SignInState>(); }

}  // namespace

// A device without an account for the platform answers as a cancelled sign-in.
void PlatformSignIn::SignIn(Platform platform, std::function<void(const Identity&)> onSignedIn,
                            std::function<void(const Failure&)> onFailed) {
    std::optional<Failure> failure = State().outcomes.Take();
    const auto account = State().accounts.find(platform);
    if (!failure && account == State().accounts.end()) {
        failure = Failure{true, "No account"};
    }
    if (failure) {
        engine::MainThread::Post([failure = *failure, onFailed = std::move(onFailed)] {
            if (onFailed) {
                onFailed(failure);
            }
        });
        return;
    }
    Identity identity{account->second};
    engine::MainThread::Post([platform, identity, onSignedIn = std::move(onSignedIn)] {
        State().signedIn[platform] = identity;
        if (onSignedIn) {
            onSignedIn(identity);
        }
    });
}

std::optional<Identity> PlatformSignIn::Current(Platform platform) {
    const auto found = State().signedIn.find(platform);
    return found == State().signedIn.end() ? std::nullopt : std::optional<Identity>(found->second);
}

bool PlatformSignIn::IsSupported(Platform platform) { return State().supported[platform]; }

void PlatformSignIn::SignOut(Platform platform) { State().signedIn.erase(platform); }

void PlatformSignInTesting::SetAccount(Platform platform, std::string userId) {
    State().accounts[platform] = std::move(userId);
}

void PlatformSignInTesting::SetSupported(Platform platform, bool supported) { State().supported[platform] = supported; }

ScriptedOutcomes<Failure>& PlatformSignInTesting::SignIns() { return State().outcomes; }

}  // namespace sdk::signin
