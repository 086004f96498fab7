#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::signin {

// The platform identity services a player can sign in with (Facebook, Sign in with Apple, Play Games).
enum class Platform { Facebook, Apple, Google };

// A signed-in platform account: its id at the platform.
struct Identity {
    std::string userId;
};

struct Failure {
    bool cancelled = false;
    std::string message;
};

// The device's platform accounts: each platform signs in the account the device holds for it. Answers
// arrive in a later frame.
class PlatformSignIn {
public:
    static void SignIn(Platform platform, std::function<void(const Identity&)> onSignedIn,
                       std::function<void(const Failure&)> onFailed);
    static std::optional<Identity> Current(Platform platform);
    // Whether the device offers the platform's sign-in: this Android-like device has no Sign in with Apple
    // unless a test or the device's setting gives it one.
    static bool IsSupported(Platform platform);
    static void SignOut(Platform platform);
};

// What tests script: the account each platform holds on the device and how the next sign-ins end.
class PlatformSignInTesting {
public:
    static void SetAccount(Platform platform, std::string userId);
    static void SetSupported(Platform platform, bool supported);
    static ScriptedOutcomes<Failure>& SignIns();
};

}  // namespace sdk::signin
