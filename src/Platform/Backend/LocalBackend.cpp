#include "Platform/Backend/LocalBackend.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "Platform/Backend/LocalBackendParts.h"
#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Backend/StoreFile.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/BoundedParse.h"
#include "Platform/Json/Gzip.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace sdk::playfab {

namespace {

using local::Guarded;
using local::InvalidTicket;
using local::NowMilliseconds;
using local::Refusal;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, device_id TEXT UNIQUE NOT NULL);
CREATE TABLE IF NOT EXISTS tickets (selector TEXT PRIMARY KEY, verifier BLOB NOT NULL, player_id TEXT NOT NULL,
                                    device TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tickets_of_players ON tickets (player_id, device);
CREATE TABLE IF NOT EXISTS redeemed_tokens (token_id TEXT PRIMARY KEY, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sections (player_id TEXT, key TEXT, text TEXT, PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS balances (player_id TEXT, id TEXT, amount INTEGER, PRIMARY KEY (player_id, id));
CREATE TABLE IF NOT EXISTS statistics (player_id TEXT, name TEXT, value INTEGER, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS tags (player_id TEXT, tag TEXT, PRIMARY KEY (player_id, tag));
CREATE TABLE IF NOT EXISTS calls (player_id TEXT, call_id TEXT, answer TEXT, PRIMARY KEY (player_id, call_id));
CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT, name TEXT, body TEXT);
CREATE TABLE IF NOT EXISTS identities (service TEXT, user_id TEXT, player_id TEXT, PRIMARY KEY (service, user_id));
CREATE TABLE IF NOT EXISTS players (player_id TEXT PRIMARY KEY, first_login INTEGER, app_version TEXT);
CREATE TABLE IF NOT EXISTS profiles (player_id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '',
                                     avatar_url TEXT NOT NULL DEFAULT '');
)sql";

// A call's zipped argument unpacks to at most this much: every section at its limit, and room for the rest.
constexpr std::size_t kMostUnpackedArgument = std::size_t{16} << 20;

// The keys of a call's parameters that are not saved sections.
bool IsSectionKey(const std::string& key) {
    static const char* const kSections[] = {"regionsData", "stateFlags", "characters", "piggyBank", "progress",
                                            "stats",       "seenFeatures", "shop",    "vault",     "letterPowers",
                                            "collectionsData", "news", "softCurrency", "events",   "friends"};
    for (const char* section : kSections) {
        if (key == section) {
            return true;
        }
    }
    return false;
}

// A whole amount a signed 64-bit balance can take, else nothing (a larger unsigned number, a fraction).
std::optional<std::int64_t> WholeAmount(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto amount = value.get<std::uint64_t>();
        return amount <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(amount))
                   : std::nullopt;
    }
    return value.is_number_integer() ? std::optional<std::int64_t>(value.get<std::int64_t>()) : std::nullopt;
}

// One balance change a resource of the call form asks for: its id and amount; real money and ads are no
// balance and ask for none.
struct BalanceChange {
    std::string id;
    std::int64_t amount = 0;
};

std::optional<BalanceChange> ReadResource(const nlohmann::json& resource) {
    if (!resource.is_object() || resource.empty()) {
        return std::nullopt;
    }
    if (resource.contains("RM") || resource.contains("AD")) {
        return std::nullopt;
    }
    if (const auto id = resource.find("ID"); id != resource.end()) {
        const auto amount = resource.find("Amount");
        const auto whole = amount == resource.end() ? std::optional<std::int64_t>(1) : WholeAmount(*amount);
        if (!id->is_string() || !whole) {
            return std::nullopt;
        }
        return BalanceChange{id->get<std::string>(), *whole};
    }
    const auto only = resource.begin();
    const auto whole = WholeAmount(only.value());
    if (resource.size() != 1 || !whole) {
        return std::nullopt;
    }
    return BalanceChange{only.key(), *whole};
}

std::vector<BalanceChange> ReadResources(const nlohmann::json& parameters, const char* key) {
    std::vector<BalanceChange> changes;
    const auto list = parameters.find(key);
    if (list == parameters.end() || !list->is_array()) {
        return changes;
    }
    for (const auto& resource : *list) {
        if (auto change = ReadResource(resource); change && change->amount > 0) {
            changes.push_back(std::move(*change));
        }
    }
    return changes;
}

