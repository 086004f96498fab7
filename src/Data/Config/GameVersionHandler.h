#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/TitleDataVersionMap.h"

// The device's copy of the title data and the catalogue, under "LocalData/" in the persistent data folder,
// with built-in copies shipped in the game's content as the fallback. Paths are relative to "LocalData/".
// Each cache file holds one text in the binary single-string stream format; files are written whole to a
// temporary file, renamed into place and the folder flushed, so a crash leaves the old or the new copy.
// Nothing here throws: a cache that cannot be read or reconciled is cleared, and the built-in copies serve. Only relative paths
// made of names of letters, digits, "_", "-" and "." are used; a backend key that would leave the folder
// is reported and never read or written.
class GameVersionHandler {
public:
    static std::filesystem::path GetCachePathFor(std::string_view relativePath);
    static std::filesystem::path BuiltInFolder();

    static std::string ReadLocalDataFromBuild(std::string_view path);
    // The cached text, or the empty text when there is none; a file that cannot be read, or something other
    // than a file in its place, is reported, deleted and counts as none.
    static std::string ReadLocalDataFromCachedFile(std::string_view path);
    // The cached text, else the built-in one. A cached text that is not JSON is reported and deleted, and the
    // built-in text is given instead.
    static std::string GetLocalDataFromFile(std::string_view path);
    // False when the path is refused or the file could not be written (reported).
    static bool CacheLocalData(std::string_view path, std::string_view text);
    static void ClearCachedLocalDataFile(std::string_view path);
    static void ClearDirectory(const std::filesystem::path& folder);
    static void ClearTitleDataCachedFiles();

    static std::shared_ptr<TitleDataVersionMap> GetCurrentVersionMap(
        const std::vector<std::shared_ptr<TitleDataVersionMap>>* versions);
    // A stored catalogue version as text: a JSON text as it is, a whole number as its digits (older copies
    // stored 7 for "7"); none for anything else.
    static std::optional<std::string> ReadCatalogVersion(std::string_view stored);
    static void UpateLocalVersions(const std::shared_ptr<TitleDataVersionMap>& current, const std::string& catalogVersion);
    static void FixIfBroken();

    static bool IsSafeRelativePath(std::string_view path);

    // The single-string stream: encoding and decoding (nothing when the bytes are not such a stream).
    static std::string EncodeCacheText(std::string_view text);
    static std::optional<std::string> DecodeCacheText(std::string_view bytes);

private:
    static bool CachedFileExists(std::string_view path);
    static void ReconcileCatalogue(const std::string& catalogVersion);
    static void ReconcileTitleData(const std::shared_ptr<TitleDataVersionMap>& current);
};
