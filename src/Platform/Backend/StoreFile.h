#pragma once

#include <filesystem>

struct sqlite3;

namespace sdk::playfab {

// Makes the backend's store file when there is none: set up whole under a temporary name (every table of
// `schema` committed with full syncs, then write-ahead log mode), closed with every step checked, flushed to
// disk, then put in place under its name only if that is still free, and the folder flushed. A run cut short
// or a disk that fills while setting it up leaves at most a temporary file beside the store, never a half-made
// store; where the file system cannot put a file in place without replacing one, nothing is made and the store
// is made where it is opened. Throws StoreError (DiskFull when there was no room) when the store cannot be set
// up.
void MakeStoreFileIfMissing(const std::filesystem::path& file, const char* schema);

// Opens the store at `file`, made first when missing, in write-ahead log mode with a full sync at every commit,
// and checks it. A file that is no store or fails SQLite's quick check is moved aside whole (to ".bad", its log
// beside it as ".bad-wal"), never overwritten, and the open throws a StoreError that says so: the next open
// makes a new store. The log and index files of a store are SQLite's alone: nothing here deletes them.
sqlite3* OpenStoreFile(const std::filesystem::path& file, const char* schema);

}  // namespace sdk::playfab