// The ids of the soft currencies whose balances the call's "softCurrency" section carries. The device keeps a
// soft currency in that section, so a reward or price of one is already in the balance the section holds.
std::set<std::string> SoftCurrenciesInSection(const nlohmann::json& parameters) {
    std::set<std::string> ids;
    const auto section = parameters.find("softCurrency");
    if (section == parameters.end() || !section->is_string()) {
        return ids;
    }
    const nlohmann::json list = serial::ParseBounded(section->get<std::string>());
    if (!list.is_array()) {
        return ids;
    }
    for (const auto& entry : list) {
        if (entry.is_object() && entry.contains("ID") && entry["ID"].is_string()) {
            ids.insert(entry["ID"].get<std::string>());
        }
    }
    return ids;
}

// The call's argument object; a {"zip": ...} argument is the Base64 of the gzip of the object's text. Nothing
// when the argument is not an object or does not unpack to one.
std::optional<nlohmann::json> FunctionArgument(const nlohmann::json& argument) {
    if (!argument.is_object()) {
        return std::nullopt;
    }
    const auto zip = argument.find("zip");
    if (argument.size() != 1 || zip == argument.end() || !zip->is_string()) {
        return argument;
    }
    try {
        nlohmann::json unpacked = serial::ParseBounded(
            serial::GzipDecompress(serial::Base64Decode(zip->get<std::string>()), kMostUnpackedArgument));
        return unpacked.is_object() ? std::optional<nlohmann::json>(std::move(unpacked)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

nlohmann::json ResultOnly(std::string_view name) { return {{"Result", name}}; }

std::string TextMember(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void LogToEngine(const std::string& id, const std::string& what) {
    engine::Debug::LogError(fmt::format("backend: internal error {}: {}", id, what));
}

}  // namespace

LocalBackend::LocalBackend(std::filesystem::path file, std::filesystem::path content, Limits limits)
    : content_(std::move(content)), limits_(limits), failureLog_(LogToEngine) {
    std::filesystem::create_directories(file.parent_path());
    platformSecret_ = signin::PlatformTokens::LoadOrMakeSecret(signin::PlatformTokens::SecretFile());
    db_ = OpenStoreFile(file, kSchema);
    statements_ = std::make_unique<StatementCache>(db_);
    try {
        // A store made before the tables of this version gets the missing ones.
        CreateTables();
    } catch (...) {
        statements_.reset();
        sqlite3_close(db_);
        throw;
    }
}

// One transaction for the whole schema, so that a store made here costs one commit rather than one per table.
// A deferred one: on a store that has its tables the statements write nothing, and no write lock is taken.
void LocalBackend::CreateTables() {
    Exec("BEGIN");
    try {
        Exec(kSchema);
        Exec("COMMIT");
    } catch (...) {
        RollBack("ROLLBACK");
        throw;
    }
}

// Closing checkpoints the log into the store; when it cannot (a full disk), the log stays where it is and the
// next open reads the commits from it.
LocalBackend::~LocalBackend() {
    statements_.reset();
    if (sqlite3_close(db_) != SQLITE_OK) {
        failureLog_(engine::SecureRandom::Hex(4), "the store did not close");
    }
}

void LocalBackend::SetFailureLog(FailureLog log) { failureLog_ = log ? std::move(log) : FailureLog(LogToEngine); }

PlayFabError LocalBackend::AnswerOfFailure(const std::exception& failure) const {
    return AnswerOfFailure(failure, failureLog_);
}

PlayFabError LocalBackend::AnswerOfFailure(const std::exception& failure, const FailureLog& log) {
    if (const auto* store = dynamic_cast<const StoreError*>(&failure); store && store->DiskFull()) {
        return Refusal(kStoreFullErrorCode, 503, "ServiceUnavailable",
                       "The backend's disk is full: the call was not applied, try it again later");
    }
    const std::string id = engine::SecureRandom::Hex(8);
    (log ? log : FailureLog(LogToEngine))(id, failure.what());
    return Refusal(1110, 500, "InternalServerError", "Internal error " + id);
}

void LocalBackend::Exec(const char* sql) { SqliteExec(db_, sql); }

// A rollback that fails leaves the transaction open; the next call's begin then fails and reports it.
void LocalBackend::RollBack(const char* sql) {
    if (!sqlite3_get_autocommit(db_) && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        failureLog_(engine::SecureRandom::Hex(4), std::string("rolling back: ") + sqlite3_errmsg(db_));
    }
}

// A call that fails rolls back its own savepoint and answers its failure itself; one whose failure took the
// whole transaction with it (SQLite rolls back everything on some errors, a full disk among them) ends the
// group: the calls after it are not run, and none of the group is applied.
std::optional<PlayFabError> LocalBackend::RunTogether(const std::vector<std::function<void()>>& calls) {
    try {
        Exec("BEGIN IMMEDIATE");
    } catch (const std::exception& failure) {
        return AnswerOfFailure(failure);
    }
    together_ = true;
    bool intact = true;
    for (const auto& call : calls) {
        try {
            call();
        } catch (const std::exception& failure) {
            (void)AnswerOfFailure(failure);
        }
        if (sqlite3_get_autocommit(db_)) {
            intact = false;
            break;
        }
    }
    together_ = false;
    try {
        if (!intact) {
            // What the store last failed at is what took the group's transaction.
            ThrowStoreError(db_, "a call of a group");
        }
        Exec("COMMIT");
        return std::nullopt;
    } catch (const std::exception& failure) {
        RollBack("ROLLBACK");
        return AnswerOfFailure(failure);
    }
}

LocalBackend::Answer LocalBackend::ExecuteFunction(const ExecuteFunctionRequest& request,
                                                   const std::optional<BackendFault>& fault) {
    try {
        const TicketCheck ticket = CheckTicket(request.SessionTicket);
        const bool expiredByFault = fault && fault->kind == BackendFault::Kind::ExpiredSignIn;
        if (ticket.state == TicketState::Unknown) {
            return InvalidTicket();
        }
        if (ticket.state == TicketState::Expired || expiredByFault) {
            RevokeTicket(request.SessionTicket);
            ExecuteFunctionResult expired;
            expired.FunctionName = request.FunctionName;
            expired.FunctionResult = ResultOnly("EntityTokenExpired");
            return expired;
        }
        return Run(ticket.playerId, request, fault);
    } catch (const std::exception& failure) {
        return AnswerOfFailure(failure);
    }
}

LocalBackend::Answer LocalBackend::Run(const std::string& playerId, const ExecuteFunctionRequest& request,
                                       const std::optional<BackendFault>& fault) {
    using Kind = BackendFault::Kind;
    if (fault && fault->kind == Kind::Error) {
        return Refusal(fault->errorCode, fault->httpCode, fault->text, "Scripted failure");
    }
    if (fault && fault->kind == Kind::Timeout) {
        return Refusal(1470, 408, "CloudScriptAzureFunctionsExecutionTimeLimitExceeded", "The call ran out of time");
    }
    ExecuteFunctionResult result;
    result.FunctionName = request.FunctionName;
    if (fault && fault->kind == Kind::ResultName) {
        result.FunctionResult = ResultOnly(fault->text);
        return result;
    }
    // The development backend hands out no coupons: every code is unknown to it.
    if (request.FunctionName == "redeemCouponCode") {
        result.FunctionResult = ResultOnly("UnknownCouponCode");
        return result;
    }
    Transaction transaction(*this);
    if (auto stored = StoredAnswer(playerId, request.CallId)) {
        result.FunctionResult = serial::ParseBounded(*stored);
        if (result.FunctionResult.is_discarded()) {
            return AnswerOfFailure(std::runtime_error("the stored answer of call " + request.CallId + " does not read"));
        }
        return result;
    }
    const std::optional<nlohmann::json> unpacked = FunctionArgument(request.FunctionParameter);
    if (!unpacked) {
        return Refusal(1000, 400, "InvalidParams", "The function argument is not an object");
    }
    const nlohmann::json& parameters = *unpacked;
    if (auto refused = RefusalOfSections(parameters)) {
        return *refused;
    }
    const std::int64_t changesBefore = sqlite3_total_changes64(db_);
    if (!ApplyResources(playerId, parameters)) {
        result.FunctionResult = ResultOnly("EconomyDiscrepancy");
        return result;
    }
    StoreSections(playerId, parameters);
    StoreStatistics(playerId, parameters);
    StoreTags(playerId, parameters);
    if (request.FunctionName == "authenticated") {
        StoreAppVersion(playerId, parameters);
    }
    result.FunctionResult = request.FunctionName == "connectFriends"
                                ? ConnectFriends(playerId, parameters)
                                : nlohmann::json{{"Data", FunctionData(playerId, request.FunctionName, parameters)}};
    if (request.GeneratePlayStreamEvent) {
        LogEvent(playerId, request.FunctionName, "{}");
    }
    if (sqlite3_total_changes64(db_) != changesBefore) {
        StoreAnswer(playerId, request.CallId, result.FunctionResult.dump());
        transaction.Commit();
    }
    if (fault && fault->kind == Kind::CrashAfterApplying) {
        return Refusal(1123, 503, "ServiceUnavailable", "The service stopped before it answered");
    }
    if (fault && fault->kind == Kind::ResultTooLarge) {
        result.FunctionResult = nullptr;
        result.FunctionResultTooLarge = true;
    }
    return result;
}

std::optional<std::string> LocalBackend::StoredAnswer(const std::string& playerId, const std::string& callId) {
    if (callId.empty()) {
        return std::nullopt;
    }
    SqliteStatement find(*statements_, "SELECT answer FROM calls WHERE player_id = ?1 AND call_id = ?2");
    find.Bind(1, playerId).Bind(2, callId);
    return find.Step() ? std::optional<std::string>(find.Text(0)) : std::nullopt;
}

void LocalBackend::StoreAnswer(const std::string& playerId, const std::string& callId, const std::string& answer) {
    if (callId.empty()) {
        return;
    }
    SqliteStatement store(*statements_, "INSERT INTO calls (player_id, call_id, answer) VALUES (?1, ?2, ?3)");
    store.Bind(1, playerId).Bind(2, callId).Bind(3, answer).Step();
}

std::optional<PlayFabError> LocalBackend::RefusalOfSections(const nlohmann::json& parameters) const {
    for (const auto& [key, value] : parameters.items()) {
        if (IsSectionKey(key) && value.is_string() && value.get_ref<const std::string&>().size() > limits_.sectionBytes) {
            return Refusal(1000, 400, "InvalidParams",
                           fmt::format("The section \"{}\" holds {} bytes; a section holds at most {}", key,
                                       value.get_ref<const std::string&>().size(), limits_.sectionBytes));
        }
    }
    return std::nullopt;
}

// The call's rewards count towards its prices (a merged call may grant in one action what the next one pays).
// When a price cannot be paid the caller rolls back what was written. Soft currencies the call's section
// carries are settled by that section and are no balance here.
bool LocalBackend::ApplyResources(const std::string& playerId, const nlohmann::json& parameters) {
    const std::set<std::string> inSection = SoftCurrenciesInSection(parameters);
    const auto apply = [&](const BalanceChange& entry, std::int64_t sign) {
        if (inSection.count(entry.id) == 0) {
            AddToBalance(playerId, entry.id, sign * entry.amount);
        }
    };
    for (const auto& reward : ReadResources(parameters, "rewards")) {
        apply(reward, 1);
    }
    for (const auto& price : ReadResources(parameters, "prices")) {
        if (inSection.count(price.id) == 0 && Balance(playerId, price.id) < price.amount) {
            return false;
        }
        apply(price, -1);
    }
    return true;
}

// A reward that would carry a balance past the largest 64-bit amount leaves it at that amount: the sum never
// wraps and never turns into a fraction. A price is taken only from a balance that covers it, so nothing goes
// below the smallest.
void LocalBackend::AddToBalance(const std::string& playerId, const std::string& id, std::int64_t amount) {
    SqliteStatement statement(*statements_,
                              "INSERT INTO balances (player_id, id, amount) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(player_id, id) DO UPDATE SET amount = CASE "
                              "WHEN excluded.amount > 0 AND amount > 9223372036854775807 - excluded.amount "
                              "THEN 9223372036854775807 ELSE CAST(amount AS INTEGER) + excluded.amount END");
    statement.Bind(1, playerId).Bind(2, id).Bind(3, amount).Step();
}

void LocalBackend::StoreSections(const std::string& playerId, const nlohmann::json& parameters) {
    for (const auto& [key, value] : parameters.items()) {
        if (!IsSectionKey(key) || !value.is_string()) {
            continue;
        }
        SqliteStatement store(*statements_,
                              "INSERT INTO sections (player_id, key, text) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(player_id, key) DO UPDATE SET text = excluded.text");
        store.Bind(1, playerId).Bind(2, key).Bind(3, value.get_ref<const std::string&>()).Step();
    }
}

void LocalBackend::StoreStatistics(const std::string& playerId, const nlohmann::json& parameters) {
    const auto stats = parameters.find("stats");
    if (stats == parameters.end() || !stats->is_array()) {
        return;
    }
    for (const auto& update : *stats) {
        const auto value = update.is_object() && update.contains("Value") ? WholeAmount(update["Value"]) : std::nullopt;
        if (!value || !update.contains("StatisticName") || !update["StatisticName"].is_string()) {
            continue;
        }
        SqliteStatement store(*statements_,
                              "INSERT INTO statistics (player_id, name, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value");
        store.Bind(1, playerId).Bind(2, update["StatisticName"].get<std::string>()).Bind(3, *value).Step();
    }
}

void LocalBackend::StoreTags(const std::string& playerId, const nlohmann::json& parameters) {
    const auto tags = parameters.find("tags");
    if (tags == parameters.end() || !tags->is_array()) {
        return;
    }
    for (const auto& tag : *tags) {
        if (tag.is_string()) {
            SqliteStatement store(*statements_, "INSERT OR IGNORE INTO tags (player_id, tag) VALUES (?1, ?2)");
            store.Bind(1, playerId).Bind(2, tag.get<std::string>()).Step();
        }
    }
}

void LocalBackend::LogEvent(const std::string& playerId, const std::string& name, const std::string& body) {
    SqliteStatement store(*statements_, "INSERT INTO events (player_id, name, body) VALUES (?1, ?2, ?3)");
    store.Bind(1, playerId).Bind(2, name).Bind(3, body).Step();
}

// What the callers read of a function's answer: the versions and the server time for the sign-in, the
// signed-in account's summary for the account comparison, lists for the friends' functions, the player's
// balances for the economy functions.
nlohmann::json LocalBackend::PlayerSummary(const std::string& playerId) {
    SqliteStatement first(*statements_, "SELECT first_login FROM players WHERE player_id = ?1");
    first.Bind(1, playerId);
    return {{"playFabId", playerId},
            {"vizurLevel", Statistic(playerId, "vizurLevel")},
            {"createdDate", first.Step() ? first.Int(0) : 0}};
}

// A friend is any other account the store holds, reached by its id (which only an invitation hands on); the
// answer lists the friend connected (none after a break-up) with only what friends see of each other, its id
// and its level, and an id of no other account answers "FriendAccountNotFound".
nlohmann::json LocalBackend::ConnectFriends(const std::string& playerId, const nlohmann::json& parameters) {
    const auto friendId = parameters.find("friendId");
    std::optional<std::string> found;
    if (friendId != parameters.end() && friendId->is_string() && friendId->get<std::string>() != playerId) {
        SqliteStatement account(*statements_, "SELECT player_id FROM accounts WHERE player_id = ?1");
        account.Bind(1, friendId->get<std::string>());
        if (account.Step()) {
            found = account.Text(0);
        }
    }
    if (!found) {
        return ResultOnly("FriendAccountNotFound");
    }
    const auto breakUp = parameters.find("breakUp");
    const bool leaving = breakUp != parameters.end() && breakUp->is_boolean() && breakUp->get<bool>();
    const nlohmann::json seen = {{"playFabId", *found}, {"vizurLevel", Statistic(*found, "vizurLevel")}};
    return {{"Data", leaving ? nlohmann::json::array() : nlohmann::json::array({seen})}};
}

nlohmann::json LocalBackend::FunctionData(const std::string& playerId, const std::string& function,
                                          const nlohmann::json& parameters) {
    (void)parameters;
    if (function == "authenticate") {
        return AuthenticateData(playerId);
    }
    if (function == "getLinkedPlayerInfo") {
        return PlayerSummary(playerId);
    }
    if (function == "getFriends" || function == "friendGames") {
        return nlohmann::json::array();
    }
    nlohmann::json balances = nlohmann::json::object();
    SqliteStatement all(*statements_, "SELECT id, amount FROM balances WHERE player_id = ?1 ORDER BY id");
    all.Bind(1, playerId);
    while (all.Step()) {
        balances[all.Text(0)] = all.Int(1);
    }
    return {{"virtualCurrency", std::move(balances)}};
}

std::optional<PlayFabError> LocalBackend::WritePlayerEvent(const WriteClientPlayerEventRequest& request) {
    return Guarded<std::optional<PlayFabError>>(*this, [&]() -> std::optional<PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(request.SessionTicket, playerId)) {
            return refused;
        }
        LogEvent(playerId, request.EventName, request.Body.dump());
        return std::nullopt;
    });
}

// Only plain names reach the content folder: a key never walks out of it. Only a regular file is read, and
// never more than a title-data value can be.
std::optional<std::string> LocalBackend::ContentText(const std::filesystem::path& folder, const std::string& name) const {
    constexpr std::size_t kLargestContentFile = std::size_t{16} << 20;
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain || content_.empty()) {
        return std::nullopt;
    }
    engine::FileAccess::Result file = engine::FileAccess::ReadRegularFile(folder / name, kLargestContentFile);
    return file.Read() ? std::optional<std::string>(std::move(file.bytes)) : std::nullopt;
}

