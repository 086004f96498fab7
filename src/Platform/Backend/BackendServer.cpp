/*
 * Serves the backend's calls over HTTP. A posted request is matched to a handler by its path; the
 * handler checks what the call needs (content type, body, ticket), runs the call on the one
 * LocalBackend as a job of the store queue, and turns the result or the error into a JSON answer.
 * The routes are complete once the constructor returns. After that either Start serves on a thread
 * of its own or Listen serves on the caller's, until Stop or StopSoon ends it.
 */
#include "Platform/Backend/BackendServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Backend/RestForm.h"
#include "Platform/Backend/SignInPlatforms.h"
#include "Platform/Backend/StoreQueue.h"
#include "Platform/Json/BoundedParse.h"

namespace sdk::playfab {

namespace {

constexpr std::string_view kDirectPrefix = "/api/";

// An error whose HttpCode is no HTTP status, such as the default-like 0, goes out as 500; the
// envelope is still written from the error as it came.
http::Answer ErrorAnswer(const PlayFabError& error) {
    return {error.HttpCode >= 100 && error.HttpCode <= 599 ? error.HttpCode : 500, rest::ErrorEnvelope(error)};
}

http::Answer DataAnswer(const nlohmann::json& data) { return {200, rest::DataEnvelope(data)}; }

// The store's answer: its result as `write` writes it, or its error.
template <class Result, class Write>
http::Answer ResultAnswer(const std::variant<Result, PlayFabError>& answer, Write write) {
    if (const auto* result = std::get_if<Result>(&answer)) {
        return DataAnswer(write(*result));
    }
    return ErrorAnswer(std::get<PlayFabError>(answer));
}

// The answer of a call whose success carries no data.
http::Answer DoneAnswer(const std::optional<PlayFabError>& refused) {
    return refused ? ErrorAnswer(*refused) : DataAnswer(nlohmann::json::object());
}

PlayFabError InvalidBody() { return PlayFabError("InvalidParams", "The request body is not a JSON object", 1000, 400); }
PlayFabError NotAuthenticated() {
    return PlayFabError("NotAuthenticated", "The request carries no session ticket", 1074, 401);
}
PlayFabError InvalidTicket() {
    return PlayFabError("InvalidSessionTicket", "The session ticket is not valid", 1100, 401);
}

// The answers of framing the server refuses: a full server and a request too slow to arrive are worth trying
// again (1123), anything else is the request's own fault.
http::Answer FramingRefusal(int status, const std::string& reason) {
    const bool tryAgain = status == 503 || status == 408;
    // The HTTP status is passed on unchanged beside the backend's own code: 408 becomes error 1123
    // with HTTP 408, while 413 becomes error 1071 with HTTP 413.
    return ErrorAnswer(PlayFabError(tryAgain ? "ServiceUnavailable" : "InvalidRequest", "The request was refused: " + reason,
                                    tryAgain ? 1123 : 1071, status));
}

// A body is JSON only by its declared type (parameters such as the charset aside).
bool DeclaresJson(const http::Request& request) {
    std::string type = request.Header("Content-Type");
    // Without a semicolon, find gives npos and the whole text stays. "Application/JSON;
    // charset=utf-8" is cut to "Application/JSON" here and matches once lowered.
    type = type.substr(0, type.find(';'));
    type.erase(std::remove_if(type.begin(), type.end(), [](char c) { return c == ' ' || c == '\t'; }), type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](char c) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return type == "application/json";
}

// Returns nothing when the type is right, so handlers can leave early with the answer it holds. It
// is asked before the body is parsed.
std::optional<http::Answer> RefusalOfType(const http::Request& request) {
    if (DeclaresJson(request)) {
        return std::nullopt;
    }
    return ErrorAnswer(PlayFabError("InvalidContentType", "The request's body must be of type application/json", 1000, 415));
}

// Only a JSON object counts as a body. An array or a bare value gives nothing, just as text that
// yields no object does, so handlers can look up keys without checking the kind again.
std::optional<nlohmann::json> ReadBody(const http::Request& request) {
    nlohmann::json body = serial::ParseBounded(request.body);
    return body.is_object() ? std::optional<nlohmann::json>(std::move(body)) : std::nullopt;
}

// The refusal of a call without a ticket or without a body that reads, else nothing.
std::optional<PlayFabError> RefusalOf(const std::string& ticket, bool readable) {
    // The ticket comes first: a call that lacks both a ticket and a readable body is answered with
    // 1074, not 1000.
    if (ticket.empty()) {
        return NotAuthenticated();
    }
    if (!readable) {
        return InvalidBody();
    }
    return std::nullopt;
}

// The refusal of a call that needs a ticket the store knows and a body that reads, else nothing.
std::optional<PlayFabError> RefusalOfSignedIn(LocalBackend& backend, const std::string& ticket, bool readable) {
    // Three steps in a fixed order: no ticket (1074), a ticket the store does not know (1100),
    // then an unreadable body (1000). It asks the backend, so it has to be called from within a
    // store job. Handlers that use it parse the body beforehand and pass on merely whether that
    // worked, which keeps this order.
    if (ticket.empty()) {
        return NotAuthenticated();
    }
    if (!backend.PlayerIdOfTicket(ticket)) {
        return InvalidTicket();
    }
    return RefusalOf(ticket, readable);
}

const std::string& TicketOf(const http::Request& request) { return request.Header("X-Authorization"); }

// Letters, digits and underscores, at least one. A further slash or a dot fails, so "/api/a/b"
// ends as an unknown call.
bool IsFunctionName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

void LogToStandardError(const std::string& id, const std::string& what) {
    std::fprintf(stderr, "ringword-backend: internal error %s: %s\n", id.c_str(), what.c_str());
    std::fflush(stderr);
}

}  // namespace

// The backend is built from options_, not from the parameter, which has been moved from by then;
// options_ therefore has to be declared before backend_ in the class.
BackendServer::BackendServer(Options options)
    : options_(std::move(options)),
      backend_(std::make_unique<LocalBackend>(options_.store, options_.content, options_.limits)) {
    // Has to be settled before the next lines hand the log to the backend and to the HTTP server.
    if (!options_.log) {
        options_.log = LogToStandardError;
    }
    backend_->SetFailureLog(options_.log);
    // The queue works on the backend by reference, so the backend has to exist first and outlive
    // it. ErrorAnswer lets the queue phrase errors of its own like those of the handlers.
    store_ = std::make_unique<StoreQueue>(*backend_, ErrorAnswer);
    // Replaces whatever refusal the caller's options carried, so that requests refused before they
    // reach a handler get the same error envelope.
    options_.http.refusal = FramingRefusal;
    // The handler captures this, so the server object must stay at its address while requests are
    // served.
    http_ = std::make_unique<http::Server>(
        options_.http, [this](const http::Request& request) { return Answer(request); }, options_.log);
    Route();
}

// Joins the listener thread before the members go; destroying a std::thread that is still joinable
// would end the program.
BackendServer::~BackendServer() { Stop(); }

LocalBackend& BackendServer::Backend() { return *backend_; }

// Binds on the caller's thread, so that a port that cannot be had is reported at once as -1 and
// the bound port is known on return. The thread then does nothing but serve.
int BackendServer::Start(int port) {
    const int bound = http_->Bind(port);
    if (bound < 0) {
        return -1;
    }
    listener_ = std::thread([this] { http_->Serve(); });
    return bound;
}

// Blocks in Serve until the server is stopped. The callback runs between binding and serving, so
// it learns the port but must return before requests are handled here.
bool BackendServer::Listen(int port, const std::function<void(int bound)>& listening) {
    const int bound = http_->Bind(port);
    if (bound < 0) {
        return false;
    }
    listening(bound);
    http_->Serve();
    return true;
}

// Waits for the thread that Start made, so it must not be called on that thread, which cannot join
// itself. After Listen there is no such thread and nothing to wait for; a repeated call skips the
// join as well.
void BackendServer::Stop() {
    http_->Stop();
    if (listener_.joinable()) {
        listener_.join();
    }
}

// Asks the server to stop without waiting for it. A thread made by Start still needs the join in
// Stop or in the destructor.
void BackendServer::StopSoon() { http_->Stop(); }

http::Answer BackendServer::Answer(const http::Request& request) {
    const auto route = routes_.find(request.path);
    // A routed path wins over a direct one. "/api/GetThing" is direct, as the rest after the
    // prefix is a function name, whereas "/api/" alone is not, since an empty name fails.
    const bool direct = route == routes_.end() && request.path.starts_with(kDirectPrefix) &&
                        IsFunctionName(std::string_view(request.path).substr(kDirectPrefix.size()));
    if (route == routes_.end() && !direct) {
        return ErrorAnswer(PlayFabError("APINotFound", "The backend has no such call", 1071, 404));
    }
    // Checked after the path: a GET of an unknown path is answered with 404, a GET of a known one
    // with 405.
    if (request.method != "POST") {
        return ErrorAnswer(PlayFabError("InvalidRequest", "The backend's calls are posted", 1071, 405));
    }
    // For a direct call the route is the end iterator and must not be dereferenced.
    return direct ? ExecuteDirect(request) : route->second(request);
}

void BackendServer::Route() {
    const auto route = [this](const char* path, Handler handler) {
        // Binds a member function to its path; a second entry for the same path would replace the
        // first.
        routes_[path] = [this, handler](const http::Request& request) { return (this->*handler)(request); };
    };
    route("/Client/LoginWithAndroidDeviceID", &BackendServer::Login);
    route("/CloudScript/ExecuteFunction", &BackendServer::ExecuteFunction);
    route("/Client/WritePlayerEvent", &BackendServer::WritePlayerEvent);
    route("/Client/GetUserInventory", &BackendServer::GetUserInventory);
    route("/Client/PurchaseItem", &BackendServer::PurchaseItem);
    route("/Client/GetTitleData", &BackendServer::GetTitleData);
    route("/Client/GetCatalogItems", &BackendServer::GetCatalogItems);
    route("/Client/GetPlayerSegments", &BackendServer::GetPlayerSegments);
    route("/Client/LinkAndroidDeviceID", &BackendServer::LinkDevice);
    route("/Client/GetAccountInfo", &BackendServer::GetAccountInfo);
    // One handler serves both profile calls; the field is captured by value because the loop
    // variable is gone when a request comes.
    for (const ProfileField field : {ProfileField::DisplayName, ProfileField::AvatarUrl}) {
        routes_[rest::ProfilePath(field)] = [this, field](const http::Request& request) { return UpdateProfile(request, field); };
    }
    RoutePlatforms();
}

void BackendServer::RoutePlatforms() {
    for (const rest::SignInPlatform& platform : rest::SignInPlatforms()) {
        // The service is copied into the handlers, but the field stays a bare pointer, so the text
        // it points to has to outlive the routes.
        const std::string service = platform.service;
        const char* field = platform.field;
        routes_[platform.login] = [this, service, field](const http::Request& request) {
            return LoginWithCredential(request, service, field);
        };
        // A platform may have several link paths; all of them lead to the same handler.
        for (const char* path : platform.links) {
            routes_[path] = [this, service, field](const http::Request& request) {
                return LinkCredential(request, service, field);
            };
        }
        routes_[platform.unlink] = [this, service](const http::Request& request) { return Unlink(request, service); };
    }
}

// Needs no ticket, as signing in comes before having one. The body is checked before the store is
// involved, so a bad request costs no store job.
http::Answer BackendServer::Login(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto device = body ? body->find("AndroidDeviceId") : nlohmann::json::const_iterator();
    // The order matters: without a body the iterator is a default one that must not be compared,
    // and the type has to be known before the text is read. An empty device id is refused like a
    // missing one.
    if (!body || device == body->end() || !device->is_string() || device->get<std::string>().empty()) {
        return ErrorAnswer(InvalidBody());
    }
    return store_->Run([deviceId = device->get<std::string>()](LocalBackend& backend) {
        return DataAnswer(rest::LoginData(backend.LoginWithDevice(deviceId)));
    });
}

// Signs in with a platform's credential in two steps: the store resolves the credential to that
// platform's user, then signs in the player of that identity. Either step can refuse, and its
// error is the answer.
http::Answer BackendServer::LoginWithCredential(const http::Request& request, const std::string& service,
                                                const char* field) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto credential = body ? rest::ReadCredentialBody(*body, field) : std::nullopt;
    if (!credential) {
        return ErrorAnswer(InvalidBody());
    }
    // Capturing by reference works because Run returns the job's answer, so the locals are still
    // alive while the job runs. The other handlers rely on this too.
    return store_->Run([&](LocalBackend& backend) {
        const auto user = backend.UserOfCredential(service, credential->credential);
        if (const auto* refusal = std::get_if<PlayFabError>(&user)) {
            return ErrorAnswer(*refusal);
        }
        return ResultAnswer(backend.LoginWithIdentity(service, std::get<std::string>(user)), rest::LoginData);
    });
}

