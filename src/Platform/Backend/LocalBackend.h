#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

class StatementCache;

// What the embedded backend takes of one call.
struct LocalBackendLimits {
    // The longest text a saved section may hold.
    std::size_t sectionBytes = std::size_t{1} << 20;
};

// The embedded backend: the title data, catalogue and their versions of a content folder, and one SQLite store
// (write-ahead log synced at every commit, one transaction per call) that keeps the accounts by device id, the
// session tickets of their sign-ins, the saved sections a call carries, the balances of currencies and items
// with the rewards and prices applied, the statistics, tags and the event log, and the first answer of every
// call that changed the store, by its id.
//
// Session tickets and account ids are 128 random bits of the system's random source each; a ticket is kept as
// a lookup half and the hash of a secret half that is compared in constant time, and it holds for a day. Every
// sign-in issues a ticket of its own, so an account signed in on several devices keeps them all live; a
// device's new sign-in with its device id ends that device's earlier ticket. A platform's credential is taken
// only when the platform signed it for this game and it has not expired (PlatformTokens.h); a Play Games server
// auth code only once.
//
// A price the player cannot pay refuses the whole call ("EconomyDiscrepancy") and applies nothing. A call
// whose id was already applied answers its first answer again and changes nothing, so a retry after a lost
// answer never grants twice. A call that changes nothing (a read) commits nothing and is not recorded: answered
// again from the store as it is then, it still grants nothing, and the store neither waits on the disk for it
// nor keeps its answer. Balances stop at the largest 64-bit amount rather than wrap, and a section longer than
// the limit refuses the call.
//
// A failure of the store answers the call and loses nothing committed before it: a full disk answers error
// kStoreFullErrorCode (1123 "ServiceUnavailable", HTTP 503), which the game retries, and any other failure
// answers 1110 "InternalServerError" with an id only, the failure itself going to the failure log under that
// id.
class LocalBackend {
public:
    using Answer = std::variant<ExecuteFunctionResult, PlayFabError>;
    // Where a failure's id and what happened go (the engine's error log unless set).
    using FailureLog = std::function<void(const std::string& id, const std::string& what)>;

    using Limits = LocalBackendLimits;

    static constexpr std::int32_t kStoreFullErrorCode = 1123;
    static constexpr std::int64_t kTicketLifetimeSeconds = 24 * 60 * 60;

    // `content` holds the title data: the values of the keys in its "TitleData/TitleData" folder, and
    // "catalog", "catalogVersion" and "versions" in its "TitleData" folder (or in `content` itself). The
    // platforms' secret comes from the data folder (PlatformTokens::SecretFile). Throws StoreError when the
    // store cannot be opened or made.
    explicit LocalBackend(std::filesystem::path file, std::filesystem::path content = {}, Limits limits = {});
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    void SetFailureLog(FailureLog log);
    // The answer of a call that failed with `failure` (see above); the failure goes to this backend's log, or
    // to `log` (the engine's error log when empty) where there is no backend to ask.
    PlayFabError AnswerOfFailure(const std::exception& failure) const;
    static PlayFabError AnswerOfFailure(const std::exception& failure, const FailureLog& log);

