/*
 * Routes each player-facing call to one of two backends: a REST server when one is set, otherwise
 * a store opened in process. A signed-in call usually checks for a ticket, then tries the server,
 * then falls back to the store, and scripted test outcomes are taken before either. The store does
 * its work inside the call and only the answer is posted to the main thread, while a server's JSON
 * passes through a reader before it reaches the caller. Everything rests on one shared state
 * holding the login, so a login has to be answered before calls that need its ticket.
 */
#include "Platform/Backend/PlayFabClient.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Backend/RestClient.h"
#include "Platform/Backend/ServerCalls.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"

namespace sdk::playfab {

namespace {

struct ClientState {
    // Null until Backend() first needs it, and again after UseContent.
    std::unique_ptr<LocalBackend> backend;
    // An empty SessionTicket in here is what "not signed in" means to the whole client.
    LoginResult login;
    ScriptedOutcomes<BackendFault> functions;
    ScriptedOutcomes<PlayFabError> logins;
    // The inner optional tells a scripted error from a scripted success; an outcome that holds no
    // error makes GetPlayerSegments answer with an empty result.
    ScriptedOutcomes<std::optional<PlayFabError>> segments;
    std::vector<ExecuteFunctionRequest> sent;
    // Reported by IsNetworkReachable only; the requests here go out whatever it says.
    bool offline = false;
    // Null selects the in-process store, so this pointer is the switch between the two backends.
    std::unique_ptr<RestClient> server;
    // Separate from `server`, so direct calls work the same whether or not UseServer has named
    // one.
    std::unique_ptr<RestClient> directCalls;
    std::string titleId = "ringword";
    std::filesystem::path content = RINGWORD_CONTENT_DIR;
};

ClientState& State() { return engine::StaticState::Fresh<ClientState>(); }

// Null while the backend runs in process. The state keeps ownership and UseServer replaces the
// object, so fetch the pointer for each request instead of keeping it.
RestClient* Server() { return State().server.get(); }

RestClient::Headers SignedIn(const char* header, const std::string& ticket) { return {{header, ticket}}; }

// Hands `data` read by `read` to `onSuccess`, or an unreadable-answer error when it does not read.
template <class Read, class OnSuccess>
RestClient::OnData Reading(Read read, OnSuccess onSuccess, PlayFabClient::OnError onError) {
    // `read` has to return something that tests false when the data does not fit, such as an empty
    // optional. Both callbacks are moved into the closure because the answer comes after the
    // caller has returned, and either may be null.
    return [read, onSuccess = std::move(onSuccess), onError = std::move(onError)](const nlohmann::json& data) {
        if (auto value = read(data)) {
            if (onSuccess) {
                onSuccess(*value);
            }
        } else if (onError) {
            // The status is 200 because the transfer itself succeeded and only the content was
            // unusable.
            onError(rest::UnreadableAnswer(200, "The backend's answer lacks what the call asks for"));
        }
    };
}

// Runs `answer` in the first frame after `deadline` seconds of real time.
void AnswerAt(float deadline, std::function<void()> answer) {
    // Waits without blocking: each run that comes too early posts the same work again. With a
    // deadline of 12.5, a run at 12.4 reposts and a run at 12.5 answers. A deadline equal to the
    // present time is met by the first run. The lambda is mutable so that `answer` can be moved on
    // to the next post instead of copied.
    engine::MainThread::Post([deadline, answer = std::move(answer)]() mutable {
        if (engine::Time::realtimeSinceStartup() < deadline) {
            AnswerAt(deadline, std::move(answer));
            return;
        }
        answer();
    });
}

// Made by the client itself, so a call without a sign-in is refused without asking a server or
// opening the store.
PlayFabError NotSignedIn() {
    PlayFabError error;
    error.Error = "NotAuthenticated";
    error.ErrorMessage = "The client is not signed in";
    error.ErrorCode = 1074;
    error.HttpCode = 401;
    return error;
}

// Answers a request that either succeeds with nothing to tell or fails with `error`, in a later frame.
void PostDoneOrError(std::optional<PlayFabError> error, PlayFabClient::OnDone onSuccess, PlayFabClient::OnError onError) {
    // Exactly one side is considered: an error with a null `onError` is dropped and never turns
    // into a success. Callers that already know they are refusing can therefore pass a null
    // `onSuccess`.
    engine::MainThread::Post([error = std::move(error), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (error) {
            if (onError) {
                onError(*error);
            }
        } else if (onSuccess) {
            onSuccess();
        }
    });
}

}  // namespace

// Returns false, with nothing sent and no callback used, when no server is set; the caller then
// has to answer from the store. True means the request was handed to the server's client and the
// caller must not answer as well.
bool CallServerLogin(const char* path, nlohmann::json body, PlayFabClient::OnLogin onSuccess,
                     PlayFabClient::OnError onError) {
    RestClient* server = Server();
    if (!server) {
        return false;
    }
    // The login is stored before `onSuccess` runs, so that callback can start signed-in requests
    // at once.
    auto signIn = [onSuccess = std::move(onSuccess)](const LoginResult& result) {
        State().login = result;
        if (onSuccess) {
            onSuccess(result);
        }
    };
    // `onError` is copied into the reader and passed again to the call, since an unreadable answer
    // and a failed request are reported by different paths.
    server->Call(path, std::move(body), {},
                 Reading(rest::ReadLoginData, PlayFabClient::OnLogin(std::move(signIn)), onError), onError);
    return true;
}

// Has the same true or false contract as CallServerLogin. It sends whatever ticket the client
// holds, even none, so the check for a sign-in belongs to the caller. The answer's data is
// ignored, as success carries nothing to tell.
bool CallServerSignedIn(const char* path, nlohmann::json body, PlayFabClient::OnDone onSuccess,
                        PlayFabClient::OnError onError) {
    RestClient* server = Server();
    if (!server) {
        return false;
    }
    server->Call(path, std::move(body), SignedIn("X-Authorization", PlayFabClient::SessionTicket()),
                 [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
                     if (onSuccess) {
                         onSuccess();
                     }
                 },
                 std::move(onError));
    return true;
}

// Opens the store lazily. If construction throws, the pointer stays null and the next call tries
// again, so every caller may meet that exception. The reference is good only until UseContent
// drops the store.
LocalBackend& PlayFabClient::Backend() {
    auto& backend = State().backend;
    if (!backend) {
        backend = std::make_unique<LocalBackend>(
            std::filesystem::path(engine::Application::persistentDataPath()) / "backend" / "ringword.sqlite",
            State().content);
    }
    return *backend;
}

void PlayFabClient::LoginWithDevice(const std::string& deviceId, OnLogin onSuccess, OnError onError) {
    // A scripted refusal comes before the choice of backend, so it works with a server as well and
    // neither backend sees the attempt.
    if (auto refused = State().logins.Take()) {
        engine::MainThread::Post([error = std::move(*refused), onError = std::move(onError)] {
            if (onError) {
                onError(error);
            }
        });
        return;
    }
    // The callbacks are passed as copies because a false return leads on to the store path below,
    // which still needs them.
    if (CallServerLogin("/Client/LoginWithAndroidDeviceID", rest::LoginBody(State().titleId, deviceId), onSuccess,
                        onError)) {
        return;
    }
    try {
        // The store signs in now, but the client's login changes only in the posted answer. Until
        // then IsClientLoggedIn and SessionTicket still give the previous state.
        LoginResult result = Backend().LoginWithDevice(deviceId);
        engine::MainThread::Post([result = std::move(result), onSuccess = std::move(onSuccess)] {
            State().login = result;
            if (onSuccess) {
                onSuccess(result);
            }
        });
    } catch (const std::exception& failure) {
        // The exception may come from opening the store, which leaves `backend` null. Going
        // through Backend() here would try to open it again and could throw out of the handler, so
        // the pointer is tested and the static form answers when there is no store.
        PlayFabError error = State().backend ? State().backend->AnswerOfFailure(failure)
                                             : LocalBackend::AnswerOfFailure(failure, nullptr);
        engine::MainThread::Post([error = std::move(error), onError = std::move(onError)] {
            if (onError) {
                onError(error);
            }
        });
    }
}

// The sign-in check comes first so that neither backend is asked with an empty ticket.
void PlayFabClient::LinkDeviceId(const std::string& deviceId, bool force, OnDone onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        PostDoneOrError(NotSignedIn(), nullptr, std::move(onError));
        return;
    }
    if (CallServerSignedIn("/Client/LinkAndroidDeviceID", rest::CredentialLinkBody(rest::kAndroidDeviceId, deviceId, force),
                           onSuccess, onError)) {
        return;
    }
    // The link is attempted during this call; only its outcome waits for the post.
    PostDoneOrError(Backend().LinkDevice(SessionTicket(), deviceId, force), std::move(onSuccess), std::move(onError));
}

