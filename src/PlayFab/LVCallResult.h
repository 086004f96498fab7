#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Backend/ProfileService.h"
#include "Platform/Json/Json.h"
#include "PlayFab/ServerResultID.h"

namespace sdk::playfab {
struct ExecuteFunctionResult;
}

class PlayFabRequestQueue;
class QueuedPlayFabRequest;

// The error a cloud function reported, or one made from a client exception.
struct LTReportedError {
    std::string Description;
    std::string StackTrace;
};

// The outcome of one backend call: the game protocol's result code, the HTTP status, the backend's error,
// the error the function reported and the function's result. The request queue asks it what to do next;
// screens ask it for their texts.
class LVCallResult {
public:
    // What a call that was not made answers: no request, no error.
    static LVCallResult NoCall();
    // A call answered outside the relay.
    explicit LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest);
    // A relay call the backend refused.
    LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest, const sdk::playfab::PlayFabError& error);
    // A relay call the function answered.
    LVCallResult(std::shared_ptr<QueuedPlayFabRequest> queuedRequest, const sdk::playfab::ExecuteFunctionResult& result);

    std::shared_ptr<QueuedPlayFabRequest> QueuedRequest;
    bool IsDirectCall = false;
    std::string UsedHost;
    // The parsed result, or the raw text (a JSON string) when it does not parse; null when there is none.
    serial::Json FunctionResult;
    serial::Json Data;
    ServerResultID ResultCode = ServerResultID::OK;
    std::int32_t HttpCode = 200;
    std::optional<sdk::playfab::PlayFabError> PlayFabError;
    std::optional<LTReportedError> Error;
    std::string DisplayHeaderTerm;

    // How a direct call ended without an answer to read.
    enum class ClientFailure { Exception, Canceled, NoResponse };
    // A direct call that failed on the device: the failure's text becomes the reported error, and the code
    // says whether it is worth another try (the function host did not answer) or not.
    void OnClientException(const std::string& description, ClientFailure failure);

    void SetHttpCode(std::int32_t code);
    // Reads the members of the function result form ("Data", "Error", "PlayFabError", "HttpCode", "Result"),
    // ignoring members that do not read, then refines the code from the backend's error.
    void SetFunctionResult(const serial::Json& result);

    bool IsOKResult() const;
    bool HasError() const;
    bool HasRetriesLeft() const;
    const std::string* FunctionName() const;
    bool ShouldRetryRequest() const;
    bool ShouldLoginAgain() const;
    bool IsTimedOut() const;
    bool ShouldDisplayDialog() const;
    bool ShouldShowWifiIcon() const;

    std::string GetMainErrorCode() const;
    std::string GetLocalizedHeader() const;
    std::string GetLocalizedDisplayMessage() const;
    // The report behind the dialogs' details button. The function's stack trace stays out of it: players
    // see the messages only, and the trace goes to the log (LogErrorReport).
    std::string GetErrorDetails() const;
    void LogErrorReport() const;
    // The player event a failure is reported as; empty when it is reported as none.
    std::string ErrorEventName() const;
    void WriteErrorPlayStreamEvent(PlayFabRequestQueue& queue) const;

    // The backend's error code, 0 without an error.
    std::int32_t BackendErrorCode() const { return PlayFabError ? PlayFabError->ErrorCode : 0; }

private:
    bool IsPatient() const;
    bool BackendErrorIsOneOf(std::initializer_list<std::int32_t> codes) const;
    void RefineFromBackendError();
};

// The standard name of an HTTP status ("NotFound" for 404), or its number when it has none.
std::string HttpStatusName(std::int32_t code);