// The catalogue and the version files beside the title data, or in the content folder itself.
std::optional<std::string> LocalBackend::ContentFile(const std::string& name) const {
    if (auto text = ContentText(content_ / "TitleData", name)) {
        return text;
    }
    return ContentText(content_, name);
}

std::map<std::string, std::string> LocalBackend::GetTitleData(const std::vector<std::string>& keys) const {
    std::map<std::string, std::string> values;
    for (const auto& key : keys) {
        if (auto text = ContentText(content_ / "TitleData" / "TitleData", key)) {
            values[key] = std::move(*text);
        }
    }
    return values;
}

std::string LocalBackend::GetCatalogItems() const { return ContentFile("catalog").value_or("[]"); }

// The version map of the content and its catalogue version (a content file that does not read is left out),
// the server clock, the app version the player's data was last stored with, and the player's data.
nlohmann::json LocalBackend::AuthenticateData(const std::string& playerId) {
    nlohmann::json data = nlohmann::json::object();
    const auto read = [](const std::optional<std::string>& text) {
        return text ? serial::ParseBounded(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
    };
    if (const auto versions = read(ContentFile("versions")); versions.is_object()) {
        data["versions"] = nlohmann::json::array({versions});
    }
    if (const auto catalogVersion = read(ContentFile("catalogVersion")); catalogVersion.is_string()) {
        data["catalogVersion"] = catalogVersion;
    }
    data["serverTime"] = NowMilliseconds();
    SqliteStatement first(*statements_, "INSERT OR IGNORE INTO players (player_id, first_login) VALUES (?1, ?2)");
    first.Bind(1, playerId).Bind(2, data["serverTime"].get<std::int64_t>()).Step();
    SqliteStatement version(*statements_,
                            "SELECT app_version FROM players WHERE player_id = ?1 AND app_version IS NOT NULL");
    version.Bind(1, playerId);
    if (version.Step()) {
        data["prevVersion"] = version.Text(0);
    }
    data["playerData"] = PlayerData(playerId);
    return data;
}

// A balance of a catalogue item as that many instances of its class and catalogue, as the client rebuilds its
// currency modifiers from their classes at each sign-in; any other balance as a currency (clamped to what a
// currency balance holds).
UserInventoryResult LocalBackend::Inventory(const std::string& playerId) {
    struct Listed {
        std::string itemClass;
        std::string catalogVersion;
    };
    std::map<std::string, Listed> itemIds;
    if (const auto catalog = serial::ParseBounded(GetCatalogItems()); catalog.is_array()) {
        for (const auto& item : catalog) {
            if (item.is_object() && item.contains("ItemId") && item["ItemId"].is_string()) {
                itemIds[item["ItemId"].get<std::string>()] = {TextMember(item, "ItemClass"),
                                                              TextMember(item, "CatalogVersion")};
            }
        }
    }
    UserInventoryResult inventory;
    SqliteStatement all(*statements_, "SELECT id, amount FROM balances WHERE player_id = ?1 ORDER BY id");
    all.Bind(1, playerId);
    while (all.Step()) {
        const std::string id = all.Text(0);
        const std::int64_t amount = all.Int(1);
        const auto listed = itemIds.find(id);
        if (listed == itemIds.end()) {
            inventory.VirtualCurrency[id] = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            continue;
        }
        for (std::int64_t n = 1; n <= std::min(amount, kMostListedInstances); ++n) {
            auto instance = std::make_shared<ItemInstance>();
            instance->ItemId = id;
            instance->ItemInstanceId = fmt::format("{}-{}", id, n);
            instance->ItemClass = listed->second.itemClass;
            instance->CatalogVersion = listed->second.catalogVersion;
            inventory.Inventory.push_back(std::move(instance));
        }
    }
    return inventory;
}

// The saved sections as read-only entries, and the inventory with each item's class, from which the client
// rebuilds its currencies' caps and refills.
nlohmann::json LocalBackend::PlayerData(const std::string& playerId) {
    nlohmann::json player = nlohmann::json::object();
    SqliteStatement first(*statements_, "SELECT first_login FROM players WHERE player_id = ?1");
    first.Bind(1, playerId);
    player["firstLoginTime"] = first.Step() ? first.Int(0) : 0;
    player["readOnlyEntries"] = nlohmann::json::object();
    for (const auto& [key, text] : Sections(playerId)) {
        player["readOnlyEntries"][key] = text;
    }
    const UserInventoryResult inventory = Inventory(playerId);
    player["inventory"] = nlohmann::json::array();
    for (const auto& instance : inventory.Inventory) {
        player["inventory"].push_back({{"ItemId", instance->ItemId},
                                       {"ItemInstanceId", instance->ItemInstanceId},
                                       {"ItemClass", instance->ItemClass},
                                       {"CatalogVersion", instance->CatalogVersion}});
    }
    player["virtualCurrency"] = inventory.VirtualCurrency;
    return player;
}

std::variant<UserInventoryResult, PlayFabError> LocalBackend::GetUserInventory(const std::string& ticket) {
    using Result = std::variant<UserInventoryResult, PlayFabError>;
    return Guarded<Result>(*this, [&]() -> Result {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return *refused;
        }
        return Inventory(playerId);
    });
}