// Goes to the store even if a server is set, so the caller has to have ruled the server out. A
// refused login leaves the earlier one in place, since the state is written only when the answer
// holds a LoginResult.
void LoginInProcess(const std::string& service, const std::string& userId, PlayFabClient::OnLogin onSuccess,
                    PlayFabClient::OnError onError) {
    auto answer = PlayFabClient::Backend().LoginWithIdentity(service, userId);
    engine::MainThread::Post([answer = std::move(answer), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (const auto* login = std::get_if<LoginResult>(&answer)) {
            State().login = *login;
            if (onSuccess) {
                onSuccess(*login);
            }
        } else if (onError) {
            onError(std::get<PlayFabError>(answer));
        }
    });
}

// Like LoginInProcess, this never looks for a server. Without a sign-in the conditional skips
// Backend(), so the store is not opened merely to refuse.
void LinkInProcess(const std::string& service, const std::string& userId, bool force, PlayFabClient::OnDone onSuccess,
                   PlayFabClient::OnError onError) {
    std::optional<PlayFabError> error = PlayFabClient::IsClientLoggedIn()
                                            ? PlayFabClient::Backend().LinkIdentity(PlayFabClient::SessionTicket(), service,
                                                                                    userId, force)
                                            : std::optional<PlayFabError>(NotSignedIn());
    PostDoneOrError(std::move(error), std::move(onSuccess), std::move(onError));
}

