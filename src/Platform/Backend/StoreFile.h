#pragma once

#include <filesystem>

namespace sdk::playfab {

// Makes the backend's store file when there is none: set up whole under a temporary name (write-ahead log
// mode, every table of `schema`), flushed to disk, then put in place under its name only if that is still
// free, and the folder flushed. Nothing reads a store before it is in place, so setting it up needs none of the
// syncs that keep a player's changes: a new store costs two syncs rather than one per step. A run cut short
// while setting it up leaves a temporary file beside the store, never a half-made store; where the file system
// cannot put a file in place without replacing one, nothing is made and the store is made where it is opened.
// Throws std::runtime_error with SQLite's message when the store cannot be set up.
void MakeStoreFileIfMissing(const std::filesystem::path& file, const char* schema);

}  // namespace sdk::playfab
