/*
 * Plays the part of the platforms' sign-in services, using accounts and outcomes set through
 * PlatformSignInTesting. A call takes its scripted outcome immediately, while its effects and
 * callback run in a task posted to the main thread. All methods share one SignInState: a
 * successful sign-in records the identity and issues the platform's secret, which the refresh and
 * code requests later replace and SignOut clears.
 */
#include "Platform/SignIn/PlatformSignIn.h"

#include <map>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace sdk::signin {

namespace {

struct SignInState {
    std::map<Platform, std::string> accounts;
    // Filled when a sign-in's posted task runs, not when the sign-in is asked for, so Current
    // stays unchanged until then.
    std::map<Platform, Identity> signedIn;
    ScriptedOutcomes<Failure> outcomes;
    std::map<Platform, bool> supported{{Platform::Facebook, true}, {Platform::Apple, false}, {Platform::Google, true}};
    std::string accessToken;
    std::string serverAuthCode;
    ScriptedOutcomes<Failure> refreshes;
    ScriptedOutcomes<MissingCode> codes;
    PlayGamesConfiguration playGames{{"profile"}, true};
    // Keeps each secret that passed through Issue, in order. Signing out or replacing a token
    // removes nothing from it.
    std::vector<std::string> secrets;
};

SignInState& State() { return engine::StaticState::Fresh<SignInState>(); }

std::string Issue(std::string secret) {
    State().secrets.push_back(secret);
    return secret;
}

std::string IssueAccessToken(const std::string& userId) { return Issue(PlatformTokens::Issue(Platform::Facebook, userId)); }

std::string IssueServerAuthCode(const std::string& googleId) {
    // Take comes first so that a scripted outcome is used up even when the configuration asks for
    // no code; with the operands swapped, the short circuit would leave it for a later call. The
    // empty result is not recorded among the secrets.
    if (State().codes.Take() || !State().playGames.requestServerAuthCode) {
        return {};
    }
    return Issue(PlatformTokens::Issue(Platform::Google, googleId));
}

// The platform's secrets come with each successful sign-in.
void TakeSignIn(Platform platform, const Identity& identity) {
    State().signedIn[platform] = identity;
    if (platform == Platform::Facebook) {
        State().accessToken = IssueAccessToken(identity.userId);
    } else if (platform == Platform::Google) {
        State().serverAuthCode = IssueServerAuthCode(identity.userId);
    }
}

// Shared by both kinds of sign-in, which differ in the failure they pass for a missing account.
// Whether it succeeds is settled now; only the delivery waits.
void Answer(Platform platform, Failure missingAccount, std::vector<std::string> permissions,
            std::function<void(const Identity&)> onSignedIn, std::function<void(const Failure&)> onFailed) {
    std::optional<Failure> failure = State().outcomes.Take();
    const auto account = State().accounts.find(platform);
    // A scripted failure wins over a missing account. A scripted success does not replace the
    // account: without one, the call still fails.
    if (!failure && account == State().accounts.end()) {
        failure = std::move(missingAccount);
    }
    if (failure) {
        engine::MainThread::Post([failure = *failure, onFailed = std::move(onFailed)] {
            if (onFailed) {
                onFailed(failure);
            }
        });
        return;
    }
    // The user id is copied here, so a SetAccount before the posted task runs does not change who
    // signs in.
    Identity identity{account->second, std::move(permissions)};
    engine::MainThread::Post([platform, identity, onSignedIn = std::move(onSignedIn)] {
        // The state is updated before the callback, so onSignedIn can already read Current,
        // AccessToken or ServerAuthCode.
        TakeSignIn(platform, identity);
        if (onSignedIn) {
            onSignedIn(identity);
        }
    });
}

}  // namespace

// A device without an account for the platform answers as a cancelled sign-in: the player closed the prompt.
void PlatformSignIn::SignIn(Platform platform, std::function<void(const Identity&)> onSignedIn,
                            std::function<void(const Failure&)> onFailed, std::vector<std::string> readPermissions) {
    Answer(platform, Failure{true, "No account"}, std::move(readPermissions), std::move(onSignedIn), std::move(onFailed));
}

void PlatformSignIn::SignInSilently(Platform platform, std::function<void(const Identity&)> onSignedIn,
                                    std::function<void(const Failure&)> onFailed) {
    Answer(platform, Failure{false, "SignInRequired"}, {}, std::move(onSignedIn), std::move(onFailed));
}

std::optional<Identity> PlatformSignIn::Current(Platform platform) {
    const auto found = State().signedIn.find(platform);
    return found == State().signedIn.end() ? std::nullopt : std::optional<Identity>(found->second);
}

// A platform absent from the map would be added as false, and so read as unsupported.
bool PlatformSignIn::IsSupported(Platform platform) { return State().supported[platform]; }

void PlatformSignIn::SignOut(Platform platform) {
    // The account itself stays in `accounts`, so a later SignInSilently can succeed again.
    State().signedIn.erase(platform);
    if (platform == Platform::Facebook) {
        State().accessToken.clear();
    } else if (platform == Platform::Google) {
        State().serverAuthCode.clear();
    }
}

std::string PlatformSignIn::AccessToken() { return State().accessToken; }

void PlatformSignIn::RefreshAccessToken(std::function<void(bool)> onRefreshed) {
    const std::optional<Failure> failure = State().refreshes.Take();
    engine::MainThread::Post([failure, onRefreshed = std::move(onRefreshed)] {
        // The identity is looked up when the task runs, so a sign-out after the request makes the
        // refresh report false. A failed refresh leaves the present token as it was.
        const auto identity = Current(Platform::Facebook);
        const bool refreshed = identity && !failure;
        if (refreshed) {
            State().accessToken = IssueAccessToken(identity->userId);
        }
        if (onRefreshed) {
            onRefreshed(refreshed);
        }
    });
}

void PlatformSignIn::InitializePlayGames(PlayGamesConfiguration configuration) {
    State().playGames = std::move(configuration);
}

const PlayGamesConfiguration& PlatformSignIn::PlayGamesConfigurationInUse() { return State().playGames; }

std::string PlatformSignIn::ServerAuthCode() { return State().serverAuthCode; }

void PlatformSignIn::RequestServerAuthCode(std::function<void(const std::string&)> onCode) {
    engine::MainThread::Post([onCode = std::move(onCode)] {
        const auto identity = Current(Platform::Google);
        // Replaces the stored code in either case: with a new one, or with an empty string when
        // nobody is signed in to Google or no code is issued. The callback then gets what was
        // stored.
        State().serverAuthCode = identity ? IssueServerAuthCode(identity->userId) : std::string();
        if (onCode) {
            onCode(State().serverAuthCode);
        }
    });
}

void PlatformSignInTesting::SetAccount(Platform platform, std::string userId) {
    State().accounts[platform] = std::move(userId);
}

void PlatformSignInTesting::SetSupported(Platform platform, bool supported) { State().supported[platform] = supported; }

ScriptedOutcomes<Failure>& PlatformSignInTesting::SignIns() { return State().outcomes; }

// Only the token goes; the Facebook identity stays signed in, so RefreshAccessToken can issue a
// new one.
void PlatformSignInTesting::LapseAccessToken() { State().accessToken.clear(); }

ScriptedOutcomes<Failure>& PlatformSignInTesting::AccessTokenRefreshes() { return State().refreshes; }

ScriptedOutcomes<MissingCode>& PlatformSignInTesting::ServerAuthCodes() { return State().codes; }

const std::vector<std::string>& PlatformSignInTesting::IssuedSecrets() { return State().secrets; }

}  // namespace sdk::signin
