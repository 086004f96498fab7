#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sdk::playfab {

// A step of the store that failed: SQLite's message, its result code, and whether the disk (or the file
// system's quota) had no room for what was written.
class StoreError : public std::runtime_error {
public:
    StoreError(std::string message, int code, bool diskFull)
        : std::runtime_error(std::move(message)), code_(code), diskFull_(diskFull) {}
    int Code() const { return code_; }
    bool DiskFull() const { return diskFull_; }

private:
    int code_;
    bool diskFull_;
};

// The failure of the connection's last step, as a StoreError that names what was being done.
[[noreturn]] void ThrowStoreError(sqlite3* db, std::string_view doing);

// Opens the store at the path: created when missing only if `create`; throws StoreError when it cannot.
sqlite3* SqliteOpen(const char* path, bool create = true);

// Runs statements without parameters; throws StoreError when one fails.
void SqliteExec(sqlite3* db, const char* sql);

// The first column of the first row a statement without parameters reads ("" for none); throws StoreError.
std::string SqliteReadText(sqlite3* db, const char* sql);

// The prepared statements of one connection, kept from one use to the next: preparing is most of what a small
// call costs. Statements are told apart by the address of their SQL text, so each is a literal; one in use
// is never handed out twice (a second use while the first is open prepares another).
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db_(db) {}
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3* Connection() const { return db_; }
    sqlite3_stmt* Take(const char* sql);
    // Resets the statement and clears its parameters for the next use.
    void Give(const char* sql, sqlite3_stmt* statement);
    // Finalises every kept statement, as closing the connection needs.
    void Clear();

private:
    sqlite3* db_;
    std::unordered_map<const char*, std::vector<sqlite3_stmt*>> free_;
};

// One statement of the cache with bound parameters (never text pasted into SQL); throws StoreError when the
// store refuses a binding or a step.
class SqliteStatement {
public:
    SqliteStatement(StatementCache& cache, const char* sql) : cache_(cache), sql_(sql), statement_(cache.Take(sql)) {}
    ~SqliteStatement() { cache_.Give(sql_, statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    // True while a row is at hand.
    bool Step();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    // A column's bytes as they are stored, whatever their type.
    std::string Bytes(int column) const;

private:
    void Check(int code, std::string_view doing);

    StatementCache& cache_;
    const char* sql_;
    sqlite3_stmt* statement_;
};

}  // namespace sdk::playfab