void PlayFabClient::UnlinkIdentity(const std::string& service, OnDone onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        PostDoneOrError(NotSignedIn(), nullptr, std::move(onError));
        return;
    }
    if (Server()) {
        // A service without an unlink path cannot be asked about on the server, so it gets the
        // same kind of answer as an identity that is not linked.
        const char* path = rest::UnlinkPath(service);
        if (!path) {
            PostDoneOrError(rest::NotLinked(), nullptr, std::move(onError));
            return;
        }
        // The result needs no check, because Server() was found non-null just above.
        CallServerSignedIn(path, nlohmann::json::object(), std::move(onSuccess), std::move(onError));
        return;
    }
    PostDoneOrError(Backend().UnlinkIdentity(SessionTicket(), service), std::move(onSuccess), std::move(onError));
}

void PlayFabClient::UpdateProfile(ProfileField field, const std::string& value, OnDone onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        PostDoneOrError(NotSignedIn(), nullptr, std::move(onError));
        return;
    }
    // Copies again, not moves: the store path needs both callbacks if no server takes the request.
    if (CallServerSignedIn(rest::ProfilePath(field), rest::ProfileBody(field, value), onSuccess, onError)) {
        return;
    }
    PostDoneOrError(Backend().UpdateProfile(SessionTicket(), field, value), std::move(onSuccess), std::move(onError));
}

void PlayFabClient::GetAccountInfo(std::function<void(const UserAccountInfo&)> onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        PostDoneOrError(NotSignedIn(), nullptr, std::move(onError));
        return;
    }
    if (RestClient* server = Server()) {
        server->Call("/Client/GetAccountInfo", nlohmann::json::object(), SignedIn("X-Authorization", SessionTicket()),
                     Reading(rest::ReadAccountInfoData, std::move(onSuccess), onError), onError);
        return;
    }
    // The variant is filled now, so the account info shows the store as it was at the request,
    // even if a later call changes it before the answer is delivered.
    auto answer = Backend().GetAccountInfo(SessionTicket());
    engine::MainThread::Post([answer = std::move(answer), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (const auto* account = std::get_if<UserAccountInfo>(&answer)) {
            if (onSuccess) {
                onSuccess(*account);
            }
        } else if (onError) {
            onError(std::get<PlayFabError>(answer));
        }
    });
}

