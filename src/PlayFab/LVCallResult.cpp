/*
 * Turns the outcome of a backend call, be it an error reply, a function result or a client-side
 * failure, into one result that tells whether to retry, log in again, show a dialog or send an
 * event. The constructors that take a reply clean its texts and call SetFunctionResult(), which
 * reads the function's JSON and ends in RefineFromBackendError(), where backend error numbers
 * become a ResultCode and an HttpCode. The query methods work from these fields and from the tries
 * of the queued request, so they are meaningful only once the fields are filled.
 */
#include "PlayFab/LVCallResult.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "Data/Player/UserData.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

using R = ServerResultID;

constexpr std::string_view kApiHost = ".playfabapi.com";
constexpr int kReportLimit = 1000;

struct HttpStatus {
    std::int32_t code;
    std::string_view name;
};

// Read in both directions, by name and by code, and the first match wins, so names and codes both
// have to stay unique.
constexpr auto kHttpStatuses = std::to_array<HttpStatus>({
    {200, "OK"},
    {201, "Created"},
    {204, "NoContent"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {413, "RequestEntityTooLarge"},
    {415, "UnsupportedMediaType"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
});

std::int32_t HttpStatusFromName(std::string_view name) {
    for (const auto& status : kHttpStatuses) {
        if (status.name == name) {
            return status.code;
        }
    }
    // An unknown name counts as a bad request rather than as success.
    return 400;
}

std::string RemoveNul(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Translation(std::string_view term) { return loc::Localization::GetTranslation(term).value_or(""); }

// A translated format with {0} and {1}; a translation whose placeholders do not read is shown as it is.
std::string FormatTerm(const std::string& format, std::string_view first, std::string_view second = {}) {
    // Placeholders are checked at run time because the format comes from a translation. One that
    // asks for {2} throws and is returned unformatted, while {1} with no second argument given
    // prints as nothing.
    try {
        return fmt::format(fmt::runtime(format), first, second);
    } catch (const fmt::format_error&) {
        return format;
    }
}

std::string Cut(std::string_view text, int limit) { return Strings::Truncate(text, limit, "..."); }

std::string TitleHost() { return "title" + std::string(kApiHost); }

// "PlayFabError" of a function result, in either spelling the backend writes; nothing when it does not read.
std::optional<sdk::playfab::PlayFabError> ReadBackendError(const serial::Json& member) {
    if (!member.is_object()) {
        return std::nullopt;
    }
    // The capitalised key is tried first. A key that holds another type is passed over, so the
    // lowercase one can still supply the value.
    const auto text = [&](std::string_view upper, std::string_view lower) -> std::optional<std::string> {
        for (const auto key : {upper, lower}) {
            const auto found = member.find(key);
            if (found != member.end() && found->is_string()) {
                return found->get<std::string>();
            }
        }
        return std::nullopt;
    };
    const auto number = [&](std::string_view upper, std::string_view lower) -> std::optional<std::int32_t> {
        for (const auto key : {upper, lower}) {
            const auto found = member.find(key);
            if (found != member.end() && found->is_number_integer()) {
                const auto value = found->get<std::int64_t>();
                // A number outside the 32-bit range counts as missing instead of being cut to a
                // wrong error code.
                if (value >= INT32_MIN && value <= INT32_MAX) {
                    return static_cast<std::int32_t>(value);
                }
            }
        }
        return std::nullopt;
    };
    sdk::playfab::PlayFabError error;
    const auto name = text("Error", "error");
    const auto code = number("ErrorCode", "errorCode");
    // A name or a code alone is enough. {"errorCode": 1123} gives code 1123 with an empty name and
    // HTTP status 400, while an object with neither key is no backend error.
    if (!name && !code) {
        return std::nullopt;
    }
    error.Error = name.value_or("");
    error.ErrorCode = code.value_or(0);
    error.ErrorMessage = RemoveNul(text("ErrorMessage", "errorMessage").value_or(""));
    error.HttpCode = number("HttpCode", "code").value_or(400);
    return error;
}

std::optional<LTReportedError> ReadReportedError(const serial::Json& member) {
    if (!member.is_object()) {
        return std::nullopt;
    }
    const auto description = member.find("Description");
    const auto trace = member.find("StackTrace");
    // Null counts as absent, but any other non-string value rejects the whole object. An empty
    // object is accepted and gives an error with empty texts, which HasError() still counts.
    if ((description != member.end() && !description->is_string() && !description->is_null()) ||
        (trace != member.end() && !trace->is_string() && !trace->is_null())) {
        return std::nullopt;
    }
    LTReportedError error;
    if (description != member.end() && description->is_string()) {
        error.Description = description->get<std::string>();
    }
    if (trace != member.end() && trace->is_string()) {
        error.StackTrace = trace->get<std::string>();
    }
    return error;
}

}  // namespace

// A status outside the table is written as its number, so 418 gives "418".
std::string HttpStatusName(std::int32_t code) {
    for (const auto& status : kHttpStatuses) {
        if (status.code == code) {
            return std::string(status.name);
        }
    }
    return std::to_string(code);
}

LVCallResult LVCallResult::NoCall() {
    LVCallResult none(nullptr);
    none.IsDirectCall = false;
    return none;
}

LVCallResult::LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest)
    : QueuedRequest(std::move(queuedRequest)), IsDirectCall(true), UsedHost(TitleHost()) {}

LVCallResult::LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest, const sdk::playfab::PlayFabError& error)
    : QueuedRequest(std::move(queuedRequest)), UsedHost(TitleHost()), PlayFabError(error) {
    // Embedded NUL characters are dropped first, then the fixed phrase, so "Invocation of cloud
    // script function Foo failed" is kept as "Foo failed".
    std::string message = RemoveNul(PlayFabError->ErrorMessage);
    if (Contains(message, "Invocation of cloud script function ")) {
        message = Strings::RemoveAll(message, "Invocation of cloud script function ");
    }
    PlayFabError->ErrorMessage = std::move(message);
    // Has to come before SetFunctionResult(), whose last step may replace HttpError with a more
    // exact code or set the status back to 200. In the other order this call would overwrite that
    // finding.
    SetHttpCode(PlayFabError->HttpCode);
    // There is no body to read, so this call only clears FunctionResult and runs the refinement.
    SetFunctionResult(nullptr);
}

