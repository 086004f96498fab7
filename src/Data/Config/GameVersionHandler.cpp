/*
 * Keeps framed text files on the device and decides, by comparing version tags, when the built-in
 * copies replace them. GetLocalDataFromFile tries the cache first and falls back to the build.
 * UpateLocalVersions reconciles the catalogue and the title data one after the other, each with
 * its own clearing on failure. The cached "versions" file is the index of the "TitleData" folder,
 * and without it that folder is emptied. No state is held in memory, so the methods work together
 * only through the files on disk.
 */
#include "Data/Config/GameVersionHandler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolder = "LocalData";
// Far above the largest title-data value or catalogue; a longer file is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kEndRecord = 11;
// Record 0 with root id 1, header id -1, format version 1.0.
constexpr std::array<std::uint8_t, 17> kHeader = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 5> kStringRecordStart = {kStringRecord, 1, 0, 0, 0};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Best effort: a missing file and a failed deletion both pass without a report.
void RemoveFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// An empty text gives a null map instead of a parse error; ReconcileTitleData turns that null into
// its own error.
std::shared_ptr<TitleDataVersionMap> ParseVersionMap(const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    return serial::FromText<std::shared_ptr<TitleDataVersionMap>>(text);
}

}  // namespace

// Checks the path name by name between slashes, so "TitleData/news" passes while "/a", "a//b" and
// "../a" fail on an empty or dotted name.
bool GameVersionHandler::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes the end of the path so that a trailing slash is caught: "a/" comes round
    // once more with start 2 and finds an empty name.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == ".." ||
            !std::all_of(name.begin(), name.end(), IsNameCharacter)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Joins onto the persistent data folder itself, so callers add "LocalData" in front. Nothing is
// checked here: an absolute argument would replace the base folder, which is why callers with a
// variable path run IsSafeRelativePath first.
fs::path GameVersionHandler::GetCachePathFor(std::string_view relativePath) {
    return fs::path(engine::Application::persistentDataPath()) / relativePath;
}

fs::path GameVersionHandler::BuiltInFolder() { return fs::path(RINGWORD_CONTENT_DIR) / "TitleData"; }

std::string GameVersionHandler::EncodeCacheText(std::string_view text) {
    std::string bytes(kHeader.begin(), kHeader.end());
    bytes.append(kStringRecordStart.begin(), kStringRecordStart.end());
    // The length goes out in groups of seven bits, lowest first, with the high bit set on each
    // group but the last. A text of 300 bytes gives 0xAC, 0x02; an empty text still gives one zero
    // byte.
    for (std::size_t length = text.size();; length >>= 7) {
        const auto group = static_cast<std::uint8_t>(length & 0x7F);
        if (length < 0x80) {
            bytes.push_back(static_cast<char>(group));
            break;
        }
        bytes.push_back(static_cast<char>(group | 0x80));
    }
    bytes.append(text);
    bytes.push_back(static_cast<char>(kEndRecord));
    return bytes;
}

// Accepts only the exact layout EncodeCacheText writes: fixed header, string record, length, text
// and one end byte.
std::optional<std::string> GameVersionHandler::DecodeCacheText(std::string_view bytes) {
    const std::string_view header(reinterpret_cast<const char*>(kHeader.data()), kHeader.size());
    const std::string_view start(reinterpret_cast<const char*>(kStringRecordStart.data()), kStringRecordStart.size());
    // The second test cuts at the header's size, which is in range only because the first test has
    // already matched the header.
    if (!bytes.starts_with(header) || !bytes.substr(header.size()).starts_with(start)) {
        return std::nullopt;
    }
    std::size_t at = header.size() + start.size();
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Stops at the end of the bytes or after five length groups (shifts 0 to 28). Five groups
        // carry up to 35 bits, hence the 64-bit length.
        if (at >= bytes.size() || shift > 28) {
            return std::nullopt;
        }
        const auto group = static_cast<std::uint8_t>(bytes[at++]);
        length |= static_cast<std::uint64_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0) {
            break;
        }
    }
    // The first comparison must come first: it keeps the subtraction in the second from wrapping
    // below zero. Exactly one byte may follow the text, so cut-off files and files with extra
    // bytes are both rejected.
    if (length > bytes.size() - at || bytes.size() - at - length != 1 ||
        static_cast<std::uint8_t>(bytes.back()) != kEndRecord) {
        return std::nullopt;
    }
    return std::string(bytes.substr(at, length));
}

