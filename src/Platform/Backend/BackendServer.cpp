#include "Platform/Backend/BackendServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/RestForm.h"

namespace sdk::playfab {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr std::size_t kLargestBody = 16 * 1024 * 1024;

void AnswerError(httplib::Response& response, const PlayFabError& error) {
    response.status = error.HttpCode >= 100 && error.HttpCode <= 599 ? error.HttpCode : 500;
    response.set_content(rest::ErrorEnvelope(error), kJson);
}

void AnswerData(httplib::Response& response, const nlohmann::json& data) {
    response.status = 200;
    response.set_content(rest::DataEnvelope(data), kJson);
}

// The store's answer: its result as `write` writes it, or its error.
template <class Result, class Write>
void AnswerResult(httplib::Response& response, const std::variant<Result, PlayFabError>& answer, Write write) {
    if (const auto* result = std::get_if<Result>(&answer)) {
        AnswerData(response, write(*result));
    } else {
        AnswerError(response, std::get<PlayFabError>(answer));
    }
}

// The answer of a call whose success carries no data.
void AnswerDone(httplib::Response& response, const std::optional<PlayFabError>& refused) {
    if (refused) {
        AnswerError(response, *refused);
    } else {
        AnswerData(response, nlohmann::json::object());
    }
}

// The connection ends inside the answer, as when the server dies before it has answered.
void DropAnswer(httplib::Response& response) {
    response.status = 200;
    response.set_content_provider(1, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

PlayFabError InvalidBody() { return PlayFabError("InvalidParams", "The request body is not a JSON object", 1000, 400); }
PlayFabError NotAuthenticated() {
    return PlayFabError("NotAuthenticated", "The request carries no session ticket", 1074, 401);
}
PlayFabError InvalidTicket() {
    return PlayFabError("InvalidSessionTicket", "The session ticket is not valid", 1100, 401);
}

// The refusal of a call without a ticket or without a body that reads, else nothing.
std::optional<PlayFabError> RefusalOf(const std::string& ticket, bool readable) {
    if (ticket.empty()) {
        return NotAuthenticated();
    }
    if (!readable) {
        return InvalidBody();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadBody(const httplib::Request& request) {
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    return body.is_object() ? std::optional<nlohmann::json>(std::move(body)) : std::nullopt;
}

std::string TicketOf(const httplib::Request& request, const char* header) { return request.get_header_value(header); }

void SleepFor(float seconds) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

}  // namespace

BackendServer::BackendServer(Options options)
    : options_(std::move(options)),
      backend_(std::make_unique<LocalBackend>(options_.store, options_.content)),
      http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(kLargestBody);
    // An idle kept-alive connection is let go soon, so that stopping never waits long for one.
    http_->set_keep_alive_timeout(1);
    // Small answers go out at once: waiting to fill a segment would add the peer's delayed
    // acknowledgement (tens of ms) to every call. Accepted sockets inherit the listener's options.
    http_->set_socket_options([](socket_t socket) {
        httplib::default_socket_options(socket);
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    });
    Route();
}

BackendServer::~BackendServer() { Stop(); }

LocalBackend& BackendServer::Backend() { return *backend_; }

int BackendServer::Start(int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(kLoopback)
                                : (http_->bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) {
        return -1;
    }
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    return bound;
}

bool BackendServer::Listen(int port) { return http_->listen(kLoopback, port); }

void BackendServer::Stop() {
    http_->stop();
    if (listener_.joinable()) {
        listener_.join();
    }
}

void BackendServer::Route() {
    const auto route = [this](const char* path, void (BackendServer::*handler)(const httplib::Request&, httplib::Response&)) {
        http_->Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            (this->*handler)(request, response);
        });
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
    RoutePlatforms();
    route(R"(/api/([A-Za-z0-9_]+))", &BackendServer::ExecuteDirect);
}

void BackendServer::RoutePlatforms() {
    struct PlatformRoutes {
        const char* service;
        const char* field;
        std::vector<const char*> logins;
        std::vector<const char*> links;
        const char* unlink;
    };
    const PlatformRoutes platforms[] = {
        {"facebook", rest::kAccessToken, {"/Client/LoginWithFacebook"}, {"/Client/LinkFacebookAccount"},
         "/Client/UnlinkFacebookAccount"},
        {"apple", rest::kIdentityToken, {"/Client/LoginWithApple"}, {"/Client/LinkApple"}, "/Client/UnlinkApple"},
        {"google", rest::kServerAuthCode, {"/Client/LoginWithGoogleAccount"},
         {"/Client/LinkGoogleAccount", "/Client/LinkGooglePlayGamesServicesAccount"}, "/Client/UnlinkGoogleAccount"},
    };
    for (const PlatformRoutes& platform : platforms) {
        const std::string service = platform.service;
        const char* field = platform.field;
        for (const char* path : platform.logins) {
            http_->Post(path, [this, service, field](const httplib::Request& request, httplib::Response& response) {
                LoginWithCredential(request, response, service, field);
            });
        }
        for (const char* path : platform.links) {
            http_->Post(path, [this, service, field](const httplib::Request& request, httplib::Response& response) {
                LinkCredential(request, response, service, field);
            });
        }
        http_->Post(platform.unlink, [this, service](const httplib::Request& request, httplib::Response& response) {
            Unlink(request, response, service);
        });
    }
}

void BackendServer::Login(const httplib::Request& request, httplib::Response& response) {
    const auto body = ReadBody(request);
    const auto device = body ? body->find("AndroidDeviceId") : nlohmann::json::const_iterator();
    if (!body || device == body->end() || !device->is_string() || device->get<std::string>().empty()) {
        AnswerError(response, InvalidBody());
        return;
    }
    try {
        std::lock_guard lock(storeMutex_);
        AnswerData(response, rest::LoginData(backend_->LoginWithDevice(device->get<std::string>())));
    } catch (const std::exception& failure) {
        AnswerError(response, PlayFabError("ServiceUnavailable", failure.what(), 1123, 503));
    }
}

void BackendServer::LoginWithCredential(const httplib::Request& request, httplib::Response& response,
                                        const std::string& service, const char* field) {
    const auto body = ReadBody(request);
    const auto credential = body ? rest::ReadCredentialBody(*body, field) : std::nullopt;
    if (!credential) {
        AnswerError(response, InvalidBody());
        return;
    }
    std::lock_guard lock(storeMutex_);
    const std::optional<std::string> userId = backend_->UserOfCredential(service, credential->credential);
    if (!userId) {
        AnswerError(response, rest::CredentialRefused(service));
        return;
    }
    AnswerResult(response, backend_->LoginWithIdentity(service, *userId), rest::LoginData);
}

void BackendServer::LinkCredential(const httplib::Request& request, httplib::Response& response,
                                   const std::string& service, const char* field) {
    const auto body = ReadBody(request);
    const auto credential = body ? rest::ReadCredentialBody(*body, field) : std::nullopt;
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, credential.has_value())) {
        AnswerError(response, *refused);
        return;
    }
    const std::optional<std::string> userId = backend_->UserOfCredential(service, credential->credential);
    if (!userId) {
        AnswerError(response, rest::CredentialRefused(service));
        return;
    }
    AnswerDone(response, backend_->LinkIdentity(TicketOf(request, "X-Authorization"), service, *userId, credential->force));
}

