// Arbitrary bytes as the credentials the backend decodes: as each platform's token under the platforms'
// secret, as the claims inside a token that secret signed, and as a session ticket. Nothing may crash or throw;
// a token is taken only with the secret's signature, only for its own platform, and what is taken is what was
// signed.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "FuzzWorld.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Json/Base64.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformTokens;
using sdk::signin::TokenClaims;

const std::string kSecret(PlatformTokens::kSecretSize, 's');
constexpr std::int64_t kNow = 1'700'000'000;
constexpr Platform kPlatforms[] = {Platform::Facebook, Platform::Apple, Platform::Google};

// What stands before the claims in a token of the platform: Facebook's and Play Games' prefixes, Apple's header.
std::string Opening(Platform platform) {
    if (platform != Platform::Apple) {
        return platform == Platform::Facebook ? "EAAG" : "4/";
    }
    const std::string genuine = PlatformTokens::Sign(kSecret, platform, {"user", "ringword", kNow + 60, "id"});
    return genuine.substr(0, genuine.find('.') + 1);
}

// The token of `platform` whose claims are the bytes `claims`, signed with the secret as the platform signs
// (everything before the last dot).
std::string SignedAround(Platform platform, const std::string& claims) {
    const std::string signedPart = Opening(platform) + serial::Base64Encode(claims);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), kSecret.data(), static_cast<int>(kSecret.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), mac, &length);
    return signedPart + "." + serial::Base64Encode(std::string(reinterpret_cast<const char*>(mac), length));
}

sdk::playfab::LocalBackend& Backend() {
    static const auto backend = std::make_unique<sdk::playfab::LocalBackend>(fuzz::DataFolder() / "tickets" / "store.sqlite");
    return *backend;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(fuzz::AsText(data, size));
    for (const Platform platform : kPlatforms) {
        if (std::holds_alternative<TokenClaims>(PlatformTokens::Verify(kSecret, platform, input, "ringword", kNow))) {
            fuzz::Fail("a token nobody signed was taken");
        }
        const std::string token = SignedAround(platform, input);
        const auto verified = PlatformTokens::Verify(kSecret, platform, token, "ringword", kNow);
        if (const auto* claims = std::get_if<TokenClaims>(&verified)) {
            const auto again = PlatformTokens::Verify(kSecret, platform, PlatformTokens::Sign(kSecret, platform, *claims),
                                                      "ringword", kNow);
            const auto* same = std::get_if<TokenClaims>(&again);
            if (!same || same->userId != claims->userId || same->tokenId != claims->tokenId ||
                same->expiresAt != claims->expiresAt) {
                fuzz::Fail("the claims taken are not what signing them again gives");
            }
            for (const Platform other : kPlatforms) {
                if (other != platform &&
                    std::holds_alternative<TokenClaims>(PlatformTokens::Verify(kSecret, other, token, "ringword", kNow))) {
                    fuzz::Fail("a token was taken for another platform");
                }
            }
        }
    }
    try {
        if (Backend().PlayerIdOfTicket(input)) {
            fuzz::Fail("a ticket nobody was issued was taken");
        }
    } catch (const std::exception& thrown) {
        fuzz::Fail(std::string("reading a ticket threw: ") + thrown.what());
    }
    return 0;
}
