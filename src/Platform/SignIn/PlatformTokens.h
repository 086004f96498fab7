#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/SignIn/PlatformSignIn.h"

namespace sdk::signin {

// What a stand-in platform vouches for in a token it issued.
struct TokenClaims {
    std::string userId;          // the platform's id of the user
    std::string audience;        // the app the token was issued to
    std::int64_t expiresAt = 0;  // epoch seconds
    std::string tokenId;         // different in every token; a single-use token is redeemed by it
};

// Why a token is not taken.
enum class TokenRefusal {
    Malformed,      // not a token of the platform's form
    Unsigned,       // its signature is missing or is not the platform's (the form of another platform's token
                    // is part of what is signed)
    OtherAudience,  // issued to another app
    Expired,
};

// The tokens of the stand-in platforms: each a platform's form (Facebook's "EAAG" access token, Play Games'
// "4/" server auth code, Apple's three-part identity token) around the claims and an HMAC-SHA256 signature
// made with the platforms' secret. The secret is a file of the data folder, made at first use with owner-only
// permissions, which the platforms and the backend that trusts them share; without it no token can be made
// that the backend takes.
class PlatformTokens {
public:
    // The app id the game is registered with at every platform: the audience of the tokens it receives.
    static constexpr std::string_view kAppId = "ringword";
    static constexpr std::size_t kSecretSize = 32;
    // Far longer than any token a platform issues; a longer text is refused before it is looked at.
    static constexpr std::size_t kLongestToken = 4096;

    static std::filesystem::path SecretFile();
    // The secret in `file`, made there when there is none. A file that is not exactly a secret, or that others
    // than its owner may read, is moved aside (".bad") and replaced. Throws std::runtime_error when the secret
    // can be neither read nor made.
    static std::string LoadOrMakeSecret(const std::filesystem::path& file);

    // How long a platform's token holds: an access token for hours, an identity token and a server auth
    // code for minutes.
    static std::chrono::seconds Lifetime(Platform platform);
    // A new token of the platform for the user and the game's app, signed with the data folder's secret.
    static std::string Issue(Platform platform, const std::string& userId);

    static std::string Sign(const std::string& secret, Platform platform, const TokenClaims& claims);
    static std::variant<TokenClaims, TokenRefusal> Verify(const std::string& secret, Platform platform,
                                                          std::string_view token, std::string_view audience,
                                                          std::int64_t nowSeconds);
    static const char* Describe(TokenRefusal refusal);
};

}  // namespace sdk::signin