void BackendServer::Unlink(const httplib::Request& request, httplib::Response& response, const std::string& service) {
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, true)) {
        AnswerError(response, *refused);
        return;
    }
    AnswerDone(response, backend_->UnlinkIdentity(TicketOf(request, "X-Authorization"), service));
}

void BackendServer::LinkDevice(const httplib::Request& request, httplib::Response& response) {
    const auto body = ReadBody(request);
    const auto device = body ? rest::ReadCredentialBody(*body, rest::kAndroidDeviceId) : std::nullopt;
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, device && !device->credential.empty())) {
        AnswerError(response, *refused);
        return;
    }
    AnswerDone(response, backend_->LinkDevice(TicketOf(request, "X-Authorization"), device->credential, device->force));
}

void BackendServer::GetAccountInfo(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, true)) {
        AnswerError(response, *refused);
        return;
    }
    AnswerResult(response, backend_->GetAccountInfo(TicketOf(request, "X-Authorization")), rest::AccountInfoData);
}

void BackendServer::ExecuteFunction(const httplib::Request& request, httplib::Response& response) {
    std::string ticket = TicketOf(request, "X-EntityToken");
    if (ticket.empty()) {
        ticket = TicketOf(request, "X-Authorization");
    }
    const auto body = ReadBody(request);
    const auto call = body ? rest::ReadExecuteFunctionBody(*body, ticket) : std::nullopt;
    if (const auto refused = RefusalOf(ticket, call.has_value())) {
        AnswerError(response, *refused);
        return;
    }
    const std::optional<BackendFault> fault =
        options_.takeFaults ? rest::ReadFaultHeader(request.get_header_value(rest::kFaultHeader)) : std::nullopt;
    LocalBackend::Answer answer;
    {
        std::lock_guard lock(storeMutex_);
        answer = backend_->ExecuteFunction(*call, fault);
    }
    if (fault && fault->kind == BackendFault::Kind::Slow) {
        SleepFor(fault->seconds);
    }
    if (fault && fault->kind == BackendFault::Kind::CrashAfterApplying) {
        DropAnswer(response);
    } else if (const auto* result = std::get_if<ExecuteFunctionResult>(&answer)) {
        AnswerData(response, rest::ExecuteFunctionData(*result));
    } else {
        AnswerError(response, std::get<PlayFabError>(answer));
    }
}

