#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

// Runs the statements on a store file through a connection of its own, as a tool (or anyone with the file)
// would: the first column of every row read, joined by commas; "cannot open" when the file does not open.
inline std::string StoreRows(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string rows = "cannot open";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        rows.clear();
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                text += (text.empty() ? "" : ",") + std::string(values[0] ? values[0] : "");
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}
