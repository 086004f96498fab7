#include "Platform/Engine/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

constexpr const char* kFileName = "playerprefs.json";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

using Value = std::variant<std::int32_t, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

// What a file of the preferences holds, as this run last read it whole or wrote it.
struct FileContent {
    std::filesystem::path path;
    std::string text;
};

struct PrefsState {
    std::optional<Entries> entries;  // read on first use
    std::optional<FileContent> onDisk;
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

constexpr std::size_t kMaxFileBytes = 16u << 20;

// The file's text, as far as it can be read, entry by entry.
struct ReadOutcome {
    Entries entries;
    std::size_t dropped = 0;
    std::string problem;  // why not all of the file could be read; empty when it could
};

void AddEntry(ReadOutcome& read, const std::string& key, const nlohmann::json& entry, const std::string& file) {
    if (std::optional<Value> value = ReadValue(entry)) {
        read.entries.insert_or_assign(key, std::move(*value));
        return;
    }
    ++read.dropped;
    Debug::LogError("PlayerPrefs: the entry '" + key + "' of " + file + " is malformed; dropped");
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// One past the end of the JSON value that starts at `at`, found by its strings and brackets alone, so that
// a value the parser rejects can be stepped over; npos when the text ends inside it.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0) {
                    return i + 1;
                }
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                return i;
            }
            if (--depth == 0) {
                return i + 1;
            }
        } else if (depth == 0 && (c == ',' || IsSpace(c))) {
            return i;
        }
    }
    return depth == 0 && !inString && at < text.size() ? text.size() : std::string_view::npos;
}

// The entries of a top-level object read one by one: an entry the parser rejects (a stray byte that is not
// UTF-8, a number out of range) is dropped and the next one is read. Reading stops where the object's shape
// itself is broken.
void ScanEntries(std::string_view text, ReadOutcome& read, const std::string& file) {
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') {
        read.problem = "not a JSON object";
        return;
    }
    for (at = SkipSpace(text, at + 1); at < text.size() && text[at] != '}';) {
        const std::size_t keyEnd = text[at] == '"' ? ValueEnd(text, at) : std::string_view::npos;
        const std::size_t colon = keyEnd == std::string_view::npos ? keyEnd : SkipSpace(text, keyEnd);
        if (colon >= text.size() || text[colon] != ':') {
            read.problem = "broken at byte " + std::to_string(at);
            return;
        }
        const std::size_t valueStart = SkipSpace(text, colon + 1);
        const std::size_t valueEnd = ValueEnd(text, valueStart);
        if (valueEnd == std::string_view::npos || valueEnd == valueStart) {
            read.problem = "broken at byte " + std::to_string(valueStart);
            return;
        }
        const nlohmann::json key = nlohmann::json::parse(text.substr(at, keyEnd - at), nullptr, false);
        const nlohmann::json entry = nlohmann::json::parse(text.substr(valueStart, valueEnd - valueStart), nullptr, false);
        if (key.is_string() && !entry.is_discarded()) {
            AddEntry(read, key.get<std::string>(), entry, file);
        } else {
            ++read.dropped;
        }
        at = SkipSpace(text, valueEnd);
        if (at < text.size() && text[at] == ',') {
            at = SkipSpace(text, at + 1);
        }
    }
    if (at >= text.size()) {
        read.problem = "the text ends early";
    }
}

ReadOutcome ReadEntries(const std::string& text, const std::string& file) {
    ReadOutcome read;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        ScanEntries(text, read, file);
        if (read.problem.empty() && read.dropped > 0) {
            read.problem = "some entries are not valid JSON";
        }
        if (read.problem.empty()) {
            read.problem = "not valid JSON";
        }
        return read;
    }
    if (!document.is_object()) {
        read.problem = "not a JSON object";
        return read;
    }
    for (const auto& [key, entry] : document.items()) {
        AddEntry(read, key, entry, file);
    }
    return read;
}

// Moves the damaged file aside, where the next save cannot overwrite it, and says what was kept.
void KeepDamagedFile(const std::filesystem::path& path, const ReadOutcome& read) {
    const std::filesystem::path aside = path.string() + ".bad";
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
    const std::string kept = error ? "it could not be moved aside: " + error.message() : "it is kept as " + aside.string();
    Debug::LogError(fmt::format("PlayerPrefs: {} could not be read whole ({}): {} entries kept, {} dropped; {}",
                                path.string(), read.problem.empty() ? "malformed entries" : read.problem,
                                read.entries.size(), read.dropped, kept));
}

// Every entry of the file that can be read. When any of it cannot (a file that cannot be opened, a folder
// or a pipe in its place, a broken text, malformed entries), the file is kept beside the new one as
// "<name>.bad" and the entries that were read are saved at once.
Entries ReadFile(const std::filesystem::path& path, bool& damaged) {
    const FileAccess::Result file = FileAccess::ReadRegularFile(path, kMaxFileBytes);
    if (file.outcome == FileAccess::Outcome::Missing) {
        return {};  // no preferences saved yet
    }
    ReadOutcome read;
    if (file.Read()) {
        read = ReadEntries(file.bytes, path.string());
    } else {
        read.problem = file.problem;
    }
    damaged = !read.problem.empty() || read.dropped > 0;
    if (damaged) {
        KeepDamagedFile(path, read);
    }
    return std::move(read.entries);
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

// The file's text for the entries. A string that is not UTF-8 cannot be written as JSON: its bad bytes are
// saved as U+FFFD.
std::string FileText(const Entries& entries) {
    return ToJson(entries).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Entries& TheEntries() {
    PrefsState& state = State();
    if (!state.entries) {
        const std::filesystem::path path = PlayerPrefs::FilePath();
        std::error_code statError;
        const bool existed = std::filesystem::is_regular_file(path, statError);
        bool damaged = false;
        state.entries = ReadFile(path, damaged);
        if (damaged) {
            PlayerPrefs::Save();
        } else if (existed) {
            state.onDisk = FileContent{path, FileText(*state.entries)};
        }
    }
    return *state.entries;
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

// A save that would write what the file already holds is left out: every write waits for the disk, and the
// game saves at several steps of a start whose values are mostly those of the run before.
void PlayerPrefs::Save() {
    const std::filesystem::path path = FilePath();
    std::string content = FileText(TheEntries());
    std::optional<FileContent>& onDisk = State().onDisk;
    if (onDisk && onDisk->path == path && onDisk->text == content) {
        return;
    }
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (const std::string error = FileAccess::ReplaceFile(path, content); !error.empty()) {
        onDisk.reset();
        Debug::LogError("PlayerPrefs: could not save " + path.string() + ": " + error);
        return;
    }
    onDisk = FileContent{path, std::move(content)};
}

std::filesystem::path PlayerPrefs::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

}  // namespace engine