void BackendServer::ExecuteDirect(const httplib::Request& request, httplib::Response& response) {
    const std::string ticket = TicketOf(request, "X-Authorization");
    const auto body = ReadBody(request);
    if (const auto refused = RefusalOf(ticket, body.has_value())) {
        AnswerError(response, *refused);
        return;
    }
    ExecuteFunctionRequest call;
    call.FunctionName = request.matches[1];
    call.SessionTicket = ticket;
    call.CallId = request.get_header_value(rest::kCallIdHeader);
    if (const auto argument = body->find("FunctionArgument"); argument != body->end()) {
        call.FunctionParameter = *argument;
    }
    if (const auto event = body->find("GeneratePlayStreamEvent"); event != body->end() && event->is_boolean()) {
        call.GeneratePlayStreamEvent = event->get<bool>();
    }
    LocalBackend::Answer answer;
    {
        std::lock_guard lock(storeMutex_);
        answer = backend_->ExecuteFunction(call, std::nullopt);
    }
    if (const auto* result = std::get_if<ExecuteFunctionResult>(&answer)) {
        response.status = 200;
        response.set_content(result->FunctionResult.dump(), kJson);
    } else {
        AnswerError(response, std::get<PlayFabError>(answer));
    }
}

void BackendServer::WritePlayerEvent(const httplib::Request& request, httplib::Response& response) {
    const std::string ticket = TicketOf(request, "X-Authorization");
    const auto body = ReadBody(request);
    const auto event = body ? rest::ReadWritePlayerEventBody(*body, ticket) : std::nullopt;
    if (const auto refused = RefusalOf(ticket, event.has_value())) {
        AnswerError(response, *refused);
        return;
    }
    std::lock_guard lock(storeMutex_);
    AnswerDone(response, backend_->WritePlayerEvent(*event));
}

void BackendServer::GetUserInventory(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, true)) {
        AnswerError(response, *refused);
        return;
    }
    AnswerResult(response, backend_->GetUserInventory(TicketOf(request, "X-Authorization")), rest::UserInventoryData);
}

void BackendServer::PurchaseItem(const httplib::Request& request, httplib::Response& response) {
    const auto body = ReadBody(request);
    const auto purchase = body ? rest::ReadPurchaseItemBody(*body) : std::nullopt;
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, purchase.has_value())) {
        AnswerError(response, *refused);
        return;
    }
    AnswerResult(response, backend_->PurchaseItem(TicketOf(request, "X-Authorization"), *purchase),
                 rest::PurchaseItemData);
}

std::optional<PlayFabError> BackendServer::RefusalOfSignedIn(const httplib::Request& request, bool readable) {
    const std::string ticket = TicketOf(request, "X-Authorization");
    if (auto refused = RefusalOf(ticket, true)) {
        return refused;
    }
    if (!backend_->PlayerIdOfTicket(ticket)) {
        return InvalidTicket();
    }
    return RefusalOf(ticket, readable);
}

void BackendServer::GetTitleData(const httplib::Request& request, httplib::Response& response) {
    const auto body = ReadBody(request);
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, body.has_value())) {
        AnswerError(response, *refused);
    } else {
        AnswerData(response, rest::TitleData(backend_->GetTitleData(rest::ReadTitleDataKeys(*body))));
    }
}

void BackendServer::GetCatalogItems(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, true)) {
        AnswerError(response, *refused);
    } else {
        AnswerData(response, rest::CatalogData(backend_->GetCatalogItems()));
    }
}

void BackendServer::GetPlayerSegments(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(storeMutex_);
    if (const auto refused = RefusalOfSignedIn(request, true)) {
        AnswerError(response, *refused);
    } else {
        AnswerData(response, rest::PlayerSegmentsData(*backend_->GetPlayerSegments(TicketOf(request, "X-Authorization"))));
    }
}

}  // namespace sdk::playfab
