#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The platform's secure credential storage (the keychain): small secrets by key, kept apart from the device
// preferences in a file of their own that only the app's user may read (it is made that way, never widened
// first), written through at every change so that they survive a restart. Values are never written to any log; a file that cannot be read is set aside
// and the store starts empty.
namespace sdk::credentials {

class SecureStore {
public:
    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string value);
    // Several values in one write of the file.
    static void SetAll(const std::vector<std::pair<std::string, std::string>>& values);
    static void Delete(std::string_view key);
    static void DeleteAll(const std::vector<std::string>& keys);

    static std::filesystem::path FilePath();
};

}  // namespace sdk::credentials
