#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reading and replacing the game's own files (preferences, caches, content) so that whatever is found at a
// path cannot stop the game: only a regular file is read, never more than a limit, and opening never waits
// (a named pipe with no writer is refused, not waited on).
class FileAccess {
public:
    enum class Outcome {
        Read,
        Missing,    // nothing at the path, or a folder on the way is missing
        NotAFile,   // a folder, a named pipe, a device or a socket
        TooLarge,   // longer than the limit
        Unreadable  // it exists but cannot be opened or read (permissions, an I/O error)
    };

    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string bytes;    // the whole file when read
        std::string problem;  // why it was not read; empty when read or missing
        bool Read() const { return outcome == Outcome::Read; }
    };

    static constexpr std::size_t kDefaultLimit = 64u << 20;

    static Result ReadRegularFile(const std::filesystem::path& path, std::size_t limit = kDefaultLimit);

    // Writes the bytes to a temporary file beside the target, flushes it to disk, renames it over the target
    // and flushes the folder, so that a crash at any point leaves the old file or the new one, whole, and a
    // finished replace survives a power loss. The folder must exist. Returns the failure, or an empty text.
    static std::string ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

    static void SyncFolder(const std::filesystem::path& folder);

    // Moves what is at the path (a damaged file, a folder, a pipe) aside to the path with ".bad" added, or
    // ".bad-2", ".bad-3" and on when that name is taken, never replacing anything; the new path, or an empty
    // one when nothing could be moved.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

}  // namespace engine