// Ties a platform's identity to the signed-in player. Unlike signing in, an unreadable body is not
// refused at once but inside the job, after the ticket, so a caller with a bad ticket hears about
// the ticket first.
http::Answer BackendServer::LinkCredential(const http::Request& request, const std::string& service,
                                           const char* field) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto credential = body ? rest::ReadCredentialBody(*body, field) : std::nullopt;
    return store_->Run([&](LocalBackend& backend) {
        // Guards the code below: past this check the credential is known to be present and may be
        // dereferenced.
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), credential.has_value())) {
            return ErrorAnswer(*refused);
        }
        const auto user = backend.UserOfCredential(service, credential->credential);
        if (const auto* refusal = std::get_if<PlayFabError>(&user)) {
            return ErrorAnswer(*refusal);
        }
        // The credential itself is not linked but the user it resolved to; force comes from the
        // request body and is left for the backend to judge.
        return DoneAnswer(backend.LinkIdentity(TicketOf(request), service, std::get<std::string>(user), credential->force));
    });
}

http::Answer BackendServer::Unlink(const http::Request& request, const std::string& service) {
    return store_->Run([&](LocalBackend& backend) {
        // Nothing in the body is needed, so neither its type nor its content is looked at, and
        // true stands for a readable one.
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), true)) {
            return ErrorAnswer(*refused);
        }
        return DoneAnswer(backend.UnlinkIdentity(TicketOf(request), service));
    });
}