// Looks only at the ticket held here; whether the backend still accepts it shows when a request is
// made.
bool PlayFabClient::IsClientLoggedIn() { return !State().login.SessionTicket.empty(); }

// Refers to the live login, so its text changes with the next sign-in or ForgetAllCredentials.
// Copy it to keep a ticket.
const std::string& PlayFabClient::SessionTicket() { return State().login.SessionTicket; }

const std::string& PlayFabClient::PlayFabId() { return State().login.PlayFabId; }

// Clears the client's memory only; neither backend is told. A login still under way fills it again
// when its answer arrives.
void PlayFabClient::ForgetAllCredentials() { State().login = {}; }

void PlayFabClient::ExecuteFunction(const ExecuteFunctionRequest& request, OnFunction onSuccess, OnError onError) {
    // Recorded before anything can fail or be routed, so the list also holds requests that end in
    // an error.
    State().sent.push_back(request);
    // Taken once per request on either path, which keeps scripted faults in step with the order of
    // calls.
    const std::optional<BackendFault> fault = State().functions.Take();
    if (RestClient* server = Server()) {
        // The ticket is the request's own, not the client's, and no sign-in check is made here, so
        // a request can carry a ticket that differs from the current login.
        RestClient::Headers headers = SignedIn("X-EntityToken", request.SessionTicket);
        if (fault) {
            headers.emplace_back(rest::kFaultHeader, rest::FaultHeaderValue(*fault));
        }
        server->Call("/CloudScript/ExecuteFunction", rest::ExecuteFunctionBody(request, PlayFabId()), std::move(headers),
                     Reading(rest::ReadExecuteFunctionData, std::move(onSuccess), onError), onError);
        return;
    }
    LocalBackend::Answer answer = Backend().ExecuteFunction(request, fault);
    // Only a Slow fault delays the answer, and the function has already run by then. With
    // `seconds` at 2.5 and the clock at 10, the store acts at 10 and the callback waits for 12.5.
    // Other faults are left to the store and answered without added delay.
    const float delay = fault && fault->kind == BackendFault::Kind::Slow ? fault->seconds : 0.0f;
    AnswerAt(engine::Time::realtimeSinceStartup() + delay,
             [answer = std::move(answer), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
                 if (const auto* result = std::get_if<ExecuteFunctionResult>(&answer)) {
                     if (onSuccess) {
                         onSuccess(*result);
                     }
                 } else if (onError) {
                     onError(std::get<PlayFabError>(answer));
                 }
             });
}

void PlayFabClient::WritePlayerEvent(const WriteClientPlayerEventRequest& request, OnDone onSuccess, OnError onError) {
    // A client that is not signed in falls through even with a server set, and is refused below
    // without opening the store.
    if (RestClient* server = Server(); server && IsClientLoggedIn()) {
        server->Call("/Client/WritePlayerEvent", rest::WritePlayerEventBody(request),
                     SignedIn("X-Authorization", request.SessionTicket),
                     [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
                         if (onSuccess) {
                             onSuccess();
                         }
                     },
                     std::move(onError));
        return;
    }
    std::optional<PlayFabError> error =
        IsClientLoggedIn() ? Backend().WritePlayerEvent(request) : std::optional<PlayFabError>(NotSignedIn());
    PostDoneOrError(std::move(error), std::move(onSuccess), std::move(onError));
}

// Posts what `makeAnswer` makes while signed in (it runs at once, so the answer holds the backend's state of
// the request's moment), else the refusal for a client that is not signed in.
template <class MakeAnswer>
void AnswerSignedIn(PlayFabClient::OnError onError, MakeAnswer makeAnswer) {
    if (!PlayFabClient::IsClientLoggedIn()) {
        engine::MainThread::Post([onError = std::move(onError)] {
            if (onError) {
                onError(NotSignedIn());
            }
        });
        return;
    }
    // `makeAnswer` runs here and returns the closure to post, so it is called only for a signed-in
    // client.
    engine::MainThread::Post(makeAnswer());
}

