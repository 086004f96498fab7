#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Backend/CatalogModels.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/HttpTransport.h"
#include "Platform/Backend/PlayerModels.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Backend/RestForm.h"

namespace sdk::playfab {

class LocalBackend;

// The backend client the game calls: device sign-in, the cloud-function relay and player events, served by
// the embedded backend in the persistent data folder, or by a backend server's REST form over HTTP once
// UseServer names one. Answers arrive on the main thread in a later frame, never inside the call.
class PlayFabClient {
public:
    using OnLogin = std::function<void(const LoginResult&)>;
    using OnFunction = std::function<void(const ExecuteFunctionResult&)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const PlayFabError&)>;

    static void LoginWithDevice(const std::string& deviceId, OnLogin onSuccess, OnError onError);
    // Links another device id to the signed-in account; `force` takes it from the account that holds it.
    static void LinkDeviceId(const std::string& deviceId, bool force, OnDone onSuccess, OnError onError);
    // The platform sign-ins below sign in only an account the platform's identity ("facebook", "apple",
    // "google") is linked to.
    // Sign in with Apple: the backend verifies the identity token and keys the identity ("apple") by the token's
    // subject; a token it cannot read is refused.
    static void LoginWithApple(const std::string& identityToken, OnLogin onSuccess, OnError onError);
    static void LinkApple(const std::string& identityToken, bool force, OnDone onSuccess, OnError onError);
    // Facebook: the backend checks the access token with Facebook and keys the identity ("facebook") by the
    // token's user; a token Facebook does not know is refused.
    static void LoginWithFacebook(const std::string& accessToken, OnLogin onSuccess, OnError onError);
    static void LinkFacebookAccount(const std::string& accessToken, bool force, OnDone onSuccess, OnError onError);
    // Play Games: the backend redeems the one-time server auth code for the player's Google id and keys the
    // identity ("google") by it; a code it cannot redeem, or one redeemed before, is refused.
    static void LoginWithGoogleAccount(const std::string& serverAuthCode, OnLogin onSuccess, OnError onError);
    static void LinkGoogleAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess, OnError onError);
    // The Play Games Services form of the Google link, for codes of the newer Play Games sign-in.
    static void LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode, bool force, OnDone onSuccess,
                                                   OnError onError);
    // Takes the service's identity off the signed-in account (error 1014 when none is linked).
    static void UnlinkIdentity(const std::string& service, OnDone onSuccess, OnError onError);
    // The signed-in player's display name or avatar URL, kept by the backend and answered by the next sign-ins.
    static void UpdateProfile(ProfileField field, const std::string& value, OnDone onSuccess, OnError onError);
    // The signed-in account's info.
    static void GetAccountInfo(std::function<void(const UserAccountInfo&)> onSuccess, OnError onError);
    static bool IsClientLoggedIn();
    static const std::string& SessionTicket();
    static const std::string& PlayFabId();
    // Forgets the sign-in: later requests that need one are refused.
    static void ForgetAllCredentials();

    static void ExecuteFunction(const ExecuteFunctionRequest& request, OnFunction onSuccess, OnError onError);
    static void WritePlayerEvent(const WriteClientPlayerEventRequest& request, OnDone onSuccess, OnError onError);
    // The signed-in player's item instances and currency balances.
    static void GetUserInventory(std::function<void(const UserInventoryResult&)> onSuccess, OnError onError);
    // Buys one catalogue item with a virtual currency at the price the player saw.
    static void PurchaseItem(const PurchaseItemRequest& request, std::function<void(const PurchaseItemResult&)> onSuccess,
                             OnError onError);
    // The title-data values of the keys the backend holds, by key.
    static void GetTitleData(const std::vector<std::string>& keys,
                             std::function<void(const std::map<std::string, std::string>&)> onSuccess, OnError onError);
    // The catalogue's items as JSON text.
    static void GetCatalogItems(std::function<void(const std::string&)> onSuccess, OnError onError);
    // The segments the backend puts the signed-in player in.
    static void GetPlayerSegments(std::function<void(const GetPlayerSegmentsResult&)> onSuccess, OnError onError);

    // Sends every later request to the REST form at `baseUrl` ("https://HOST" or "http://127.0.0.1:PORT"); an
    // empty URL puts back the embedded backend in process. Requests already sent are answered where they went.
    static void UseServer(const std::string& baseUrl, HttpTimeouts timeouts = {});
    // The server the client speaks to, empty while the backend runs in process.
    static const std::string& ServerUrl();
    // The title the sign-in names.
    static void SetTitleId(const std::string& titleId);
    static const std::string& TitleId();

    // A developer's direct call of a cloud function on a function host ("HOST:PORT"): the status and body as
    // they came, or the error of a transfer that got no answer. The request's title id and ticket default to
    // the client's; without a title id the call is refused unsent.
    static void ExecuteDirectFunction(const std::string& host, const rest::DirectFunctionRequest& request,
                                      std::function<void(long status, const std::string& body)> onAnswer,
                                      OnError onError);

    // Whether the device has a network connection to the backend.
    static bool IsNetworkReachable();

    // The store behind the client, opened on first use.
    static LocalBackend& Backend();
    // Every request the relay received, in order, as sent.
    static const std::vector<ExecuteFunctionRequest>& SentFunctions();
};

}  // namespace sdk::playfab
