#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The platform's secure credential storage (the keychain): small secrets by key, kept apart from the device
// preferences in a file of their own that only the app's user may read, written through at every change so
// that they survive a restart. Values are never written to any log; a file that cannot be read is set aside
// and the store starts empty.
namespace sdk::credentials {

class SecureStore {
public:
    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string value);
    static void Delete(std::string_view key);

    static std::filesystem::path FilePath();
};

}  // namespace sdk::credentials