LVCallResult::LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest,
                           const sdk::playfab::ExecuteFunctionResult& result)
    : QueuedRequest(std::move(queuedRequest)), UsedHost(TitleHost()) {
    if (result.Error) {
        const std::string message =
            result.Error->Message.empty() ? Translation("error_no_details_playfab") : result.Error->Message;
        // Filled before the body is read, so an error reported by the script host wins over an
        // "Error" member of the function's own result.
        Error = LTReportedError{RemoveNul(result.Error->Error + ": " + message), result.Error->StackTrace};
    }
    if (result.FunctionResultTooLarge) {
        ResultCode = R::FunctionResultTooLarge;
    }
    SetFunctionResult(result.FunctionResult);
}

// The general ClientException stands unless something more exact is known. Cancellation wins over
// the description's text, and the text wins over a plain missing response, so a refused connection
// is named as such even when the failure is NoResponse.
void LVCallResult::OnClientException(const std::string& description, ClientFailure failure) {
    ResultCode = R::ClientException;
    Error = LTReportedError{RemoveNul(description), {}};
    if (failure == ClientFailure::Canceled) {
        ResultCode = R::TaskCanceled;
    } else if (Contains(description, "ERR_NGROK_3200")) {
        ResultCode = R::NGROKNotRunning;
    } else if (Contains(description, "actively refused")) {
        ResultCode = R::AzureServerAppNotRunning;
    } else if (failure == ClientFailure::NoResponse) {
        ResultCode = R::ServerNotResponding;
    }
}

// A status of 200 leaves ResultCode alone, so it does not undo an earlier failure.
void LVCallResult::SetHttpCode(std::int32_t code) {
    HttpCode = code;
    if (code != 200) {
        ResultCode = R::HttpError;
    }
}

void LVCallResult::SetFunctionResult(const serial::Json& result) {
    FunctionResult = result;
    if (FunctionResult.is_string()) {
        // Some results arrive as JSON inside a string. Parsing runs without exceptions: text that
        // does not parse, such as "hello", stays a string, and so does "null", while "{}" becomes
        // an object.
        serial::Json parsed = serial::Json::parse(FunctionResult.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded() && !parsed.is_null()) {
            FunctionResult = std::move(parsed);
        }
    }
    if (FunctionResult.is_object()) {
        if (const auto data = FunctionResult.find("Data"); data != FunctionResult.end()) {
            Data = *data;
        }
        // An Error or PlayFabError already held is kept; HttpCode and ResultCode, in contrast, are
        // overwritten by what the body says.
        if (const auto error = FunctionResult.find("Error"); !Error && error != FunctionResult.end()) {
            Error = ReadReportedError(*error);
        }
        if (const auto error = FunctionResult.find("PlayFabError"); !PlayFabError && error != FunctionResult.end()) {
            PlayFabError = ReadBackendError(*error);
        }
        if (const auto http = FunctionResult.find("HttpCode"); http != FunctionResult.end() && http->is_string()) {
            HttpCode = HttpStatusFromName(http->get<std::string>());
        }
        if (const auto code = FunctionResult.find("Result"); code != FunctionResult.end() && code->is_string()) {
            // A name that ServerResultID does not know becomes InvalidResultCode, so a misspelt or
            // newer code is not mistaken for success.
            ResultCode = engine::EnumFromName<ServerResultID>(code->get<std::string>()).value_or(R::InvalidResultCode);
        }
    }
    // Runs last because it corrects the codes just read from the body.
    RefineFromBackendError();
}

