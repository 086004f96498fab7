#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/ProfileService.h"

namespace sdk::playfab {

class LocalBackend;

// The backend client the game calls: device sign-in, the cloud-function relay and player events, served by
// the embedded backend in the persistent data folder. Answers arrive on the main thread in a later frame,
// never inside the call.
class PlayFabClient {
public:
    using OnLogin = std::function<void(const LoginResult&)>;
    using OnFunction = std::function<void(const ExecuteFunctionResult&)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const PlayFabError&)>;

    static void LoginWithDevice(const std::string& deviceId, OnLogin onSuccess, OnError onError);
    // Links another device id to the signed-in account; `force` takes it from the account that holds it.
    static void LinkDeviceId(const std::string& deviceId, bool force, OnDone onSuccess, OnError onError);
    // Signs in with a platform identity ("facebook", "apple", "google"): only an account it is linked to.
    static void LoginWithIdentity(const std::string& service, const std::string& userId, OnLogin onSuccess, OnError onError);
    static void LinkIdentity(const std::string& service, const std::string& userId, bool force, OnDone onSuccess,
                             OnError onError);
    static bool IsClientLoggedIn();
    static const std::string& SessionTicket();
    static const std::string& PlayFabId();
    // Forgets the sign-in: later requests that need one are refused.
    static void ForgetAllCredentials();

    static void ExecuteFunction(const ExecuteFunctionRequest& request, OnFunction onSuccess, OnError onError);
    static void WritePlayerEvent(const WriteClientPlayerEventRequest& request, OnDone onSuccess, OnError onError);
    // The title-data values of the keys the backend holds, by key.
    static void GetTitleData(const std::vector<std::string>& keys,
                             std::function<void(const std::map<std::string, std::string>&)> onSuccess, OnError onError);
    // The catalogue's items as JSON text.
    static void GetCatalogItems(std::function<void(const std::string&)> onSuccess, OnError onError);

    // Whether the device has a network connection to the backend.
    static bool IsNetworkReachable();

    // The store behind the client, opened on first use.
    static LocalBackend& Backend();
    // Every request the relay received, in order, as sent.
    static const std::vector<ExecuteFunctionRequest>& SentFunctions();
};

}  // namespace sdk::playfab