std::optional<nlohmann::json> LocalBackend::CatalogEntry(const std::string& itemId) const {
    const auto catalog = serial::ParseBounded(GetCatalogItems());
    if (itemId.empty() || !catalog.is_array()) {
        return std::nullopt;
    }
    for (const auto& item : catalog) {
        if (item.is_object() && TextMember(item, "ItemId") == itemId) {
            return item;
        }
    }
    return std::nullopt;
}

std::variant<PurchaseItemResult, PlayFabError> LocalBackend::PurchaseItem(const std::string& ticket,
                                                                        const PurchaseItemRequest& request) {
    using Result = std::variant<PurchaseItemResult, PlayFabError>;
    return Guarded<Result>(*this, [&]() -> Result {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return *refused;
        }
        const auto item = CatalogEntry(request.ItemId);
        if (!item) {
            return Refusal(1047, 400, "ItemNotFound", "The catalogue has no item " + request.ItemId);
        }
        const auto prices = item->find("VirtualCurrencyPrices");
        const bool sold = prices != item->end() && prices->is_object() && request.VirtualCurrency != "RM" &&
                          prices->contains(request.VirtualCurrency) &&
                          (*prices)[request.VirtualCurrency].is_number_integer();
        if (!sold) {
            return Refusal(1079, 400, "WrongVirtualCurrency", "The item is not sold for " + request.VirtualCurrency);
        }
        if ((*prices)[request.VirtualCurrency].get<std::int64_t>() != request.Price || request.Price < 0) {
            return Refusal(1080, 400, "WrongPrice", "The item's price has changed");
        }
        Transaction transaction(*this);
        if (Balance(playerId, request.VirtualCurrency) < request.Price) {
            return Refusal(1059, 400, "InsufficientFunds", "The balance does not cover the price");
        }
        AddToBalance(playerId, request.VirtualCurrency, -request.Price);
        AddToBalance(playerId, request.ItemId, 1);
        transaction.Commit();
        auto bought = std::make_shared<ItemInstance>();
        bought->ItemId = request.ItemId;
        bought->ItemInstanceId = fmt::format("{}-{}", request.ItemId, Balance(playerId, request.ItemId));
        bought->ItemClass = TextMember(*item, "ItemClass");
        bought->CatalogVersion = TextMember(*item, "CatalogVersion");
        bought->PurchaseDate = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        return PurchaseItemResult{{std::move(bought)}};
    });
}

