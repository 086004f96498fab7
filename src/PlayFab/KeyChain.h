#pragma once

#include <string>

// The Sign in with Apple values kept between runs, in the platform's secure credential storage rather than in
// the device preferences: the identity token among them is a secret, so no value is ever logged.
class KeyChain {
public:
    // Empty when absent.
    static std::string GetKeyChainValue(const std::string& key);
    static bool HasKeyChainValue(const std::string& key);
    static void SetKeyChainValue(const std::string& key, const std::string& value);
    static void DeleteKeyChainValue(const std::string& key);
};
