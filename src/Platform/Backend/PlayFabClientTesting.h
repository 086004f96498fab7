#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::playfab {

// What tests script of the backend client; it lasts until the static state is reset.
class PlayFabClientTesting {
public:
    // How the next cloud-function calls end, in order.
    static ScriptedOutcomes<BackendFault>& Functions();
    // How the next device sign-ins end, in order.
    static ScriptedOutcomes<PlayFabError>& Logins();
    // How the next segment requests end, in order: with the error, or, for an outcome without one, with an
    // answer that holds no segment list.
    static ScriptedOutcomes<std::optional<PlayFabError>>& PlayerSegments();
    // The content folder (title data and catalogue) the embedded backend opens with from here on, in place
    // of the game's own content.
    static void UseContent(std::filesystem::path folder);
    // Takes the device off the network (false) or back on it.
    static void SetNetworkReachable(bool reachable);
};

}  // namespace sdk::playfab
