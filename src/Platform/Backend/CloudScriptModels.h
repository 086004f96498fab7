#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Backend/PlayerModels.h"

namespace sdk::playfab {

// A signed-in account as the sign-in answers it: the session ticket authenticates every later request.
struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    // The account and its public profile (tags with their "title.<title id>." prefix, statistics), as every
    // sign-in asks for them; absent from a backend that does not answer them.
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
    // The experiment variables of the account's treatment assignment (name, value); absent without one.
    std::optional<std::vector<std::pair<std::string, std::string>>> TreatmentVariables;
};

// One cloud-function execution through the backend's function relay. `CallId` is made by the client and
// stays the same on every retry of one call, so that the backend applies a call once however often it is sent.
struct ExecuteFunctionRequest {
    std::string FunctionName;
    nlohmann::json FunctionParameter = nlohmann::json::object();
    bool GeneratePlayStreamEvent = false;
    std::string SessionTicket;
    std::string CallId;
};

// The error a cloud function raised while it ran.
struct FunctionExecutionError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};

struct ExecuteFunctionResult {
    std::string FunctionName;
    nlohmann::json FunctionResult;
    bool FunctionResultTooLarge = false;
    std::optional<FunctionExecutionError> Error;
};

// A player event written to the backend's event log.
struct WriteClientPlayerEventRequest {
    std::string EventName;
    nlohmann::json Body = nlohmann::json::object();
    std::string SessionTicket;
};

}  // namespace sdk::playfab
