#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Backend/ProfileService.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sdk::playfab {

class LocalBackend;

// The embedded backend served over HTTP on 127.0.0.1 only, in the REST form the client speaks and in the
// developer's direct form of cloud functions ("/api/FUNCTION"). Every call but the sign-in needs a session
// ticket the store knows. Calls run one at a time against the store; a slow answer waits outside of it.
//
// A server made to take faults reads the fault header of a call and answers it so: error codes and
// statuses, time-outs, expired sign-ins, slow answers, and a death after applying that drops the connection
// without an answer.
class BackendServer {
public:
    struct Options {
        std::filesystem::path store;
        std::filesystem::path content;
        bool takeFaults = false;
    };

    explicit BackendServer(Options options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Listens on 127.0.0.1:`port` (0: a free port) on a thread of its own; the port, or -1 when it cannot bind.
    int Start(int port = 0);
    // Listens on 127.0.0.1:`port` until Stop; false when it cannot bind.
    bool Listen(int port);
    void Stop();

    // The store, for the tools and tests that check it while no call runs.
    LocalBackend& Backend();

private:
    void Route();
    void Login(const httplib::Request& request, httplib::Response& response);
    void ExecuteFunction(const httplib::Request& request, httplib::Response& response);
    void ExecuteDirect(const httplib::Request& request, httplib::Response& response);
    void WritePlayerEvent(const httplib::Request& request, httplib::Response& response);
    void GetUserInventory(const httplib::Request& request, httplib::Response& response);
    void PurchaseItem(const httplib::Request& request, httplib::Response& response);
    void GetTitleData(const httplib::Request& request, httplib::Response& response);
    void GetCatalogItems(const httplib::Request& request, httplib::Response& response);
    void GetPlayerSegments(const httplib::Request& request, httplib::Response& response);
    // The sign-ins, links and unlinks of each platform, its credential in its own field.
    void RoutePlatforms();
    void LoginWithCredential(const httplib::Request& request, httplib::Response& response, const std::string& service,
                             const char* field);
    void LinkCredential(const httplib::Request& request, httplib::Response& response, const std::string& service,
                        const char* field);
    void Unlink(const httplib::Request& request, httplib::Response& response, const std::string& service);
    void LinkDevice(const httplib::Request& request, httplib::Response& response);
    void GetAccountInfo(const httplib::Request& request, httplib::Response& response);
    // The refusal of a call that needs a ticket the store knows and a body that reads, else nothing; runs
    // under the store's lock.
    std::optional<PlayFabError> RefusalOfSignedIn(const httplib::Request& request, bool readable);

    Options options_;
    std::unique_ptr<LocalBackend> backend_;
    std::unique_ptr<httplib::Server> http_;
    std::mutex storeMutex_;
    std::thread listener_;
};

}  // namespace sdk::playfab