void LVCallResult::RefineFromBackendError() {
    if (!PlayFabError) {
        return;
    }
    const std::string& message = PlayFabError->ErrorMessage;
    const std::int32_t code = PlayFabError->ErrorCode;
    // The two texts are tested before the numbers, since they name the cause more exactly: a 1473
    // whose message holds the first text is NGROKNotRunning, not a general request error.
    if (Contains(message, "ERR_NGROK_3200")) {
        ResultCode = R::NGROKNotRunning;
    } else if (Contains(message, "the target machine actively refused it")) {
        ResultCode = R::AzureServerAppNotRunning;
    } else if (code == 1186 || code == 1208 || code == 1471) {
        ResultCode = R::FunctionArgumentTooLarge;
    } else if (code == 1206 || code == 1470) {
        ResultCode = R::Timeout;
        HttpCode = 408;
    } else if (code == 1472) {
        ResultCode = R::FunctionResultTooLarge;
    } else if (code == 1473) {
        const std::string* function = FunctionName();
        // The message "AccountNotFound" counts as a missing friend only when the called function
        // has "friend" in its name, in any letter case. The other two texts count for every
        // function.
        const bool friendCall = function && Contains(Strings::ToLowercase(*function), "friend");
        if ((friendCall && Contains(message, "AccountNotFound")) ||
            (Contains(message, "master_player_account") && Contains(message, "not found in namespace")) ||
            Contains(message, "The URL for this request is not valid for this title")) {
            ResultCode = R::FriendAccountNotFound;
            HttpCode = 200;
            // Returns early because the last step would replace the 200 just set with the
            // backend's status. PlayFabError stays filled, so HasError() remains true.
            return;
        }
        ResultCode = R::CloudScriptAzureFunctionsHTTPRequestError;
    } else if (IsOKResult()) {
        // Reached when the function reported success but carries a backend error of another
        // number. A ResultCode that already names a failure is left as it is.
        ResultCode = R::DependencyError;
    }
    // Only a status that still claims success is replaced, so the 408 set for a timeout above
    // survives.
    if (HttpCode == 200) {
        HttpCode = PlayFabError->HttpCode;
    }
}

// Success is decided by number: 7 is fine, 8 is not. The ranges in the methods below rest on the
// numbering too, so ServerResultID cannot be renumbered without changing them.
bool LVCallResult::IsOKResult() const { return engine::EnumNumber(ResultCode) < 8; }

bool LVCallResult::HasError() const { return HttpCode != 200 || !IsOKResult() || Error || PlayFabError; }

// A result without a queued request has no tries left, so it can never be patient.
bool LVCallResult::HasRetriesLeft() const { return QueuedRequest && QueuedRequest->m_Tries < QueuedRequest->m_MaxRetries; }

// Points into the queued request, so it is valid only while that request lives. Null for a call
// that is not cloud script.
const std::string* LVCallResult::FunctionName() const {
    return QueuedRequest && QueuedRequest->IsCloudScript() ? &QueuedRequest->Name : nullptr;
}

bool LVCallResult::BackendErrorIsOneOf(std::initializer_list<std::int32_t> codes) const {
    return PlayFabError && std::find(codes.begin(), codes.end(), PlayFabError->ErrorCode) != codes.end();
}

// A service that is briefly unavailable is waited out while the call has tries left.
bool LVCallResult::IsPatient() const { return BackendErrorIsOneOf({1123}) && HasRetriesLeft(); }