http::Answer BackendServer::LinkDevice(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto device = body ? rest::ReadCredentialBody(*body, rest::kAndroidDeviceId) : std::nullopt;
    return store_->Run([&](LocalBackend& backend) {
        // An empty device id counts as an unreadable body and gets 1000. The && also keeps a
        // missing device from being dereferenced.
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), device && !device->credential.empty())) {
            return ErrorAnswer(*refused);
        }
        return DoneAnswer(backend.LinkDevice(TicketOf(request), device->credential, device->force));
    });
}

// The field chosen by the route decides how the body is read and what the backend updates. The
// value is dereferenced after the refusal check has shown that it is there.
http::Answer BackendServer::UpdateProfile(const http::Request& request, ProfileField field) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto value = body ? rest::ReadProfileBody(*body, field) : std::nullopt;
    return store_->Run([&](LocalBackend& backend) {
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), value.has_value())) {
            return ErrorAnswer(*refused);
        }
        return DoneAnswer(backend.UpdateProfile(TicketOf(request), field, *value));
    });
}

http::Answer BackendServer::GetAccountInfo(const http::Request& request) {
    return store_->Run([&](LocalBackend& backend) {
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), true)) {
            return ErrorAnswer(*refused);
        }
        return ResultAnswer(backend.GetAccountInfo(TicketOf(request)), rest::AccountInfoData);
    });
}