// The app version the sign-in's closing call ("authenticated") names in its "appInfo": the version the player's
// data is stored with from then on. Only that call records it, as it is the one that carries what the sign-in
// changed for that version (the old-data clean-up among it); a cut before it leaves the version unrecorded,
// so the next sign-in does the same again.
void LocalBackend::StoreAppVersion(const std::string& playerId, const nlohmann::json& parameters) {
    const auto info = parameters.find("appInfo");
    if (info == parameters.end() || !info->is_object() || !info->contains("appVersion") ||
        !(*info)["appVersion"].is_string()) {
        return;
    }
    SqliteStatement store(*statements_,
                          "INSERT INTO players (player_id, first_login, app_version) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT(player_id) DO UPDATE SET app_version = excluded.app_version");
    store.Bind(1, playerId).Bind(2, NowMilliseconds()).Bind(3, (*info)["appVersion"].get<std::string>()).Step();
}

std::map<std::string, std::string> LocalBackend::Sections(const std::string& playerId) {
    std::map<std::string, std::string> sections;
    SqliteStatement all(*statements_, "SELECT key, text FROM sections WHERE player_id = ?1");
    all.Bind(1, playerId);
    while (all.Step()) {
        sections[all.Text(0)] = all.Text(1);
    }
    return sections;
}

