#include "Platform/Backend/HttpTransport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Backend/RestClient.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::playfab::HttpRequest;
using sdk::playfab::HttpResponse;
using sdk::playfab::HttpTransport;

constexpr std::size_t kHugeAnswer = std::size_t{400} << 20;

// A server of one answer: it reads the request, then sends `head` and as much of a 400 MiB body as the client
// takes, counting what it got to send.
class HugeAnswerServer {
public:
    explicit HugeAnswerServer(std::string head) : head_(std::move(head)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Answer(); });
    }
    ~HugeAnswerServer() {
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    // Waits for the answer to end; how much of the body went out.
    std::size_t Sent() {
        thread_.join();
        thread_ = std::thread([] {});
        return sent_;
    }

private:
    void Answer() {
        const int fd = ::accept(listener_, nullptr, nullptr);
        std::string request;
        char buffer[65536];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ::send(fd, head_.data(), head_.size(), MSG_NOSIGNAL);
        const std::string chunk(1 << 20, '0');
        while (sent_ < kHugeAnswer) {
            const ssize_t put = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (put <= 0) {
                break;
            }
            sent_ += static_cast<std::size_t>(put);
        }
        ::close(fd);
    }

    std::string head_;
    int listener_ = -1;
    int port_ = 0;
    std::size_t sent_ = 0;
    std::thread thread_;
};

// A 400 MiB answer, whether its length is told first or not: the transfer ends as too large once the length is
// known or the limit is reached, and the client never reads the rest.
TEST(HttpTransportTest, AnAnswerBeyondTheLimitIsRefusedWithoutBeingReadWhole) {
    for (const std::string& head : {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kHugeAnswer) + "\r\n\r\n",
                                   std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")}) {
        SCOPED_TRACE(head);
        engine::TestHost host;
        HugeAnswerServer server(head);
        std::optional<HttpResponse> response;
        {
            HttpTransport transport;
            transport.Post(HttpRequest{"http://127.0.0.1:" + std::to_string(server.Port()), {}, "{}"},
                           [&](const HttpResponse& answer) { response = answer; });
            for (int frame = 0; frame < 20000 && !response; ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                host.Frames(1);
            }
        }
        ASSERT_TRUE(response);
        EXPECT_EQ(response->failure, HttpResponse::Failure::TooLarge);
        EXPECT_TRUE(response->body.empty());
        EXPECT_LT(server.Sent(), std::size_t{64} << 20) << "the client let go long before the end";
        const auto error = sdk::playfab::RestClient::TransferError(*response);
        EXPECT_EQ(error.ErrorCode, 1123);
        EXPECT_NE(error.ErrorMessage.find("larger than"), std::string::npos);
    }
}

}  // namespace
