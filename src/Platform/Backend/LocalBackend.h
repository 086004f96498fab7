#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/PlayerModels.h"
#include "Platform/Backend/ProfileService.h"

struct sqlite3;

namespace sdk::playfab {

// The embedded backend: the title data, catalogue and their versions of a content folder, and one SQLite store
// (write-ahead log synced at every commit, one transaction per call) that keeps the accounts by device id, the
// saved sections a call carries, the balances of currencies and items with the rewards and prices applied, the
// statistics, tags and the event log, and the first answer of every call that changed the store, by its id.
//
// A price the player cannot pay refuses the whole call ("EconomyDiscrepancy") and applies nothing. A call
// whose id was already applied answers its first answer again and changes nothing, so a retry after a lost
// answer never grants twice. A call that changes nothing (a read) commits nothing and is not recorded: answered
// again from the store as it is then, it still grants nothing, and the store neither waits on the disk for it
// nor keeps its answer.
class LocalBackend {
public:
    using Answer = std::variant<ExecuteFunctionResult, PlayFabError>;

    // `content` holds the title data as files named by key, "catalog", "catalogVersion" and "versions".
    explicit LocalBackend(std::filesystem::path file, std::filesystem::path content = {});
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Signs the device in, creating its account on first sight; every sign-in issues a new session ticket.
    LoginResult LoginWithDevice(const std::string& deviceId);
    // Makes the device id sign in to the ticket's account; held by another account, it moves only with `force`.
    std::optional<PlayFabError> LinkDevice(const std::string& ticket, const std::string& deviceId, bool force);
    // Signs in the account a platform identity is linked to; never creates one.
    std::variant<LoginResult, PlayFabError> LoginWithIdentity(const std::string& service, const std::string& userId);
    // Links the platform identity to the ticket's account; held by another account, it moves only with `force`.
    // Google's redemption of a Play Games server auth code: the Google id it was issued for, once; none for a
    // code that does not read or was redeemed before.
    std::optional<std::string> RedeemServerAuthCode(const std::string& code);
    // The user a platform's credential stands for, as that platform tells the backend: Apple's identity token,
    // Facebook's access token, Play Games' server auth code (redeemed here); none for a credential it refuses.
    std::optional<std::string> UserOfCredential(const std::string& service, const std::string& credential);
    // Takes the service's identity off the signed-in account; error 1014 when none is linked.
    std::optional<PlayFabError> UnlinkIdentity(const std::string& ticket, const std::string& service);
    // The signed-in account's info, as the sign-in answers it.
    std::variant<UserAccountInfo, PlayFabError> GetAccountInfo(const std::string& ticket);
    std::optional<PlayFabError> LinkIdentity(const std::string& ticket, const std::string& service,
                                             const std::string& userId, bool force);
    // Runs the function for the account of the request's ticket; `fault` replaces the normal run.
    Answer ExecuteFunction(const ExecuteFunctionRequest& request, const std::optional<BackendFault>& fault);
    std::optional<PlayFabError> WritePlayerEvent(const WriteClientPlayerEventRequest& request);
    // The ticket's account's balances: those of catalogue items as that many instances, the rest as currencies.
    std::variant<UserInventoryResult, PlayFabError> GetUserInventory(const std::string& ticket);
    // Buys one catalogue item with a virtual currency in one transaction: the currency is taken and the item
    // granted only when the catalogue sells the item in that currency at exactly the asked price and the
    // balance covers it; otherwise "ItemNotFound", "WrongVirtualCurrency", "WrongPrice" or
    // "InsufficientFunds", and nothing changes.
    std::variant<PurchaseItemResult, PlayFabError> PurchaseItem(const std::string& ticket,
                                                                const PurchaseItemRequest& request);
    // The title-data values of the keys the content holds; keys it does not hold are left out.
    std::map<std::string, std::string> GetTitleData(const std::vector<std::string>& keys) const;
    // The catalogue's items as their JSON text ("[]" without a catalogue).
    std::string GetCatalogItems() const;
    // The signed-in player's segments: "All Players", and one segment named after each tag the player holds.
    std::optional<GetPlayerSegmentsResult> GetPlayerSegments(const std::string& ticket);

    // What the store holds, for the tools and tests that check it.
    std::optional<std::string> PlayerIdOfTicket(const std::string& ticket);
    std::map<std::string, std::string> Sections(const std::string& playerId);
    std::int64_t Balance(const std::string& playerId, const std::string& id);
    std::int64_t AppliedCallCount(const std::string& playerId);
    std::vector<std::string> EventNames(const std::string& playerId);
    std::int64_t Statistic(const std::string& playerId, const std::string& name);

private:
    class Transaction;

    Answer Run(const std::string& playerId, const ExecuteFunctionRequest& request, const std::optional<BackendFault>& fault);
    std::optional<std::string> StoredAnswer(const std::string& playerId, const std::string& callId);
    void StoreAnswer(const std::string& playerId, const std::string& callId, const std::string& answer);
    bool ApplyResources(const std::string& playerId, const nlohmann::json& parameters);
    void AddToBalance(const std::string& playerId, const std::string& id, std::int64_t amount);
    void StoreSections(const std::string& playerId, const nlohmann::json& parameters);
    void StoreStatistics(const std::string& playerId, const nlohmann::json& parameters);
    void StoreTags(const std::string& playerId, const nlohmann::json& parameters);
    void LogEvent(const std::string& playerId, const std::string& name, const std::string& body);
    nlohmann::json FunctionData(const std::string& playerId, const std::string& function, const nlohmann::json& parameters);
    nlohmann::json PlayerSummary(const std::string& playerId);
    nlohmann::json ConnectFriends(const std::string& playerId, const nlohmann::json& parameters);

    // The account and profile every sign-in answers with.
    void AddCombinedInfo(LoginResult& login);
    UserAccountInfo AccountInfo(const std::string& playerId);
    nlohmann::json AuthenticateData(const std::string& playerId);
    nlohmann::json PlayerData(const std::string& playerId);
    UserInventoryResult Inventory(const std::string& playerId);
    std::optional<nlohmann::json> CatalogEntry(const std::string& itemId) const;
    void StoreAppVersion(const std::string& playerId, const nlohmann::json& parameters);
    std::optional<std::string> ContentText(const std::string& name) const;

    void CreateTables();
    void Exec(const char* sql);
    std::filesystem::path content_;
    sqlite3* db_ = nullptr;
    std::int64_t nextTicket_ = 1;
    std::set<std::string> redeemedCodes_;
};

}  // namespace sdk::playfab
