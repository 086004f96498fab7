#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/PlayerModels.h"
#include "Platform/Backend/ProfileService.h"

namespace sdk::playfab::rest {

// The backend's REST form as both ends of the wire write and read it: every answer is an envelope
// {"code", "status", "data"} or {"code", "status", "error", "errorCode", "errorMessage", "errorDetails"}.
// Readers take any text: what they cannot read is an error, never a throw, and unknown fields are ignored.

using Reply = std::variant<nlohmann::json, PlayFabError>;

// The envelope's data, or the error it carries; `httpStatus` is the status the answer came with.
Reply ReadEnvelope(long httpStatus, std::string_view body);
std::string DataEnvelope(const nlohmann::json& data);
std::string ErrorEnvelope(const PlayFabError& error);

// An answer that arrived but cannot be read.
PlayFabError UnreadableAnswer(long httpStatus, std::string message);

// The sign-in with the device id. Its answer carries the session ticket and the entity token (the embedded
// backend has one credential and answers it for both).
nlohmann::json LoginBody(const std::string& titleId, const std::string& deviceId);
nlohmann::json LoginData(const LoginResult& login);
std::optional<LoginResult> ReadLoginData(const nlohmann::json& data);

// The platform sign-ins and links: each carries one credential in the platform's field (Play Games' server
// auth code, Facebook's access token, Apple's identity token, or a device id), a sign-in never creates an
// account, and the links' and unlinks' answers carry no data. The body reader gives the credential and whether
// the link is forced, none for a body without the credential.
inline constexpr char kServerAuthCode[] = "ServerAuthCode";
inline constexpr char kAccessToken[] = "AccessToken";
inline constexpr char kIdentityToken[] = "IdentityToken";
inline constexpr char kAndroidDeviceId[] = "AndroidDeviceId";
nlohmann::json CredentialLoginBody(const std::string& titleId, const char* field, const std::string& credential);
nlohmann::json CredentialLinkBody(const char* field, const std::string& credential, bool force);
struct CredentialBody {
    std::string credential;
    bool force = false;
};
std::optional<CredentialBody> ReadCredentialBody(const nlohmann::json& body, const char* field);
// The Play Games forms of the above.
nlohmann::json GoogleLoginBody(const std::string& titleId, const std::string& serverAuthCode);
nlohmann::json GoogleLinkBody(const std::string& serverAuthCode, bool force);
struct GoogleCodeBody {
    std::string serverAuthCode;
    bool force = false;
};
std::optional<GoogleCodeBody> ReadGoogleCodeBody(const nlohmann::json& body);
// The refusal of the credential of `service` ("facebook", "apple", "google") the platform does not vouch for.
PlayFabError CredentialRefused(const std::string& service);
// The unlink operation of `service`, none for a service the backend has none for.
const char* UnlinkPath(const std::string& service);
PlayFabError NotLinked();

// The signed-in account's info, as its own call and the sign-in's payload carry it.
nlohmann::json AccountInfoData(const UserAccountInfo& account);
std::optional<UserAccountInfo> ReadAccountInfoData(const nlohmann::json& data);

// The cloud-function relay. The call id travels as the custom tag "CallId".
nlohmann::json ExecuteFunctionBody(const ExecuteFunctionRequest& request, const std::string& entityId);
// The request a body asks for, signed in with `ticket`; nothing when the body has no function name.
std::optional<ExecuteFunctionRequest> ReadExecuteFunctionBody(const nlohmann::json& body, const std::string& ticket);
nlohmann::json ExecuteFunctionData(const ExecuteFunctionResult& result);
std::optional<ExecuteFunctionResult> ReadExecuteFunctionData(const nlohmann::json& data);

// The developer's direct form of a cloud-function call: posted straight to a function host, answered with
// the function's result as the whole body.
struct DirectFunctionRequest {
    std::string FunctionName;
    nlohmann::json FunctionParameter = nlohmann::json::object();
    std::optional<bool> GeneratePlayStreamEvent;
    std::string TitleId;
    std::string MasterPlayerAccountId;
    std::string TitlePlayerAccountId;
    std::string SessionTicket;
    // The client's id of the call, the same on every retry; it travels in a header of its own
    // (kCallIdHeader), outside the body the function host reads.
    std::string CallId;
};
inline constexpr const char* kCallIdHeader = "X-Ringword-CallId";
// "http://" + host + "/api/" + the function name before any developer suffix ("-" and what follows).
std::string DirectFunctionUrl(const std::string& host, const std::string& functionName);
nlohmann::json DirectFunctionBody(const DirectFunctionRequest& request);

nlohmann::json WritePlayerEventBody(const WriteClientPlayerEventRequest& request);
std::optional<WriteClientPlayerEventRequest> ReadWritePlayerEventBody(const nlohmann::json& body,
                                                                      const std::string& ticket);

// The keys a title-data request names (none: all of them) and the values its answer holds.
// The profile's updates: "/Client/UpdateUserTitleDisplayName" with "DisplayName", "/Client/UpdateAvatarUrl" with
// "ImageUrl"; the read gives nullopt for a body without its text.
const char* ProfilePath(ProfileField field);
nlohmann::json ProfileBody(ProfileField field, const std::string& value);
std::optional<std::string> ReadProfileBody(const nlohmann::json& body, ProfileField field);
nlohmann::json TitleDataBody(const std::vector<std::string>& keys);
std::vector<std::string> ReadTitleDataKeys(const nlohmann::json& body);
nlohmann::json TitleData(const std::map<std::string, std::string>& values);
std::optional<std::map<std::string, std::string>> ReadTitleData(const nlohmann::json& data);

// The player's inventory and balances ("GetUserInventory"); dates travel as ISO 8601 UTC texts. An answer
// with an item, a date or a balance that does not read is unreadable as a whole.
nlohmann::json UserInventoryData(const UserInventoryResult& inventory);
std::optional<UserInventoryResult> ReadUserInventoryData(const nlohmann::json& data);

// A purchase with a virtual currency ("PurchaseItem") and the items its answer holds; a body without a text
// item id, a text currency and an integer price asks for nothing, and an answer with an item that does not
// read is unreadable as a whole.
nlohmann::json PurchaseItemBody(const PurchaseItemRequest& request);
std::optional<PurchaseItemRequest> ReadPurchaseItemBody(const nlohmann::json& body);
nlohmann::json PurchaseItemData(const PurchaseItemResult& result);
std::optional<PurchaseItemResult> ReadPurchaseItemData(const nlohmann::json& data);

// "2024-03-05T07:00:00.000Z"; the reader also takes no or up to seven fraction digits.
std::string IsoTime(DateTime time);
std::optional<DateTime> ReadIsoTime(std::string_view text);

// The catalogue's items as their JSON text, as the client hands them on.
nlohmann::json CatalogData(const std::string& itemsText);
std::optional<std::string> ReadCatalogData(const nlohmann::json& data);

// A player's segments as the backend answers them: each segment an object with its "Name"; no "Segments"
// list gives a result without one, and a segment without a text name is passed over.
nlohmann::json PlayerSegmentsData(const GetPlayerSegmentsResult& result);
GetPlayerSegmentsResult ReadPlayerSegmentsData(const nlohmann::json& data);

// How a test asks the embedded backend's server to answer one call: the fault travels in a header of its
// own, and only a server started to take faults reads it.
inline constexpr const char* kFaultHeader = "X-Ringword-Fault";
std::string FaultHeaderValue(const BackendFault& fault);
std::optional<BackendFault> ReadFaultHeader(std::string_view value);

}  // namespace sdk::playfab::rest
