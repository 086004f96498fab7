#pragma once

#include "Platform/Backend/ProfileService.h"
#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::playfab {

// What tests script of the profile services; it lasts until the static state is reset.
class ProfileServiceTesting {
public:
    // How the next requests of either kind end, in order: a scripted error is answered as the backend's
    // refusal and the stored value stays.
    static ScriptedOutcomes<PlayFabError>& Requests();
};

}  // namespace sdk::playfab
