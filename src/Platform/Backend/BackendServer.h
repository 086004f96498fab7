#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Backend/HttpServer.h"
#include "Platform/Backend/LocalBackend.h"

namespace sdk::playfab {

class StoreQueue;

// The embedded backend served over HTTP on 127.0.0.1 only, in the REST form the client speaks and in the
// developer's direct form of cloud functions ("/api/FUNCTION"). Every call but the sign-ins needs a session
// ticket the store knows; a call that reads JSON needs the type "application/json" and a body within the
// server's limit (1 MiB unless set), nested no deeper than the wire's depth. The calls of many players run at
// once outside the store and are committed together (StoreQueue); a slow answer waits outside of it. An
// internal failure is logged with an id, and the client is answered that id alone.
//
// A server made to take faults reads the fault header of a call and answers it so: error codes and
// statuses, time-outs, expired sign-ins, slow answers, and a death after applying that drops the connection
// without an answer.
class BackendServer {
public:
    struct Options {
        Options(std::filesystem::path storeFile, std::filesystem::path contentFolder = {}, bool faults = false)
            : store(std::move(storeFile)), content(std::move(contentFolder)), takeFaults(faults) {}

        std::filesystem::path store;
        std::filesystem::path content;
        bool takeFaults = false;
        http::Server::Options http;
        LocalBackend::Limits limits;
        // Where internal failures go (standard error unless set).
        LocalBackend::FailureLog log;
    };

    explicit BackendServer(Options options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Listens on 127.0.0.1:`port` (0: a free port) on a thread of its own; the port, or -1 when it cannot bind.
    int Start(int port = 0);
    // Listens on 127.0.0.1:`port` (0: a free port) until Stop; false when it cannot bind. `listening` is called
    // with the port once connections are taken, so that whoever waits for the word can connect at once.
    bool Listen(int port, const std::function<void(int bound)>& listening);
    void Stop();
    // Asks a Listen to end soon; safe to call from a signal handler.
    void StopSoon();

    // One request as the server answers it, without a connection (what the server's fuzzing drives).
    http::Answer Answer(const http::Request& request);

    // The store, for the tools and tests that check it while no call runs.
    LocalBackend& Backend();

private:
    using Handler = http::Answer (BackendServer::*)(const http::Request&);

    void Route();
    http::Answer Login(const http::Request& request);
    http::Answer ExecuteFunction(const http::Request& request);
    http::Answer ExecuteDirect(const http::Request& request);
    http::Answer WritePlayerEvent(const http::Request& request);
    http::Answer GetUserInventory(const http::Request& request);
    http::Answer PurchaseItem(const http::Request& request);
    http::Answer GetTitleData(const http::Request& request);
    http::Answer GetCatalogItems(const http::Request& request);
    http::Answer GetPlayerSegments(const http::Request& request);
    http::Answer LinkDevice(const http::Request& request);
    http::Answer GetAccountInfo(const http::Request& request);
    http::Answer UpdateProfile(const http::Request& request, ProfileField field);
    // The sign-ins, links and unlinks of each platform, its credential in its own field.
    void RoutePlatforms();
    http::Answer LoginWithCredential(const http::Request& request, const std::string& service, const char* field);
    http::Answer LinkCredential(const http::Request& request, const std::string& service, const char* field);
    http::Answer Unlink(const http::Request& request, const std::string& service);
    // The answer of a function call the store has answered, or of its fault; `direct` in the direct form.
    static http::Answer FunctionAnswer(const LocalBackend::Answer& answer, const std::optional<BackendFault>& fault,
                                       bool direct);

    Options options_;
    std::unique_ptr<LocalBackend> backend_;
    std::unique_ptr<StoreQueue> store_;
    std::map<std::string, std::function<http::Answer(const http::Request&)>> routes_;
    std::unique_ptr<http::Server> http_;
    std::thread listener_;
};

}  // namespace sdk::playfab
