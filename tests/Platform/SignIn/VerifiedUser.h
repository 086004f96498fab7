#pragma once

#include <chrono>
#include <string>
#include <variant>

#include "Platform/SignIn/PlatformTokens.h"

// The user a token stands for as the backend of this data folder verifies it; empty when it refuses the token.
inline std::string VerifiedUser(sdk::signin::Platform platform, const std::string& token) {
    using sdk::signin::PlatformTokens;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto verified = PlatformTokens::Verify(PlatformTokens::LoadOrMakeSecret(PlatformTokens::SecretFile()), platform,
                                                 token, PlatformTokens::kAppId, now.count());
    const auto* claims = std::get_if<sdk::signin::TokenClaims>(&verified);
    return claims ? claims->userId : std::string();
}
