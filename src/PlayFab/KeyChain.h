#pragma once

#include <string>
#include <utility>
#include <vector>

// The Sign in with Apple values kept between runs, in the platform's secure credential storage rather than in
// the device preferences: the identity token among them is a secret, so no value is ever logged.
class KeyChain {
public:
    // Empty when absent.
    static std::string GetKeyChainValue(const std::string& key);
    static bool HasKeyChainValue(const std::string& key);
    static void SetKeyChainValue(const std::string& key, const std::string& value);
    // The values of one credential together, stored in one write.
    static void SetKeyChainValues(const std::vector<std::pair<std::string, std::string>>& values);
    static void DeleteKeyChainValue(const std::string& key);
    static void DeleteKeyChainValues(const std::vector<std::string>& keys);
};