void PlayFabClient::GetTitleData(const std::vector<std::string>& keys,
                                 std::function<void(const std::map<std::string, std::string>&)> onSuccess,
                                 OnError onError) {
    if (RestClient* server = Server(); server && IsClientLoggedIn()) {
        server->Call("/Client/GetTitleData", rest::TitleDataBody(keys), SignedIn("X-Authorization", SessionTicket()),
                     Reading(rest::ReadTitleData, std::move(onSuccess), onError), onError);
        return;
    }
    // Capturing by reference works because the outer lambda runs before AnswerSignedIn returns.
    // The closure it returns outlives this call and so must own its values and callback.
    AnswerSignedIn(std::move(onError), [&] {
        return [values = Backend().GetTitleData(keys), onSuccess = std::move(onSuccess)] {
            if (onSuccess) {
                onSuccess(values);
            }
        };
    });
}

void PlayFabClient::GetCatalogItems(std::function<void(const std::string&)> onSuccess, OnError onError) {
    if (RestClient* server = Server(); server && IsClientLoggedIn()) {
        server->Call("/Client/GetCatalogItems", nlohmann::json::object(), SignedIn("X-Authorization", SessionTicket()),
                     Reading(rest::ReadCatalogData, std::move(onSuccess), onError), onError);
        return;
    }
    AnswerSignedIn(std::move(onError), [&] {
        return [items = Backend().GetCatalogItems(), onSuccess = std::move(onSuccess)] {
            if (onSuccess) {
                onSuccess(items);
            }
        };
    });
}

// The answer the store gives the signed-in player's ticket, posted for a later frame.
template <class Result>
void PostStoreAnswer(std::variant<Result, PlayFabError> answer, std::function<void(const Result&)> onSuccess,
                     PlayFabClient::OnError onError) {
    // Also carries refusals made by the client, as a PlayFabError converts to the variant.
    engine::MainThread::Post([answer = std::move(answer), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (const auto* result = std::get_if<Result>(&answer)) {
            if (onSuccess) {
                onSuccess(*result);
            }
        } else if (onError) {
            onError(std::get<PlayFabError>(answer));
        }
    });
}

void PlayFabClient::GetUserInventory(std::function<void(const UserInventoryResult&)> onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        // The result type is spelled out because it cannot be deduced from a bare PlayFabError.
        PostStoreAnswer<UserInventoryResult>(NotSignedIn(), std::move(onSuccess), std::move(onError));
    } else if (RestClient* server = Server()) {
        server->Call("/Client/GetUserInventory", nlohmann::json::object(), SignedIn("X-Authorization", SessionTicket()),
                     Reading(rest::ReadUserInventoryData, std::move(onSuccess), onError), onError);
    } else {
        PostStoreAnswer(Backend().GetUserInventory(SessionTicket()), std::move(onSuccess), std::move(onError));
    }
}

void PlayFabClient::PurchaseItem(const PurchaseItemRequest& request,
                                 std::function<void(const PurchaseItemResult&)> onSuccess, OnError onError) {
    if (!IsClientLoggedIn()) {
        PostStoreAnswer<PurchaseItemResult>(NotSignedIn(), std::move(onSuccess), std::move(onError));
    } else if (RestClient* server = Server()) {
        server->Call("/Client/PurchaseItem", rest::PurchaseItemBody(request), SignedIn("X-Authorization", SessionTicket()),
                     Reading(rest::ReadPurchaseItemData, std::move(onSuccess), onError), onError);
    } else {
        // The store handles the purchase before this call returns, so a null or late `onSuccess`
        // does not hold it back.
        PostStoreAnswer(Backend().PurchaseItem(SessionTicket(), request), std::move(onSuccess), std::move(onError));
    }
}

// The list itself, not a copy: it grows with each ExecuteFunction, which can invalidate references
// to its elements.
const std::vector<ExecuteFunctionRequest>& PlayFabClient::SentFunctions() { return State().sent; }

// Changes the route only. The login and its ticket are kept, although they came from the backend
// used before.
void PlayFabClient::UseServer(const std::string& baseUrl, HttpTimeouts timeouts) {
    State().server = baseUrl.empty() ? nullptr : std::make_unique<RestClient>(baseUrl, timeouts);
}

const std::string& PlayFabClient::ServerUrl() {
    // Static, so that the returned reference still has an object behind it when no server is set.
    static const std::string kInProcess;
    return Server() ? Server()->BaseUrl() : kInProcess;
}

void PlayFabClient::SetTitleId(const std::string& titleId) { State().titleId = titleId; }

