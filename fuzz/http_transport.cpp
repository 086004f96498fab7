// Arbitrary bytes as all a server sends back to one of the game's backend requests before it closes the
// connection: the transport reads them as libcurl frames them, within its size limit, and the REST client
// reads what arrives (the envelope and every reader of its data). Nothing may crash, throw or hang; an answer
// is never longer than the limit, and a transfer without one is an error the caller can be told of.
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "FuzzWorld.h"
#include "Platform/Backend/LoopbackListener.h"
#include "Platform/Backend/HttpTransport.h"
#include "Platform/Backend/RestClient.h"
#include "Platform/Backend/RestForm.h"
#include "Platform/Engine/MainThread.h"

namespace {

using sdk::playfab::HttpResponse;
namespace rest = sdk::playfab::rest;

constexpr std::size_t kMostAnswer = 4096;

// A loopback server that answers each connection's request with the next input as it is, then closes.
class EchoServer {
public:
    EchoServer() {
        listener_ = ListenOnLoopback(port_);
        std::thread([this] { Serve(); }).detach();
    }
    int Port() const { return port_; }
    void Next(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }

private:
    void Serve() {
        while (true) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) {
                continue;
            }
            ReadRequest(fd);
            std::string answer;
            {
                std::lock_guard lock(mutex_);
                answer = answer_;
            }
            ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
    }
    // Up to the end of the body its Content-Length announces.
    static void ReadRequest(int fd) {
        std::string request;
        char buffer[4096];
        while (true) {
            const auto end = request.find("\r\n\r\n");
            if (end != std::string::npos) {
                const auto length = request.find("Content-Length: ");
                const std::size_t size = length < end ? std::stoul(request.substr(length + 16)) : 0;
                if (request.size() >= end + 4 + size) {
                    return;
                }
            }
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
};

void ReadLikeTheClient(const HttpResponse& response) {
    if (response.failure != HttpResponse::Failure::None) {
        (void)sdk::playfab::RestClient::TransferError(response);
        return;
    }
    const rest::Reply reply = rest::ReadEnvelope(response.status, response.body);
    if (const auto* data = std::get_if<nlohmann::json>(&reply)) {
        (void)rest::ReadLoginData(*data);
        (void)rest::ReadExecuteFunctionData(*data);
        (void)rest::ReadUserInventoryData(*data);
        (void)rest::ReadTitleData(*data);
        (void)rest::ReadAccountInfoData(*data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EchoServer server;
    static sdk::playfab::HttpTransport transport({std::chrono::milliseconds(1000), std::chrono::milliseconds(2000)},
                                                 kMostAnswer);
    server.Next(std::string(fuzz::AsText(data, size)));
    std::optional<HttpResponse> answer;
    transport.Post({"http://127.0.0.1:" + std::to_string(server.Port()) + "/Client/LoginWithAndroidDeviceID",
                    {{"X-Authorization", "ticket"}},
                    R"({"TitleId":"ringword"})"},
                   [&answer](const HttpResponse& response) { answer = response; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer) {
        if (std::chrono::steady_clock::now() > deadline) {
            fuzz::Fail("the transfer was never answered");
        }
        engine::MainThread::RunPending();
        if (!answer) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }
    if (answer->body.size() > kMostAnswer) {
        fuzz::Fail("an answer beyond the limit was taken");
    }
    if (answer->failure == HttpResponse::Failure::None && (answer->status < 100 || answer->status > 999)) {
        fuzz::Fail("an answer without a status was taken");
    }
    ReadLikeTheClient(*answer);
    return 0;
}