// Turns the outcome of a function into an answer. Named calls get the result in the data envelope,
// direct calls get the function's own result as the whole body; errors look the same for both.
http::Answer BackendServer::FunctionAnswer(const LocalBackend::Answer& answer, const std::optional<BackendFault>& fault,
                                          bool direct) {
    // The backend has already run the call when this is reached, so dropping the answer leaves its
    // effects in place, which is what the fault is meant to show.
    if (fault && fault->kind == BackendFault::Kind::CrashAfterApplying) {
        http::Answer dropped;
        dropped.drop = true;
        return dropped;
    }
    const auto* result = std::get_if<ExecuteFunctionResult>(&answer);
    if (!result) {
        return ErrorAnswer(std::get<PlayFabError>(answer));
    }
    return direct ? http::Answer{200, result->FunctionResult.dump()} : DataAnswer(rest::ExecuteFunctionData(*result));
}

http::Answer BackendServer::ExecuteFunction(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    // The entity token is preferred; the session ticket header is the fallback when it is empty.
    std::string ticket = request.Header("X-EntityToken");
    if (ticket.empty()) {
        ticket = TicketOf(request);
    }
    const auto body = ReadBody(request);
    const auto call = body ? rest::ReadExecuteFunctionBody(*body, ticket) : std::nullopt;
    // Checks that a ticket is present, not that the store knows it: the ticket travels in the
    // call, and ExecuteFunction gets to judge it.
    if (const auto refused = RefusalOf(ticket, call.has_value())) {
        return ErrorAnswer(*refused);
    }
    // The fault header counts only when the options allow faults; otherwise it is ignored and the
    // call runs normally.
    const std::optional<BackendFault> fault =
        options_.takeFaults ? rest::ReadFaultHeader(request.Header(rest::kFaultHeader)) : std::nullopt;
    // The fault goes in twice: the backend needs it while running the call, FunctionAnswer for
    // deciding whether to answer at all.
    const http::Answer answer = store_->Run(
        [&](LocalBackend& backend) { return FunctionAnswer(backend.ExecuteFunction(*call, fault), fault, false); });
    // A slow answer waits here, outside the store, so that it holds up no other player's call.
    if (fault && fault->kind == BackendFault::Kind::Slow) {
        std::this_thread::sleep_for(std::chrono::duration<float>(fault->seconds));
    }
    return answer;
}