const std::string& PlayFabClient::TitleId() { return State().titleId; }

void PlayFabClient::ExecuteDirectFunction(const std::string& host, const rest::DirectFunctionRequest& request,
                                          std::function<void(long status, const std::string& body)> onAnswer,
                                          OnError onError) {
    // A copy, so that defaults can be filled in without touching the caller's request.
    rest::DirectFunctionRequest sent = request;
    if (sent.TitleId.empty()) {
        sent.TitleId = TitleId();
    }
    // Reached with no title only if both the request and the client lack one. The refusal is
    // posted like other answers, and nothing is sent.
    if (sent.TitleId.empty()) {
        engine::MainThread::Post([onError = std::move(onError)] {
            if (onError) {
                onError(PlayFabError("InvalidParams", "You must set PlayFabSettings.TitleId before making API Calls.",
                                     1000, 400));
            }
        });
        return;
    }
    // Without a sign-in the ticket stays empty and the call still goes out; only the title id is
    // required.
    if (sent.SessionTicket.empty()) {
        sent.SessionTicket = SessionTicket();
    }
    auto& direct = State().directCalls;
    // Built once and reused. It has no base URL because each call brings a full one made from
    // `host`.
    if (!direct) {
        direct = std::make_unique<RestClient>(std::string());
    }
    RestClient::Headers headers = SignedIn("X-Authorization", sent.SessionTicket);
    // The header is left out entirely when the request has no call id.
    if (!sent.CallId.empty()) {
        headers.emplace_back(rest::kCallIdHeader, sent.CallId);
    }
    direct->PostRaw(rest::DirectFunctionUrl(host, sent.FunctionName), rest::DirectFunctionBody(sent), std::move(headers),
                    std::move(onAnswer), std::move(onError));
}

void PlayFabClient::GetPlayerSegments(std::function<void(const GetPlayerSegmentsResult&)> onSuccess, OnError onError) {
    if (auto scripted = State().segments.Take()) {
        // `scripted` being present means the script decides; its inner optional then picks the
        // outcome. An inner error goes to `onError`, and an empty inner value gives success with
        // no segments. This holds without a sign-in too, as the check comes later.
        engine::MainThread::Post([error = std::move(*scripted), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
            if (error && onError) {
                // The second branch tests `!error` itself, since a plain else would report success
                // for an error that has no `onError`.
                onError(*error);
            } else if (!error && onSuccess) {
                onSuccess(GetPlayerSegmentsResult{});
            }
        });
        return;
    }
    if (RestClient* server = Server(); server && IsClientLoggedIn()) {
        // Gives Reading an optional to test and unwrap, which it needs from each reader.
        auto read = [](const nlohmann::json& data) { return std::optional(rest::ReadPlayerSegmentsData(data)); };
        server->Call("/Client/GetPlayerSegments", nlohmann::json::object(), SignedIn("X-Authorization", SessionTicket()),
                     Reading(read, std::move(onSuccess), onError), onError);
        return;
    }
    if (!IsClientLoggedIn()) {
        PostStoreAnswer<GetPlayerSegmentsResult>(NotSignedIn(), std::move(onSuccess), std::move(onError));
        return;
    }
    PostStoreAnswer(Backend().GetPlayerSegments(SessionTicket()), std::move(onSuccess), std::move(onError));
}

bool PlayFabClient::IsNetworkReachable() { return !State().offline; }

// A reference to the live script that ExecuteFunction takes from, so what a test adds applies to
// the requests that follow.
ScriptedOutcomes<BackendFault>& PlayFabClientTesting::Functions() { return State().functions; }

ScriptedOutcomes<PlayFabError>& PlayFabClientTesting::Logins() { return State().logins; }

ScriptedOutcomes<std::optional<PlayFabError>>& PlayFabClientTesting::PlayerSegments() { return State().segments; }

void PlayFabClientTesting::UseContent(std::filesystem::path folder) {
    State().content = std::move(folder);
    // The content folder is read only when the store is constructed, so the open one is dropped
    // and the next Backend() call builds another. The database path stays the same, and so does
    // the client's login.
    State().backend.reset();
}

void PlayFabClientTesting::SetNetworkReachable(bool reachable) { State().offline = !reachable; }

}  // namespace sdk::playfab