// Built-in files are plain text and are returned without stream decoding. A refused path gives the
// empty text without a report.
std::string GameVersionHandler::ReadLocalDataFromBuild(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        return {};
    }
    engine::FileAccess::Result file = engine::FileAccess::ReadRegularFile(BuiltInFolder() / path, kMaxFileBytes);
    if (!file.Read() && !file.problem.empty()) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("The built-in \"{}\" cannot be read: {}", path, file.problem));
    }
    return std::move(file.bytes);
}

// Tests only that a regular file is there, not that its content decodes. A file system error
// counts as absent.
bool GameVersionHandler::CachedFileExists(std::string_view path) {
    std::error_code ignored;
    return IsSafeRelativePath(path) && fs::is_regular_file(GetCachePathFor(std::string(kFolder) + "/" + std::string(path)), ignored);
}

std::string GameVersionHandler::ReadLocalDataFromCachedFile(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Refused cache path \"{}\"", path));
        return {};
    }
    const fs::path file = GetCachePathFor(std::string(kFolder) + "/" + std::string(path));
    const engine::FileAccess::Result read = engine::FileAccess::ReadRegularFile(file, kMaxFileBytes);
    // No cache file is an ordinary state, so it is not reported, unlike the failures below.
    if (read.outcome == engine::FileAccess::Outcome::Missing) {
        return {};
    }
    auto text = read.Read() ? DecodeCacheText(read.bytes) : std::nullopt;
    if (!text) {
        const std::string problem = read.Read() ? std::string("not a cache file") : read.problem;
        // The cache folder is the game's own: whatever stands where a cache file belongs goes, folder or not.
        std::error_code error;
        fs::remove_all(file, error);
        LVDebug::LogError(LogTag::TitleData, fmt::format("Unreadable cache file \"{}\" ({}) {}", path, problem,
                                                         error ? "cannot be deleted: " + error.message() : "deleted"));
        return {};
    }
    return std::move(*text);
}

// Every cached text is JSON: one that is not would shadow the built-in copy on every start.
std::string GameVersionHandler::GetLocalDataFromFile(std::string_view path) {
    std::string cached = ReadLocalDataFromCachedFile(path);
    // The empty text is not valid JSON either, so it is excluded first; otherwise each absent
    // cache file would be reported as damaged.
    if (!cached.empty() && !nlohmann::json::accept(cached)) {
        LVDebug::LogError(LogTag::TitleData,
                          fmt::format("The cached \"{}\" is not JSON: deleted, the built-in copy is used", path));
        ClearCachedLocalDataFile(path);
        cached.clear();
    }
    return cached.empty() ? ReadLocalDataFromBuild(path) : cached;
}

bool GameVersionHandler::CacheLocalData(std::string_view path, std::string_view text) {
    if (!IsSafeRelativePath(path)) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Refused cache path \"{}\": not cached", path));
        return false;
    }
    const fs::path file = GetCachePathFor(std::string(kFolder) + "/" + std::string(path));
    std::error_code error;
    // A path such as "TitleData/news" needs its subfolder before the file can be written. If
    // creating it fails, that error is reported and no write is tried.
    fs::create_directories(file.parent_path(), error);
    const std::string problem =
        error ? error.message() : engine::FileAccess::ReplaceFile(file, EncodeCacheText(text));
    if (!problem.empty()) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Could not write cache file \"{}\": {}", path, problem));
        return false;
    }
    return true;
}

void GameVersionHandler::ClearCachedLocalDataFile(std::string_view path) {
    if (IsSafeRelativePath(path)) {
        RemoveFile(GetCachePathFor(std::string(kFolder) + "/" + std::string(path)));
    }
}

// Empties the folder but keeps the folder itself. An entry that cannot be removed is skipped,
// while an error in listing, such as a missing folder, ends the loop.
void GameVersionHandler::ClearDirectory(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
    }
}

void GameVersionHandler::ClearTitleDataCachedFiles() {
    // The index goes first: if the game stops before the folder is emptied, FixIfBroken finds no
    // "versions" and completes the clearing.
    ClearCachedLocalDataFile("versions");
    ClearDirectory(GetCachePathFor(std::string(kFolder) + "/TitleData"));
}

// Takes the first map of the list. That element may itself be null, which ReconcileTitleData
// accepts.
std::shared_ptr<TitleDataVersionMap> GameVersionHandler::GetCurrentVersionMap(
    const std::vector<std::shared_ptr<TitleDataVersionMap>>* versions) {
    if (!LVDebug::Verify(versions && !versions->empty(), LogTag::PlayFab, "No version information supplied from the server!")) {
        return nullptr;
    }
    return versions->front();
}