// Runs the function named by the path itself. The request is put together here from path, headers
// and body, and faults are never read for it, whatever the options say.
http::Answer BackendServer::ExecuteDirect(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const std::string& ticket = TicketOf(request);
    const auto body = ReadBody(request);
    if (const auto refused = RefusalOf(ticket, body.has_value())) {
        return ErrorAnswer(*refused);
    }
    ExecuteFunctionRequest call;
    // Answer has already checked the prefix and the name, so "/api/GetThing" gives "GetThing".
    call.FunctionName = request.path.substr(kDirectPrefix.size());
    call.SessionTicket = ticket;
    call.CallId = request.Header(rest::kCallIdHeader);
    // Both body keys are optional: a missing argument, or an event flag that is not a boolean,
    // leaves the default of the request in place instead of refusing the call.
    if (const auto argument = body->find("FunctionArgument"); argument != body->end()) {
        call.FunctionParameter = *argument;
    }
    if (const auto event = body->find("GeneratePlayStreamEvent"); event != body->end() && event->is_boolean()) {
        call.GeneratePlayStreamEvent = event->get<bool>();
    }
    return store_->Run(
        [&](LocalBackend& backend) { return FunctionAnswer(backend.ExecuteFunction(call, std::nullopt), std::nullopt, true); });
}

http::Answer BackendServer::WritePlayerEvent(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const std::string& ticket = TicketOf(request);
    const auto body = ReadBody(request);
    const auto event = body ? rest::ReadWritePlayerEventBody(*body, ticket) : std::nullopt;
    // Refused before the store is involved, so whether the ticket is known is left to
    // WritePlayerEvent, whose error becomes the answer.
    if (const auto refused = RefusalOf(ticket, event.has_value())) {
        return ErrorAnswer(*refused);
    }
    return store_->Run([&](LocalBackend& backend) { return DoneAnswer(backend.WritePlayerEvent(*event)); });
}

http::Answer BackendServer::GetUserInventory(const http::Request& request) {
    return store_->Run([&](LocalBackend& backend) {
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), true)) {
            return ErrorAnswer(*refused);
        }
        return ResultAnswer(backend.GetUserInventory(TicketOf(request)), rest::UserInventoryData);
    });
}

http::Answer BackendServer::PurchaseItem(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    const auto purchase = body ? rest::ReadPurchaseItemBody(*body) : std::nullopt;
    return store_->Run([&](LocalBackend& backend) {
        // The purchase is read before the job but judged in it, so a bad ticket outranks a
        // malformed purchase, and nothing is bought in either case.
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), purchase.has_value())) {
            return ErrorAnswer(*refused);
        }
        return ResultAnswer(backend.PurchaseItem(TicketOf(request), *purchase), rest::PurchaseItemData);
    });
}

http::Answer BackendServer::GetTitleData(const http::Request& request) {
    if (auto refused = RefusalOfType(request)) {
        return *refused;
    }
    const auto body = ReadBody(request);
    return store_->Run([&](LocalBackend& backend) {
        // The body must be an object, though an empty one passes this check. The keys are read
        // from it afterwards, as there may be no body to read before.
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), body.has_value())) {
            return ErrorAnswer(*refused);
        }
        return DataAnswer(rest::TitleData(backend.GetTitleData(rest::ReadTitleDataKeys(*body))));
    });
}

http::Answer BackendServer::GetCatalogItems(const http::Request& request) {
    return store_->Run([&](LocalBackend& backend) {
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), true)) {
            return ErrorAnswer(*refused);
        }
        // The catalog is the same call for every player and has no error to pass on, yet a known
        // ticket is still required.
        return DataAnswer(rest::CatalogData(backend.GetCatalogItems()));
    });
}

http::Answer BackendServer::GetPlayerSegments(const http::Request& request) {
    return store_->Run([&](LocalBackend& backend) {
        if (const auto refused = RefusalOfSignedIn(backend, TicketOf(request), true)) {
            return ErrorAnswer(*refused);
        }
        return ResultAnswer(backend.GetPlayerSegments(TicketOf(request)), rest::PlayerSegmentsData);
    });
}

}  // namespace sdk::playfab
