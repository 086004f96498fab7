#include "Platform/Backend/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Engine/FileAccess.h"

namespace sdk::playfab {
namespace {

constexpr int kBusyMilliseconds = 5000;

// Only a store that never was in place: its companions are its own, and none of them holds a commit anyone saw.
void RemoveUnplacedStore(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

void CloseChecked(sqlite3* db, const char* what) {
    if (sqlite3_close(db) != SQLITE_OK) {
        throw StoreError(std::string("backend store: ") + what + " did not close", SQLITE_BUSY, false);
    }
}

// The schema commits through a rollback journal with full syncs, so that the file holds it whole; the switch to
// the write-ahead log then leaves an empty log that the close removes. A log left behind means the close did
// not finish its work, and such a store is not put in place.
void SetUp(const std::filesystem::path& file, const char* schema) {
    sqlite3* db = SqliteOpen(file.c_str());
    try {
        SqliteExec(db, "PRAGMA journal_mode=DELETE");
        SqliteExec(db, "PRAGMA synchronous=FULL");
        SqliteExec(db, "BEGIN");
        SqliteExec(db, schema);
        SqliteExec(db, "COMMIT");
        if (SqliteReadText(db, "PRAGMA journal_mode=WAL") != "wal") {
            throw StoreError("backend store: the new store does not take a write-ahead log", SQLITE_ERROR, false);
        }
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    CloseChecked(db, "the new store");
    std::error_code error;
    if (std::filesystem::exists(file.string() + "-wal", error) || error) {
        throw StoreError("backend store: the new store's log was not emptied at its close", SQLITE_IOERR, false);
    }
}

void FlushToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    const int cause = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!flushed) {
        throw StoreError("backend store: the new store cannot be flushed: " + std::string(std::strerror(cause)),
                         SQLITE_IOERR, cause == ENOSPC || cause == EDQUOT);
    }
}

bool IsDamage(const StoreError& error) {
    const int primary = error.Code() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The store and the companions SQLite would read with it, under the name the store was moved to.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = engine::FileAccess::KeepAside(file);
    if (aside.empty()) {
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = file.string() + suffix;
        if (::access(companion.c_str(), F_OK) == 0) {
            ::renameat2(AT_FDCWD, companion.c_str(), AT_FDCWD, (aside.string() + suffix).c_str(), RENAME_NOREPLACE);
        }
    }
    return aside;
}

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file, const std::string& finding) {
    const std::filesystem::path aside = MoveAside(file);
    const std::string where = aside.empty() ? ", and it could not be moved aside" : "; it was moved aside to " +
                                                                                         aside.string() +
                                                                                         " and the next start makes a new store";
    throw StoreError("backend store: " + file.string() + " is damaged (" + finding + ")" + where, SQLITE_CORRUPT, false);
}

// What SQLite's quick check finds wrong with the store, or nothing.
std::string QuickCheck(sqlite3* db) {
    const std::string finding = SqliteReadText(db, "PRAGMA quick_check");
    return finding == "ok" ? std::string() : finding;
}

void Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (SqliteReadText(db, "PRAGMA journal_mode=WAL") != "wal") {
        throw StoreError("backend store: the store does not take a write-ahead log", SQLITE_ERROR, false);
    }
    SqliteExec(db, "PRAGMA synchronous=FULL");
}

}  // namespace

void MakeStoreFileIfMissing(const std::filesystem::path& file, const char* schema) {
    std::error_code error;
    if (std::filesystem::exists(file, error) || error) {
        return;
    }
    const std::filesystem::path temporary = file.string() + ".new-" + std::to_string(::getpid());
    RemoveUnplacedStore(temporary);
    try {
        SetUp(temporary, schema);
        FlushToDisk(temporary);
    } catch (...) {
        RemoveUnplacedStore(temporary);
        throw;
    }
    // Not replacing: a store another process put in place meanwhile may already hold a player.
    const bool inPlace = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
    if (inPlace) {
        engine::FileAccess::SyncFolder(file.parent_path());
    } else {
        RemoveUnplacedStore(temporary);
    }
}

// Until the store has passed its check, closing the connection must not checkpoint the log into it: a store
// moved aside stays exactly as it was found.
sqlite3* OpenStoreFile(const std::filesystem::path& file, const char* schema) {
    MakeStoreFileIfMissing(file, schema);
    sqlite3* db = SqliteOpen(file.c_str());
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string finding;
    try {
        finding = QuickCheck(db);
        if (finding.empty()) {
            Configure(db);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return db;
        }
    } catch (const StoreError& failure) {
        sqlite3_close(db);
        if (!IsDamage(failure)) {
            throw;
        }
        ThrowDamaged(file, failure.what());
    }
    sqlite3_close(db);
    ThrowDamaged(file, finding);
}

}  // namespace sdk::playfab
