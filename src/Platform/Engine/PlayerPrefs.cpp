#include "Platform/Engine/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

constexpr const char* kFileName = "playerprefs.json";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

using Value = std::variant<std::int32_t, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::optional<Entries> entries;  // read on first use
};

PrefsState& State() {
    return StaticState::Fresh<PrefsState>();
}

// A number beyond the float range would be read as an infinity, which JSON cannot hold: the next save would
// write it as null and lose the entry without a word.
bool FitsFloat(double number) { return std::abs(number) <= std::numeric_limits<float>::max(); }

std::optional<Value> ReadValue(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto first = entry.begin();
    const std::string& kind = first.key();
    const nlohmann::json& value = first.value();
    if (kind == kIntKind && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) {
            return Value(static_cast<std::int32_t>(number));
        }
    } else if (kind == kFloatKind && value.is_number() && FitsFloat(value.get<double>())) {
        return Value(static_cast<float>(value.get<double>()));
    } else if (kind == kStringKind && value.is_string()) {
        return Value(value.get<std::string>());
    }
    return std::nullopt;
}

Entries ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};  // no preferences saved yet
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        Debug::LogError("PlayerPrefs: " + path.string() + " is not readable; starting with no preferences");
        return {};
    }
    Entries entries;
    for (const auto& [key, entry] : document.items()) {
        if (std::optional<Value> value = ReadValue(entry)) {
            entries.emplace(key, std::move(*value));
        } else {
            Debug::LogError("PlayerPrefs: the entry '" + key + "' of " + path.string() + " is malformed; dropped");
        }
    }
    return entries;
}

Entries& TheEntries() {
    PrefsState& state = State();
    if (!state.entries) {
        state.entries = ReadFile(PlayerPrefs::FilePath());
    }
    return *state.entries;
}

nlohmann::json ToJson(const Entries& entries) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            document[key] = {{kIntKind, *number}};
        } else if (const auto* real = std::get_if<float>(&value)) {
            document[key] = {{kFloatKind, *real}};
        } else {
            document[key] = {{kStringKind, std::get<std::string>(value)}};
        }
    }
    return document;
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes a temporary file beside the target, flushes it to disk and renames it over the target.
bool ReplaceFile(const std::filesystem::path& target, const std::string& content, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(target.parent_path(), code);
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    error = written ? "" : std::strerror(errno);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        if (error.empty()) {
            error = std::strerror(errno);
        }
        std::filesystem::remove(temporary, code);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

template <class T>
const T* Find(std::string_view key) {
    const Entries& entries = TheEntries();
    auto it = entries.find(key);
    return it != entries.end() ? std::get_if<T>(&it->second) : nullptr;
}

void Put(std::string_view key, Value value) { TheEntries().insert_or_assign(std::string(key), std::move(value)); }

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return TheEntries().contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Entries& entries = TheEntries();
    if (auto it = entries.find(key); it != entries.end()) {
        entries.erase(it);
    }
}

void PlayerPrefs::DeleteAll() { TheEntries().clear(); }

void PlayerPrefs::Save() {
    const std::filesystem::path path = FilePath();
    std::string error;
    // A string that is not UTF-8 cannot be written as JSON: its bad bytes are saved as U+FFFD.
    const std::string content = ToJson(TheEntries()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!ReplaceFile(path, content, error)) {
        Debug::LogError("PlayerPrefs: could not save " + path.string() + ": " + error);
    }
}

std::filesystem::path PlayerPrefs::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

}  // namespace engine
