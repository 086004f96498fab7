/*
 * Passes each call straight to the platform's SecureStore and keeps no copy, so a read asks the
 * store again.
 */
#include "PlayFab/KeyChain.h"

#include "Platform/Credentials/SecureStore.h"

using sdk::credentials::SecureStore;

// A stored empty string and an absent key look alike here; HasKeyChainValue() tells them apart.
std::string KeyChain::GetKeyChainValue(const std::string& key) { return SecureStore::Get(key).value_or(std::string()); }

bool KeyChain::HasKeyChainValue(const std::string& key) { return SecureStore::Get(key).has_value(); }

void KeyChain::SetKeyChainValue(const std::string& key, const std::string& value) { SecureStore::Set(key, value); }

void KeyChain::SetKeyChainValues(const std::vector<std::pair<std::string, std::string>>& values) {
    SecureStore::SetAll(values);
}

void KeyChain::DeleteKeyChainValue(const std::string& key) { SecureStore::Delete(key); }

void KeyChain::DeleteKeyChainValues(const std::vector<std::string>& keys) { SecureStore::DeleteAll(keys); }
