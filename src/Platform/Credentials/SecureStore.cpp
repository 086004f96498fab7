/*
 * Keeps text entries in a map in memory, backed by a JSON file in the persistent data folder. The
 * first access reads the file; later reads are answered from the map. A change edits the map first
 * and then writes the whole map out. When that write fails the error is logged and the map keeps
 * the change, so the file lags behind until a later write succeeds.
 */
#include "Platform/Credentials/SecureStore.h"

#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::credentials {

namespace {

constexpr char kFileName[] = "keychain.json";
// 1u << 20 is 1,048,576 bytes, the limit handed to the file read.
constexpr std::size_t kMaxFileBytes = 1u << 20;

using Entries = std::map<std::string, std::string, std::less<>>;

struct StoreState {
    // No value means the file has not been read yet; an empty map means it was read and held
    // nothing, so it is not read again.
    std::optional<Entries> entries;
};

StoreState& State() { return engine::StaticState::Fresh<StoreState>(); }

// Only entries whose key and value are both texts are kept; the log names the file, never a value.
Entries ReadEntries(const std::filesystem::path& path) {
    const engine::FileAccess::Result file = engine::FileAccess::ReadRegularFile(path, kMaxFileBytes);
    // No file is the normal state before the first save: the store starts empty, with nothing
    // logged or set aside.
    if (file.outcome == engine::FileAccess::Outcome::Missing) {
        return {};
    }
    // With exceptions turned off, bad JSON gives a discarded value, and a failed read gives null.
    // Neither is an object, so both take the set-aside branch below.
    const nlohmann::json document = file.Read() ? nlohmann::json::parse(file.bytes, nullptr, false) : nlohmann::json();
    Entries entries;
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            if (value.is_string()) {
                entries.emplace(key, value.get<std::string>());
            }
        }
    }
    // The sizes differ when a value was not text: {"a":"x","b":3} gives 1 entry for 2 members, so
    // the file is set aside and "a" is kept.
    if (!document.is_object() || entries.size() != document.size()) {
        std::error_code error;
        std::filesystem::rename(path, path.string() + ".bad", error);
        engine::Debug::LogError("SecureStore: " + path.string() +
                                " could not be read whole; it is set aside and its readable entries are kept");
    }
    return entries;
}

Entries& TheEntries() {
    StoreState& state = State();
    if (!state.entries) {
        state.entries = ReadEntries(SecureStore::FilePath());
    }
    return *state.entries;
}

void WriteThrough() {
    const std::filesystem::path path = SecureStore::FilePath();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : TheEntries()) {
        document[key] = value;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The replace handler writes invalid UTF-8 as the replacement character; the default strict
    // handler would throw.
    const std::string content = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string problem = engine::FileAccess::ReplaceFile(path, content, engine::FileAccess::kOwnerOnly);
    if (!problem.empty()) {
        engine::Debug::LogError("SecureStore: could not save " + path.string() + ": " + problem);
    }
}

}  // namespace

std::optional<std::string> SecureStore::Get(std::string_view key) {
    const Entries& entries = TheEntries();
    // The map's std::less<> lets find compare the string_view directly, without building a string.
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void SecureStore::Set(std::string_view key, std::string value) {
    TheEntries().insert_or_assign(std::string(key), std::move(value));
    WriteThrough();
}

void SecureStore::SetAll(const std::vector<std::pair<std::string, std::string>>& values) {
    Entries& entries = TheEntries();
    for (const auto& [key, value] : values) {
        // When a key is listed twice, the later value wins.
        entries.insert_or_assign(key, value);
    }
    WriteThrough();
}

void SecureStore::Delete(std::string_view key) {
    Entries& entries = TheEntries();
    // An unknown key leaves the file untouched.
    if (const auto found = entries.find(key); found != entries.end()) {
        entries.erase(found);
        WriteThrough();
    }
}

void SecureStore::DeleteAll(const std::vector<std::string>& keys) {
    Entries& entries = TheEntries();
    std::size_t erased = 0;
    for (const std::string& key : keys) {
        // erase returns 0 or 1 here, so unknown and repeated keys add nothing, and the file is
        // written once at most.
        erased += entries.erase(key);
    }
    if (erased > 0) {
        WriteThrough();
    }
}

std::filesystem::path SecureStore::FilePath() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / kFileName;
}

}  // namespace sdk::credentials