    // Signs the device in, creating its account on first sight; every sign-in issues a new session ticket.
    // Throws StoreError when the store fails (AnswerOfFailure tells what to answer).
    LoginResult LoginWithDevice(const std::string& deviceId);
    // Makes the device id sign in to the ticket's account; held by another account, it moves only with `force`.
    std::optional<PlayFabError> LinkDevice(const std::string& ticket, const std::string& deviceId, bool force);
    // Signs in the account a platform identity is linked to; never creates one.
    std::variant<LoginResult, PlayFabError> LoginWithIdentity(const std::string& service, const std::string& userId);
    // The user a platform's credential stands for, as that platform tells the backend: Apple's identity token,
    // Facebook's access token, Play Games' server auth code (redeemed here, once); the platform's refusal
    // (rest::CredentialRefused, with the reason) for a credential it does not vouch for.
    std::variant<std::string, PlayFabError> UserOfCredential(const std::string& service, const std::string& credential);
    // Takes the service's identity off the signed-in account; error 1014 when none is linked.
    std::optional<PlayFabError> UnlinkIdentity(const std::string& ticket, const std::string& service);
    // The signed-in account's info, as the sign-in answers it.
    std::variant<UserAccountInfo, PlayFabError> GetAccountInfo(const std::string& ticket);
    // Sets the ticket's account's display name (3 to 25 characters, counted as the game counts them) or avatar
    // URL (at most kMostAvatarUrlBytes); the sign-ins answer them in the profile. Anything else is refused
    // ("InvalidParams") and changes nothing.
    std::optional<PlayFabError> UpdateProfile(const std::string& ticket, ProfileField field, const std::string& value);
    static constexpr std::size_t kMostAvatarUrlBytes = 2048;
    // Links the platform identity to the ticket's account; held by another account, it moves only with `force`.
    std::optional<PlayFabError> LinkIdentity(const std::string& ticket, const std::string& service,
                                             const std::string& userId, bool force);
    // Runs the function for the account of the request's ticket; `fault` replaces the normal run.
    Answer ExecuteFunction(const ExecuteFunctionRequest& request, const std::optional<BackendFault>& fault);
    std::optional<PlayFabError> WritePlayerEvent(const WriteClientPlayerEventRequest& request);
    // The ticket's account's balances: those of catalogue items as that many instances (at most
    // kMostListedInstances of one item), the rest as currencies.
    std::variant<UserInventoryResult, PlayFabError> GetUserInventory(const std::string& ticket);
    static constexpr std::int64_t kMostListedInstances = 1000;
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
    std::variant<GetPlayerSegmentsResult, PlayFabError> GetPlayerSegments(const std::string& ticket);

    // Runs the calls one after another, each as in its own transaction, and commits them all with one sync of
    // the disk: a server answering many players at once waits on the disk once for all of them. When that
    // commit fails, none of them is applied and the failure's answer is returned.
    std::optional<PlayFabError> RunTogether(const std::vector<std::function<void()>>& calls);

    // What the store holds, for the tools and tests that check it; these throw StoreError when the store fails.
    std::optional<std::string> PlayerIdOfTicket(const std::string& ticket);
    std::map<std::string, std::string> Sections(const std::string& playerId);
    std::int64_t Balance(const std::string& playerId, const std::string& id);
    std::int64_t AppliedCallCount(const std::string& playerId);
    std::vector<std::string> EventNames(const std::string& playerId);
    std::int64_t Statistic(const std::string& playerId, const std::string& name);

private:
    class Transaction;
    enum class TicketState { Valid, Expired, Unknown };
    struct TicketCheck {
        TicketState state = TicketState::Unknown;
        std::string playerId;
    };

    TicketCheck CheckTicket(const std::string& ticket);
    std::string IssueTicket(const std::string& playerId, const std::string& device);
    void RevokeTicket(const std::string& ticket);
    std::optional<PlayFabError> RefusalOfTicket(const std::string& ticket, std::string& playerId);
    std::optional<PlayFabError> Redeem(const std::string& tokenId, std::int64_t expiresAt);

    Answer Run(const std::string& playerId, const ExecuteFunctionRequest& request, const std::optional<BackendFault>& fault);
    std::optional<std::string> StoredAnswer(const std::string& playerId, const std::string& callId);
    void StoreAnswer(const std::string& playerId, const std::string& callId, const std::string& answer);
    std::optional<PlayFabError> RefusalOfSections(const nlohmann::json& parameters) const;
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
    std::optional<std::string> ContentText(const std::filesystem::path& folder, const std::string& name) const;
    std::optional<std::string> ContentFile(const std::string& name) const;

    void CreateTables();
    void Exec(const char* sql);
    void RollBack(const char* sql);

    std::filesystem::path content_;
    Limits limits_;
    std::string platformSecret_;
    FailureLog failureLog_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<StatementCache> statements_;
    // Set while RunTogether holds the one transaction of its calls.
    bool together_ = false;
};

}  // namespace sdk::playfab