bool LVCallResult::ShouldRetryRequest() const {
    const auto code = engine::EnumNumber(ResultCode);
    // The same set as in ShouldDisplayDialog(), so change the two together: a result with such a
    // code either stops with a dialog or, while patient, is retried without one.
    const bool neverRetried = code == 9 || code == 10 || (code >= 22 && code <= 26) || (code >= 28 && code <= 31);
    if (!IsPatient() && neverRetried) {
        return false;
    }
    if (code >= 11 && code <= 20) {
        return true;
    }
    if (ShouldLoginAgain()) {
        return true;
    }
    // Code 23 with backend error 1110 was already refused above, although 1110 is listed here.
    // With 1123 and tries left it gets this far and is retried; after the last try it is refused
    // as well.
    return BackendErrorIsOneOf({1110, 1123, 1127, 1131, 1133, 1199, 1206, 1209, 1214, 1287, 1342});
}

// Codes 9 and 10 ask for a new login although ShouldRetryRequest() refuses them unless the call is
// patient, so one answer does not imply the other.
bool LVCallResult::ShouldLoginAgain() const {
    const auto code = engine::EnumNumber(ResultCode);
    return code == 8 || code == 9 || code == 10 || HttpCode == 401 || BackendErrorIsOneOf({1074, 1100, 1143, 1336});
}

bool LVCallResult::IsTimedOut() const {
    // PlayFabError is read without a check of its own because a match for 1473 proves that it is
    // set.
    return HttpCode == 408 || BackendErrorIsOneOf({1206, 1470}) ||
           (BackendErrorIsOneOf({1473}) && Contains(PlayFabError->ErrorMessage, "The operation has timed out"));
}

bool LVCallResult::ShouldDisplayDialog() const {
    if (IsPatient()) {
        return false;
    }
    const auto code = engine::EnumNumber(ResultCode);
    return code == 9 || code == 10 || (code >= 22 && code <= 26) || (code >= 28 && code <= 31);
}

bool LVCallResult::ShouldShowWifiIcon() const { return !BackendErrorIsOneOf({1322}); }

// The most specific source wins: the backend error's name or number, then the reported
// description, then the name of ResultCode.
std::string LVCallResult::GetMainErrorCode() const {
    if (PlayFabError) {
        return PlayFabError->Error.empty() ? std::to_string(PlayFabError->ErrorCode) : PlayFabError->Error;
    }
    if (Error) {
        return Error->Description;
    }
    return std::string(engine::EnumName(ResultCode));
}

std::string LVCallResult::GetLocalizedHeader() const {
    if (!DisplayHeaderTerm.empty()) {
        return Translation(DisplayHeaderTerm);
    }
    return Translation(sdk::playfab::PlayFabClient::IsNetworkReachable() ? "UI/error_connection_issues"
                                                                         : "reconnect_tab_header");
}

std::string LVCallResult::GetLocalizedDisplayMessage() const {
    const std::string codeName(engine::EnumName(ResultCode));
    // Builds a readable text from the code's name to fill {0}: "ServerNotResponding" becomes
    // "Server not responding".
    std::string readable = Strings::ReplaceAll(Strings::ToLowercaseUnderscores(codeName), "_", " ");
    if (!readable.empty()) {
        // The cast matters because toupper() is undefined for negative char values.
        readable[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(readable[0])));
    }
    const std::string term = "UI/error_" + codeName;
    const bool online = sdk::playfab::PlayFabClient::IsNetworkReachable();
    std::string message;
    if (ResultCode == R::HttpError) {
        if (online) {
            // The text for the exact status comes first, for example "UI/error_http_NotFound" for
            // 404, then the general one for HttpError.
            std::string format = Translation("UI/error_http_" + HttpStatusName(HttpCode));
            if (format.empty()) {
                format = Translation(term);
            }
            message = FormatTerm(format, readable, HttpStatusName(HttpCode));
        } else {
            message = Translation("UI/error_no_internet");
        }
    }
    // Also catches an HTTP error for which no translation was found above, so it still ends at the
    // generic text.
    if (message.empty()) {
        std::string format = Translation(term);
        if (format.empty()) {
            format = Translation("UI/error_generic");
        }
        message = FormatTerm(format, readable);
    }
    // Offline, the text about the connection stays. Online, a translated backend error takes its
    // place, except 1143, which is added below it on a new line.
    if (online && PlayFabError && !PlayFabError->Error.empty()) {
        const std::string backend = Translation("UI/error_pf_" + PlayFabError->Error);
        if (!backend.empty()) {
            message = PlayFabError->ErrorCode == 1143 ? message + "\n" + backend : backend;
        }
    }
    return message;
}

