#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::signin {

// What Sign in with Apple hands over. An Apple ID credential carries the user's stable id, the identity token
// the backend verifies (bytes of UTF-8 text) and, on the first authorisation only, the name and e-mail; a
// password credential (a saved keychain password) carries the user alone.
struct AppleCredential {
    enum class Kind { AppleId, Password };
    Kind kind = Kind::AppleId;
    std::string user;
    std::vector<std::uint8_t> identityToken;
    std::string email;
    std::string fullName;
};

struct AppleError {
    // The authorisation error code the player's cancel gives.
    static constexpr std::int32_t kCanceled = 1001;
    std::int32_t code = 0;
    std::string text;
};

// Whether a user's authorisation still holds.
enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

// The device's Sign in with Apple: made only where the platform offers it. Its answers wait in its own queue
// until `Update`, which the owner runs every frame, delivers them, so none outlives the manager.
class AppleAuthManager {
public:
    using OnCredential = std::function<void(const AppleCredential&)>;
    using OnError = std::function<void(const AppleError&)>;

    AppleAuthManager();

    // The interactive authorisation, asking for the full name and the e-mail.
    void LoginWithAppleId(OnCredential onCredential, OnError onError);
    // The silent authorisation of a credential the device already holds.
    void QuickLogin(OnCredential onCredential, OnError onError);
    void GetCredentialState(const std::string& user, std::function<void(AppleCredentialState)> onState,
                            OnError onError);
    // Runs when the player withdraws the game's authorisation in the device's settings.
    void SetCredentialsRevokedCallback(std::function<void()> onRevoked);
    // Delivers every answer that has arrived, and the news of a withdrawn authorisation.
    void Update();

private:
    void Authorise(bool interactive, OnCredential onCredential, OnError onError);
    void AnswerError(OnError onError, AppleError error);

    std::deque<std::function<void()>> answers_;
    std::function<void()> onRevoked_;
    int seenRevocations_ = 0;
};

// What tests script: the Apple account on the device, the state of its authorisation, and how the next
// authorisations end.
class AppleAuthTesting {
public:
    struct Account {
        std::string user;
        std::string email;
        std::string fullName;
        AppleCredential::Kind kind = AppleCredential::Kind::AppleId;
        // The player authorised the game on this device in an earlier run.
        bool authorisedBefore = false;
    };
    static void SetAccount(Account account);
    static void SetCredentialState(AppleCredentialState state);
    // The player withdraws the authorisation: the state becomes revoked and the revoked callback is due.
    static void RevokeCredentials();
    // Fails the next interactive or silent authorisations, or credential-state questions, in order.
    static ScriptedOutcomes<AppleError>& Authorisations();
    static ScriptedOutcomes<AppleError>& StateQuestions();
};

}  // namespace sdk::signin
