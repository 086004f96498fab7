#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::signin {

// The platform identity services a player can sign in with (Facebook, Sign in with Apple, Play Games).
enum class Platform { Facebook, Apple, Google };

// A signed-in platform account: its id at the platform and the read permissions the player granted.
struct Identity {
    std::string userId;
    std::vector<std::string> permissions;
};

struct Failure {
    bool cancelled = false;
    std::string message;
};

// Play Games hands out no server auth code for this request.
struct MissingCode {};

// What the game asks of Play Games when it starts it: the OAuth scopes of the sign-in, and whether each sign-in
// brings a server auth code for the backend (`forceRefresh` would make Google ask the player again each time).
struct PlayGamesConfiguration {
    std::vector<std::string> scopes;
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
    bool enableDebugLog = false;
    bool operator==(const PlayGamesConfiguration&) const = default;
};

// The device's platform accounts: each platform signs in the account the device holds for it. Answers
// arrive in a later frame. A signed-in Facebook account carries an access token and a Play Games account a
// server auth code: secrets the backend takes as proof of the identity (signed tokens, PlatformTokens.h),
// never to be written anywhere.
class PlatformSignIn {
public:
    // The sign-in that may prompt the player; `readPermissions` are the ones asked of Facebook.
    static void SignIn(Platform platform, std::function<void(const Identity&)> onSignedIn,
                       std::function<void(const Failure&)> onFailed, std::vector<std::string> readPermissions = {});
    // The sign-in without a prompt: a device without an account for the platform fails it, not cancels it.
    static void SignInSilently(Platform platform, std::function<void(const Identity&)> onSignedIn,
                               std::function<void(const Failure&)> onFailed);
    static std::optional<Identity> Current(Platform platform);
    // Whether the device offers the platform's sign-in: this Android-like device has no Sign in with Apple
    // unless a test or the device's setting gives it one.
    static bool IsSupported(Platform platform);
    static void SignOut(Platform platform);

    // Facebook's current access token; empty when signed out or when the token has lapsed.
    static std::string AccessToken();
    // Asks Facebook for a fresh access token of the signed-in account; `onRefreshed(true)` once it holds one.
    static void RefreshAccessToken(std::function<void(bool)> onRefreshed);

    // Starts Play Games with the game's configuration; until then it runs with the one the game gives it
    // ("profile", server auth codes). Without server auth codes the sign-ins and requests bring none.
    static void InitializePlayGames(PlayGamesConfiguration configuration);
    static const PlayGamesConfiguration& PlayGamesConfigurationInUse();
    // The Play Games server auth code of the last sign-in or request; empty when it came without one.
    static std::string ServerAuthCode();
    // A fresh one-time server auth code of the signed-in Play Games account, handed to `onCode` in a later
    // frame; empty when signed out or when Play Games gives none.
    static void RequestServerAuthCode(std::function<void(const std::string&)> onCode);
};

// What tests script: the account each platform holds on the device and how the next sign-ins end.
class PlatformSignInTesting {
public:
    static void SetAccount(Platform platform, std::string userId);
    static void SetSupported(Platform platform, bool supported);
    static ScriptedOutcomes<Failure>& SignIns();
    // The Facebook access token lapses while the SDK still reports the player signed in.
    static void LapseAccessToken();
    static ScriptedOutcomes<Failure>& AccessTokenRefreshes();
    // Play Games' next server auth codes, from sign-ins and requests alike, in order.
    static ScriptedOutcomes<MissingCode>& ServerAuthCodes();
    // Every secret handed out (access tokens and server auth codes), for tests that look for leaks.
    static const std::vector<std::string>& IssuedSecrets();
};

}  // namespace sdk::signin