std::int64_t LocalBackend::Balance(const std::string& playerId, const std::string& id) {
    SqliteStatement find(*statements_, "SELECT amount FROM balances WHERE player_id = ?1 AND id = ?2");
    find.Bind(1, playerId).Bind(2, id);
    return find.Step() ? find.Int(0) : 0;
}

std::int64_t LocalBackend::AppliedCallCount(const std::string& playerId) {
    SqliteStatement count(*statements_, "SELECT COUNT(*) FROM calls WHERE player_id = ?1");
    count.Bind(1, playerId);
    return count.Step() ? count.Int(0) : 0;
}

std::vector<std::string> LocalBackend::EventNames(const std::string& playerId) {
    std::vector<std::string> names;
    SqliteStatement all(*statements_, "SELECT name FROM events WHERE player_id = ?1 ORDER BY seq");
    all.Bind(1, playerId);
    while (all.Step()) {
        names.push_back(all.Text(0));
    }
    return names;
}

std::int64_t LocalBackend::Statistic(const std::string& playerId, const std::string& name) {
    SqliteStatement find(*statements_, "SELECT value FROM statistics WHERE player_id = ?1 AND name = ?2");
    find.Bind(1, playerId).Bind(2, name);
    return find.Step() ? find.Int(0) : 0;
}

}  // namespace sdk::playfab
