#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Backend/PlayFabClient.h"

namespace sdk::playfab {

// The backend server's REST form for the client's own files, while `PlayFabClient::UseServer` names a server;
// each returns false, sending nothing, while the backend runs in process.
// A sign-in whose answer becomes the client's sign-in.
bool CallServerLogin(const char* path, nlohmann::json body, PlayFabClient::OnLogin onSuccess,
                     PlayFabClient::OnError onError);
// A call of the signed-in player whose answer carries nothing to read.
bool CallServerSignedIn(const char* path, nlohmann::json body, PlayFabClient::OnDone onSuccess,
                        PlayFabClient::OnError onError);

// The embedded store's answers for a platform identity the backend has verified.
void LoginInProcess(const std::string& service, const std::string& userId, PlayFabClient::OnLogin onSuccess,
                    PlayFabClient::OnError onError);
void LinkInProcess(const std::string& service, const std::string& userId, bool force, PlayFabClient::OnDone onSuccess,
                   PlayFabClient::OnError onError);

}  // namespace sdk::playfab
