#include "Platform/SignIn/PlatformTokens.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/BoundedParse.h"

namespace sdk::signin {

namespace {

constexpr std::size_t kSignatureSize = 32;
// Apple's identity tokens are three parts; this header is the stand-in's own.
constexpr std::string_view kAppleHeader = R"({"alg":"HS256","kid":"stand-in"})";

struct IssuerState {
    std::string secret;
};

IssuerState& Issuer() { return engine::StaticState::Fresh<IssuerState>(); }

const char* IssuerName(Platform platform) {
    switch (platform) {
        case Platform::Facebook:
            return "facebook";
        case Platform::Apple:
            return "apple";
        case Platform::Google:
            return "google";
    }
    return "";
}

// What stands before the claims: Facebook's and Google's prefixes, Apple's header part.
std::string Opening(Platform platform) {
    switch (platform) {
        case Platform::Facebook:
            return "EAAG";
        case Platform::Google:
            return "4/";
        case Platform::Apple:
            return serial::Base64Encode(kAppleHeader) + ".";
    }
    return {};
}

std::string Mac(const std::string& secret, std::string_view signedPart) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest, &length) ||
        length != kSignatureSize) {
        throw std::runtime_error("platform tokens: the signature cannot be made");
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::optional<std::string> Decoded(std::string_view base64) {
    try {
        return serial::Base64Decode(base64);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadSecret(const std::filesystem::path& file) {
    const engine::FileAccess::Result read = engine::FileAccess::ReadRegularFile(file, PlatformTokens::kSecretSize);
    if (read.outcome == engine::FileAccess::Outcome::Missing) {
        return std::nullopt;
    }
    struct stat status {};
    const bool ownerOnly = ::stat(file.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    if (read.Read() && read.bytes.size() == PlatformTokens::kSecretSize && ownerOnly) {
        return read.bytes;
    }
    if (engine::FileAccess::KeepAside(file).empty()) {
        throw std::runtime_error("platform tokens: the secret " + file.string() + " is damaged and cannot be moved aside");
    }
    return std::nullopt;
}

// Written whole under a name of its own, then linked in place only where no secret is yet: two processes
// starting at once end with the one secret that got there first.
std::string MakeSecret(const std::filesystem::path& file) {
    const std::string secret = engine::SecureRandom::Bytes(PlatformTokens::kSecretSize);
    const std::filesystem::path temporary = file.string() + ".new-" + engine::SecureRandom::Hex(8);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("platform tokens: cannot make " + temporary.string() + ": " + std::strerror(errno));
    }
    const bool written = ::write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size()) &&
                         ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const bool linked = written && closed && ::link(temporary.c_str(), file.c_str()) == 0;
    const int cause = errno;
    ::unlink(temporary.c_str());
    if (linked) {
        engine::FileAccess::SyncFolder(file.parent_path());
        return secret;
    }
    if (written && closed && cause == EEXIST) {
        if (auto theirs = ReadSecret(file)) {
            return *theirs;
        }
    }
    throw std::runtime_error("platform tokens: cannot make the secret " + file.string() + ": " + std::strerror(cause));
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<TokenClaims> ReadClaims(const std::string& text, Platform platform) {
    const nlohmann::json claims = serial::ParseBounded(text, 1);
    if (!claims.is_object()) {
        return std::nullopt;
    }
    const auto textOf = [&](const char* key) {
        const auto found = claims.find(key);
        return found != claims.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const auto expiry = claims.find("exp");
    TokenClaims read{textOf("sub"), textOf("aud"), 0, textOf("jti")};
    if (read.userId.empty() || read.tokenId.empty() || textOf("iss") != IssuerName(platform) ||
        expiry == claims.end() || !expiry->is_number_integer()) {
        return std::nullopt;
    }
    read.expiresAt = expiry->get<std::int64_t>();
    return read;
}

}  // namespace

std::filesystem::path PlatformTokens::SecretFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "platform-secret";
}

std::string PlatformTokens::LoadOrMakeSecret(const std::filesystem::path& file) {
    if (auto secret = ReadSecret(file)) {
        return *secret;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return MakeSecret(file);
}

std::chrono::seconds PlatformTokens::Lifetime(Platform platform) {
    return platform == Platform::Facebook ? std::chrono::hours(2) : std::chrono::minutes(10);
}

std::string PlatformTokens::Issue(Platform platform, const std::string& userId) {
    std::string& secret = Issuer().secret;
    if (secret.empty()) {
        secret = LoadOrMakeSecret(SecretFile());
    }
    const TokenClaims claims{userId, std::string(kAppId), NowSeconds() + Lifetime(platform).count(),
                             engine::SecureRandom::Hex(16)};
    return Sign(secret, platform, claims);
}

std::string PlatformTokens::Sign(const std::string& secret, Platform platform, const TokenClaims& claims) {
    const nlohmann::json body = {{"iss", IssuerName(platform)}, {"sub", claims.userId}, {"aud", claims.audience},
                                 {"exp", claims.expiresAt}, {"jti", claims.tokenId}};
    const std::string signedPart = Opening(platform) + serial::Base64Encode(body.dump());
    return signedPart + "." + serial::Base64Encode(Mac(secret, signedPart));
}

// The signature is checked first and in constant time, so nothing of an unsigned text is read and a forger
// learns nothing from how long a refusal took.
std::variant<TokenClaims, TokenRefusal> PlatformTokens::Verify(const std::string& secret, Platform platform,
                                                               std::string_view token, std::string_view audience,
                                                               std::int64_t nowSeconds) {
    const std::string opening = Opening(platform);
    const auto dot = token.rfind('.');
    if (token.size() > kLongestToken || !token.starts_with(opening) || dot == std::string_view::npos ||
        dot < opening.size()) {
        return TokenRefusal::Malformed;
    }
    const std::string_view signedPart = token.substr(0, dot);
    const std::optional<std::string> signature = Decoded(token.substr(dot + 1));
    if (!signature || signature->size() != kSignatureSize ||
        CRYPTO_memcmp(signature->data(), Mac(secret, signedPart).data(), kSignatureSize) != 0) {
        return TokenRefusal::Unsigned;
    }
    const std::optional<std::string> body = Decoded(signedPart.substr(opening.size()));
    const std::optional<TokenClaims> claims = body ? ReadClaims(*body, platform) : std::nullopt;
    if (!claims) {
        return TokenRefusal::Malformed;
    }
    if (claims->audience != audience) {
        return TokenRefusal::OtherAudience;
    }
    if (claims->expiresAt <= nowSeconds) {
        return TokenRefusal::Expired;
    }
    return *claims;
}

const char* PlatformTokens::Describe(TokenRefusal refusal) {
    switch (refusal) {
        case TokenRefusal::Malformed:
            return "it is not a token of the platform";
        case TokenRefusal::Unsigned:
            return "the platform did not sign it";
        case TokenRefusal::OtherAudience:
            return "it was issued to another app";
        case TokenRefusal::Expired:
            return "it has expired";
    }
    return "";
}

}  // namespace sdk::signin
