#include "Platform/Backend/StoreFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Engine/FileAccess.h"

namespace sdk::playfab {
namespace {

void RemoveWithCompanions(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

// The store under its temporary name, its log moved into it by the close.
void SetUp(const std::filesystem::path& file, const char* schema) {
    sqlite3* db = SqliteOpen(file.c_str());
    try {
        SqliteExec(db, "PRAGMA synchronous=OFF");
        SqliteExec(db, "PRAGMA journal_mode=WAL");
        SqliteExec(db, "BEGIN");
        SqliteExec(db, schema);
        SqliteExec(db, "COMMIT");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        throw std::runtime_error("backend store: the new store did not close");
    }
}

bool FlushToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

}  // namespace

void MakeStoreFileIfMissing(const std::filesystem::path& file, const char* schema) {
    std::error_code error;
    if (std::filesystem::exists(file, error) || error) {
        return;
    }
    const std::filesystem::path temporary = file.string() + ".new-" + std::to_string(::getpid());
    RemoveWithCompanions(temporary);
    try {
        SetUp(temporary, schema);
    } catch (...) {
        RemoveWithCompanions(temporary);
        throw;
    }
    // Not replacing: a store another process put in place meanwhile may already hold a player.
    const bool inPlace = FlushToDisk(temporary) &&
                         ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
    RemoveWithCompanions(temporary);
    if (inPlace) {
        engine::FileAccess::SyncFolder(file.parent_path());
    }
}

}  // namespace sdk::playfab
