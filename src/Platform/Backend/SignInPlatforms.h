#pragma once

#include <span>
#include <string_view>

#include "Platform/SignIn/PlatformSignIn.h"

namespace sdk::playfab::rest {

// One platform a player signs in with, as the backend's wire speaks of it: the service name an account keys
// its identity by, the body field that carries the credential, the calls that sign in, link and unlink with
// it, where the account info names the linked id, and the refusal of a credential that does not verify.
struct SignInPlatform {
    const char* service;
    sdk::signin::Platform platform;
    const char* field;
    const char* login;
    std::span<const char* const> links;
    const char* unlink;
    const char* infoMember;
    const char* idField;
    const char* refusalCode;
    const char* refusalMessage;
};

// Every platform: the one table the client, the server, the store and the account info read.
std::span<const SignInPlatform> SignInPlatforms();
// The platform of a service name ("facebook", "apple", "google"); nullptr for any other.
const SignInPlatform* SignInPlatformOf(std::string_view service);

}  // namespace sdk::playfab::rest