void GameVersionHandler::UpateLocalVersions(const std::shared_ptr<TitleDataVersionMap>& current,
                                            const std::string& catalogVersion) {
    try {
        ReconcileCatalogue(catalogVersion);
    } catch (const std::exception& error) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Catalogue cache cleared: {}", error.what()));
        ClearCachedLocalDataFile("catalogVersion");
        ClearCachedLocalDataFile("catalog");
    }
    // A separate block, so that a failure in the catalogue does not keep the title data from being
    // reconciled.
    try {
        ReconcileTitleData(current);
    } catch (const std::exception& error) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("Title data cache cleared: {}", error.what()));
        ClearTitleDataCachedFiles();
    }
}

std::optional<std::string> GameVersionHandler::ReadCatalogVersion(std::string_view stored) {
    try {
        const serial::Doc version = serial::ParseText(stored);
        if (version.is_string()) {
            return version.get<std::string>();
        }
        if (version.is_number_integer()) {
            return version.dump();
        }
    } catch (const serial::Error&) {
        // Unreadable: no version, so the copy is not taken for current.
    }
    return std::nullopt;
}

// Built-in catalogue current (or unreadable): the cached copies go.
void GameVersionHandler::ReconcileCatalogue(const std::string& catalogVersion) {
    const std::optional<std::string> builtIn = ReadCatalogVersion(ReadLocalDataFromBuild("catalogVersion"));
    // The cached pair stays only when the built-in version is readable and differs, say 6 against
    // the server's 7. Whether the cached copy itself is 7 is not checked here.
    if (!builtIn || *builtIn == catalogVersion) {
        ClearCachedLocalDataFile("catalogVersion");
        ClearCachedLocalDataFile("catalog");
    }
}

// Compares three maps key by key: the server's, the cached index and the built-in one. Cached
// files that the build makes redundant are deleted, and the adjusted index is written back at the
// end.
void GameVersionHandler::ReconcileTitleData(const std::shared_ptr<TitleDataVersionMap>& current) {
    const std::string cachedText = ReadLocalDataFromCachedFile("versions");
    if (cachedText.empty()) {
        ClearTitleDataCachedFiles();
        return;
    }
    const auto cached = ParseVersionMap(cachedText);
    const auto builtIn = ParseVersionMap(ReadLocalDataFromBuild("versions"));
    // Throwing hands over to the handler in UpateLocalVersions, which clears the cached title
    // data.
    if (!cached || !builtIn || !cached->hasKeys) {
        throw serial::Error(cached && !cached->hasKeys ? "versionFromCacheFile.keys == null" : "no version map", "versions");
    }
    if (!current || !current->hasKeys) {
        ClearTitleDataCachedFiles();
        return;
    }
    // Starts true, so a server map with no entries also ends in clearing the cache.
    bool allBuiltIn = true;
    for (const auto& [key, server] : current->keys) {
        const auto inBuild = builtIn->keys.find(key);
        const auto inCache = cached->keys.find(key);
        if (inBuild != builtIn->keys.end() && inBuild->second.tagVersion == server.tagVersion) {
            if (inCache != cached->keys.end()) {
                // The build already has the server's tag, so the cached file goes and reads fall
                // through to the build. The index entry takes that tag too, although its file is
                // gone.
                ClearCachedLocalDataFile("TitleData/" + inCache->second.key);
                inCache->second.tagVersion = server.tagVersion;
            }
            continue;
        }
        allBuiltIn = false;
        // The index claims the server's tag but the file is missing. With server and index at "5"
        // and the build at "4", the entry becomes "--", so it no longer passes for current.
        if (inCache != cached->keys.end() && inCache->second.tagVersion == server.tagVersion &&
            !CachedFileExists("TitleData/" + inCache->second.key)) {
            inCache->second.tagVersion = "--";
        }
    }
    if (allBuiltIn) {
        ClearTitleDataCachedFiles();
        return;
    }
    // Only the version number and the tags adjusted above change; other entries of the cached
    // index are written back as they were.
    cached->version = current->version;
    CacheLocalData("versions", serial::ToText(*cached, serial::Mode::Lean));
}

// The catalogue and its version are useful only as a pair, so when one is missing the other is
// removed. Title data files without their index are cleared likewise.
void GameVersionHandler::FixIfBroken() {
    if (!CachedFileExists("catalogVersion")) {
        ClearCachedLocalDataFile("catalog");
    } else if (!CachedFileExists("catalog")) {
        ClearCachedLocalDataFile("catalogVersion");
    }
    if (!CachedFileExists("versions")) {
        ClearTitleDataCachedFiles();
    }
}
