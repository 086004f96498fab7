// Arbitrary texts as the rows a store hands back, as if its file had been damaged or written by another tool:
// keyed texts ("=answer", "=section", "=amount", "=statistic", "=tag", "=first_login", "=app_version",
// "=device") put in the player's rows, each as text, or as a number, fraction or blob where the text reads as
// one. Every call that reads them answers or refuses and never throws, and a stored answer that is no JSON is
// an error, never a success.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "FuzzWorld.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Json/BoundedParse.h"

namespace {

using sdk::playfab::LocalBackend;

struct Store {
    std::filesystem::path file;
    std::unique_ptr<LocalBackend> backend;
    sdk::playfab::LoginResult login;
    sqlite3* writer = nullptr;
};

Store& TheStore() {
    static Store store = [] {
        Store made;
        made.file = fuzz::DataFolder() / "rows" / "store.sqlite";
        made.backend = std::make_unique<LocalBackend>(made.file);
        made.backend->SetFailureLog([](const std::string&, const std::string&) {});
        made.login = made.backend->LoginWithDevice("fuzz-device");
        sqlite3_open(made.file.c_str(), &made.writer);
        sqlite3_busy_timeout(made.writer, 1000);
        return made;
    }();
    return store;
}

// The value as the first character of the text says: "#" a whole number, "." a fraction, "!" a blob, else the
// text itself.
void BindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    const std::string rest = value.empty() ? value : value.substr(1);
    if (value.starts_with('#')) {
        sqlite3_bind_int64(statement, index, std::strtoll(rest.c_str(), nullptr, 10));
    } else if (value.starts_with('.')) {
        sqlite3_bind_double(statement, index, std::strtod(rest.c_str(), nullptr));
    } else if (value.starts_with('!')) {
        sqlite3_bind_blob(statement, index, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
}

void Write(sqlite3* db, const char* sql, const std::string& player, const std::string& value) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        BindValue(statement, 2, value);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

void PutRows(Store& store, const fuzz::KeyedTexts& rows) {
    const std::string& player = store.login.PlayFabId;
    sqlite3_exec(store.writer,
                 "DELETE FROM calls; DELETE FROM sections; DELETE FROM balances; DELETE FROM statistics; "
                 "DELETE FROM tags; DELETE FROM players",
                 nullptr, nullptr, nullptr);
    for (const auto& [key, value] : rows) {
        if (key == "answer") {
            Write(store.writer, "INSERT OR REPLACE INTO calls VALUES (?1, 'stored', ?2)", player, value);
        } else if (key == "section") {
            Write(store.writer, "INSERT OR REPLACE INTO sections VALUES (?1, 'progress', ?2)", player, value);
        } else if (key == "amount") {
            Write(store.writer, "INSERT OR REPLACE INTO balances VALUES (?1, 'CO', ?2)", player, value);
        } else if (key == "statistic") {
            Write(store.writer, "INSERT OR REPLACE INTO statistics VALUES (?1, 'vizurLevel', ?2)", player, value);
        } else if (key == "tag") {
            Write(store.writer, "INSERT OR REPLACE INTO tags VALUES (?1, ?2)", player, value);
        } else if (key == "first_login") {
            Write(store.writer, "INSERT OR REPLACE INTO players (player_id, first_login) VALUES (?1, ?2)", player, value);
        } else if (key == "app_version") {
            Write(store.writer, "INSERT OR REPLACE INTO players (player_id, app_version) VALUES (?1, ?2)", player, value);
        } else if (key == "device") {
            Write(store.writer, "UPDATE accounts SET device_id = ?2 WHERE player_id = ?1", player, value);
        }
    }
}

// The text of the stored answer the rows leave (the last one given), where it is stored as text or bytes.
std::optional<std::string> StoredAnswerText(const fuzz::KeyedTexts& rows) {
    std::optional<std::string> text;
    for (const auto& [key, value] : rows) {
        if (key == "answer") {
            text = value.starts_with('#') || value.starts_with('.') ? std::nullopt
                   : value.starts_with('!')                         ? std::optional(value.substr(1))
                                                                    : std::optional(value);
        }
    }
    return text;
}

sdk::playfab::ExecuteFunctionRequest Call(const Store& store, const char* function, const char* callId) {
    sdk::playfab::ExecuteFunctionRequest request;
    request.FunctionName = function;
    request.FunctionParameter = {{"rewards", {{{"CO", 1}}}}};
    request.SessionTicket = store.login.SessionTicket;
    request.CallId = callId;
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Store& store = TheStore();
    const fuzz::KeyedTexts rows = fuzz::SplitKeyedTexts(fuzz::AsText(data, size));
    PutRows(store, rows);
    try {
        const auto replayed = store.backend->ExecuteFunction(Call(store, "storeWordsMade", "stored"), std::nullopt);
        const std::optional<std::string> answer = StoredAnswerText(rows);
        if (answer && std::holds_alternative<sdk::playfab::ExecuteFunctionResult>(replayed) &&
            serial::ParseBounded(*answer).is_discarded()) {
            fuzz::Fail("a stored answer that is no JSON was answered as a success");
        }
        (void)store.backend->ExecuteFunction(Call(store, "authenticate", ""), std::nullopt);
        (void)store.backend->ExecuteFunction(Call(store, "getLinkedPlayerInfo", ""), std::nullopt);
        (void)store.backend->GetUserInventory(store.login.SessionTicket);
        (void)store.backend->GetAccountInfo(store.login.SessionTicket);
        (void)store.backend->GetPlayerSegments(store.login.SessionTicket);
        (void)store.backend->LoginWithIdentity("facebook", "nobody");
    } catch (const std::exception& thrown) {
        fuzz::Fail(std::string("a read of the store threw: ") + thrown.what());
    }
    return 0;
}
