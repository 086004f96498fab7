/*
 * Holds the constant table that ties each service name to its credential field, wire calls,
 * account-info names and refusal, and hands it out whole or one row at a time. Both accessors give
 * views into static storage, so no row is copied and none has to be freed.
 */
#include "Platform/Backend/SignInPlatforms.h"

#include <algorithm>
#include <iterator>

#include "Platform/Backend/RestForm.h"

namespace sdk::playfab::rest {

namespace {

using sdk::signin::Platform;

constexpr const char* kFacebookLinks[] = {"/Client/LinkFacebookAccount"};
constexpr const char* kAppleLinks[] = {"/Client/LinkApple"};
// Play Games links through either call; both carry a server auth code.
constexpr const char* kGoogleLinks[] = {"/Client/LinkGoogleAccount", "/Client/LinkGooglePlayGamesServicesAccount"};

// The initialisers are positional and follow the member order of SignInPlatform; most members are
// plain C strings, so two swapped texts would still compile.
constexpr SignInPlatform kPlatforms[] = {
    {"facebook", Platform::Facebook, kAccessToken, "/Client/LoginWithFacebook", kFacebookLinks,
     "/Client/UnlinkFacebookAccount", "FacebookInfo", "FacebookId", "InvalidFacebookToken",
     "The access token could not be verified"},
    {"apple", Platform::Apple, kIdentityToken, "/Client/LoginWithApple", kAppleLinks, "/Client/UnlinkApple",
     "AppleAccountInfo", "AppleSubjectId", "InvalidAppleToken", "The identity token could not be verified"},
    {"google", Platform::Google, kServerAuthCode, "/Client/LoginWithGoogleAccount", kGoogleLinks,
     "/Client/UnlinkGoogleAccount", "GoogleInfo", "GoogleId", "GoogleOAuthError",
     "The server auth code could not be redeemed"},
};

}  // namespace

std::span<const SignInPlatform> SignInPlatforms() { return kPlatforms; }

// Compares the whole text, case included: "apple" gives the second row, "Apple" gives nullptr.
const SignInPlatform* SignInPlatformOf(std::string_view service) {
    const auto found = std::find_if(std::begin(kPlatforms), std::end(kPlatforms),
                                    [service](const SignInPlatform& platform) { return platform.service == service; });
    return found == std::end(kPlatforms) ? nullptr : &*found;
}

}  // namespace sdk::playfab::rest
