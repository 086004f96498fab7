#pragma once

#include <filesystem>
#include <string>

// One process per data folder, game or backend server: two would each save their own preferences, cache or store
// over the other's.
// The lock is an exclusive advisory lock on a file in the folder, held for the life of this object; the
// system lets go of it when the process ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* kFileName = ".lock";

    // Takes the lock, making the folder when it is missing. Empty when it is held; otherwise why not (another
    // process holds it, or the folder cannot be made or opened).
    std::string Acquire(const std::filesystem::path& folder);

private:
    int fd_ = -1;
};