std::string LVCallResult::GetErrorDetails() const {
    std::string details = GetLocalizedDisplayMessage() + "\n\n";
    const std::string* function = FunctionName();
    details += function ? "Function: " + *function : std::string("No function.");
    details += std::string(" (") + (IsDirectCall ? "Azure Direct" : "PlayFab Relay") + ")\n";
    const UserData* user = UserData::GetInstance();
    details += user && !user->PlayFabId.empty() ? "PlayFab ID: " + user->PlayFabId : std::string("No PlayFab ID!");
    if (!UsedHost.empty()) {
        details += "\nHost: " + UsedHost;
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        details += "\nServer: " + manager->GetActiveEnvironmentName();
    }
    if (QueuedRequest) {
        details += "\nRetries: " + std::to_string(QueuedRequest->m_Tries);
        if (!QueuedRequest->HasUnlimitedRetries()) {
            details += "/ " + std::to_string(QueuedRequest->m_MaxRetries);
        }
    }
    details += "\nResult: " + std::string(engine::EnumName(ResultCode)) + "(Http: " + HttpStatusName(HttpCode) + ")\n";
    if (Error) {
        details += "\n" + (Error->Description.empty() ? Translation("error_no_details") : Error->Description);
    }
    if (PlayFabError) {
        const std::string report = PlayFabError->ErrorDetails.empty()
                                       ? PlayFabError->Error + ": " + PlayFabError->ErrorMessage
                                       : PlayFabError->ErrorDetails;
        details += "\n" + Cut(report, kReportLimit);
    }
    // FunctionResult is a string only when its text was not read as another JSON value; objects
    // and numbers are not printed. The length limit applies to each part, not to the whole report.
    if (FunctionResult.is_string()) {
        details += "\n" + Cut(FunctionResult.get<std::string>(), kReportLimit);
    }
    // Spaces out JSON in the finished text: {"a":{"b":1,"c":2}} becomes {"a": {"b":1, "c":2}}.
    return Strings::ReplaceAll(Strings::ReplaceAll(details, ",", ", "), ":{", ": {");
}

// The stack trace is added for the log only; GetErrorDetails() itself leaves it out.
void LVCallResult::LogErrorReport() const {
    std::string report = GetErrorDetails();
    if (Error && !Error->StackTrace.empty()) {
        report += "\n" + Cut(Error->StackTrace, kReportLimit);
    }
    LVDebug::LogError(LogTag::PlayFab, report);
}

// An empty name means that no event is sent.
std::string LVCallResult::ErrorEventName() const {
    const auto code = engine::EnumNumber(ResultCode);
    // Tested before IsPatient(), so an oversized result is reported even while the call is still
    // being retried.
    if (ResultCode == R::FunctionResultTooLarge) {
        return "FunctionResultTooLarge";
    }
    if (IsPatient()) {
        return {};
    }
    // Narrower than the dialog's set: 9, 10 and 30 give an event only if they are one of the two
    // codes tested below. A timeout takes precedence, so a 1206 is sent as "RequestTimedOut"
    // although PlayFabError is set.
    if ((code >= 22 && code <= 26) || code == 28 || code == 29 || code == 31) {
        return IsTimedOut() ? "RequestTimedOut" : PlayFabError ? "PlayFabError" : "HardError";
    }
    if (ResultCode == R::DeviceNotCurrent) {
        return "DeviceNotCurrent";
    }
    if (ResultCode == R::EconomyDiscrepancy) {
        return "EconomyDiscrepancy";
    }
    return {};
}

void LVCallResult::WriteErrorPlayStreamEvent(PlayFabRequestQueue& queue) const {
    const std::string name = ErrorEventName();
    if (name.empty()) {
        return;
    }
    // Absent values are written as null instead of being left out, so each event carries the same
    // keys.
    serial::Json body = serial::Json::object();
    const std::string* function = FunctionName();
    body["Function"] = function ? serial::Json(*function) : serial::Json(nullptr);
    body["DirectCall"] = IsDirectCall;
    body["ResultCode"] = std::string(engine::EnumName(ResultCode));
    body["HttpCode"] = HttpStatusName(HttpCode);
    body["PFError"] = PlayFabError ? serial::Json(PlayFabError->ErrorCode) : serial::Json(nullptr);
    body["PFMessage"] = PlayFabError ? serial::Json(PlayFabError->ErrorMessage) : serial::Json(nullptr);
    body["Error"] = Error ? serial::Json(Error->Description) : serial::Json(nullptr);
    queue.WritePlayStreamEvent(name, body);
}
