/*
 * Wraps SQLite so that failed calls surface as StoreError and prepared statements are reused.
 * SqliteStatement binds, steps and reads the statement it holds, while StatementCache keeps the
 * idle ones by their SQL: Take removes one or prepares it, Give resets it and puts it back. Error
 * details come from the connection's last-error state, so they have to be read before an unrelated
 * call replaces them.
 */
#include "Platform/Backend/SqliteStatement.h"

#include <sqlite3.h>

#include <cerrno>

namespace sdk::playfab {

// SQLite reports a write the disk had no room for as SQLITE_FULL, and the growth of its shared-memory index
// that failed for the same reason as an I/O error whose system error is ENOSPC (or EDQUOT under a quota).
void ThrowStoreError(sqlite3* db, std::string_view doing) {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const int system = db ? sqlite3_system_errno(db) : 0;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_SHMSIZE, 4874, gives 10,
    // SQLITE_IOERR, so there only the system error can tell a full disk.
    const bool diskFull = (code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
    throw StoreError("backend store: " + std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"), code,
                     diskFull);
}

sqlite3* SqliteOpen(const char* path, bool create) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path, &db, flags, nullptr) != SQLITE_OK) {
        try {
            ThrowStoreError(db, std::string("opening ") + path);
        } catch (...) {
            // A failed open can still leave a handle to release; it is closed after the error is
            // built, which reads its codes and message from it.
            sqlite3_close(db);
            throw;
        }
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

void SqliteExec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowStoreError(db, sql);
    }
}

// No row and a NULL first column both give an empty string.
std::string SqliteReadText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ThrowStoreError(db, sql);
    }
    const int code = sqlite3_step(statement);
    std::string text;
    if (code == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ThrowStoreError(db, sql);
    }
    return text;
}

// A taken statement leaves the free list, so two users of the same SQL at once hold separate
// statements.
sqlite3_stmt* StatementCache::Take(const char* sql) {
    if (auto kept = free_.find(sql); kept != free_.end() && !kept->second.empty()) {
        sqlite3_stmt* statement = kept->second.back();
        kept->second.pop_back();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        ThrowStoreError(db_, sql);
    }
    return statement;
}

void StatementCache::Give(const char* sql, sqlite3_stmt* statement) {
    // The result of the reset repeats the last step's, which that step already reported.
    sqlite3_reset(statement);
    // A reset keeps the bound values; without this the next taker would inherit them.
    sqlite3_clear_bindings(statement);
    free_[sql].push_back(statement);
}

// Finalizes only statements that were given back; sqlite3_close answers SQLITE_BUSY while one is
// still out.
void StatementCache::Clear() {
    for (auto& [sql, statements] : free_) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    free_.clear();
}

void SqliteStatement::Check(int code, std::string_view doing) {
    if (code != SQLITE_OK) {
        ThrowStoreError(cache_.Connection(), doing);
    }
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the view may end before the step.
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), sql_);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), sql_);
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        ThrowStoreError(cache_.Connection(), sql_);
    }
    return false;
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The size is asked after the text because the conversion to UTF-8 can change it, and using it
    // keeps embedded zero bytes.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace sdk::playfab
