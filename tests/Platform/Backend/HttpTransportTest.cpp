#include "Platform/Backend/HttpTransport.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backend/LoopbackListener.h"
#include "Platform/Backend/RestClient.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::playfab::HttpRequest;
using sdk::playfab::HttpResponse;
using sdk::playfab::HttpTransport;

constexpr std::size_t kHugeAnswer = std::size_t{400} << 20;

// A server that answers the connections that come, one after another, each with the next of `heads` and then
// as much of a body of `bodyBytes` as the client takes, counting what it got to send; then it closes them.
class ScriptedServer {
public:
    ScriptedServer(std::vector<std::string> heads, std::size_t bodyBytes) : heads_(std::move(heads)), bodyBytes_(bodyBytes) {
        listener_ = ListenOnLoopback(port_, 1);
        thread_ = std::thread([this] {
            for (const std::string& head : heads_) {
                Answer(head);
            }
        });
    }
    ~ScriptedServer() {
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    // Waits for the answers to end; how much of the bodies went out.
    std::size_t Sent() {
        thread_.join();
        thread_ = std::thread([] {});
        return sent_;
    }

private:
    void Answer(const std::string& head) {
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
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk(1 << 20, '0');
        for (std::size_t body = 0; body < bodyBytes_;) {
            const ssize_t put = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (put <= 0) {
                break;
            }
            sent_ += static_cast<std::size_t>(put);
            body += static_cast<std::size_t>(put);
        }
        ::close(fd);
    }

    std::vector<std::string> heads_;
    std::size_t bodyBytes_;
    int listener_ = -1;
    int port_ = 0;
    std::size_t sent_ = 0;
    std::thread thread_;
};

// The transport's answer to one post to the port, once it has come.
std::optional<HttpResponse> Answered(engine::TestHost& host, HttpTransport& transport, int port) {
    std::optional<HttpResponse> response;
    transport.Post(HttpRequest{"http://127.0.0.1:" + std::to_string(port), {}, "{}"},
                   [&](const HttpResponse& answer) { response = answer; });
    for (int frame = 0; frame < 20000 && !response; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.Frames(1);
    }
    return response;
}

// A 400 MiB answer, whether its length is told first or not: the transfer ends as too large once the length is
// known or the limit is reached, and the client never reads the rest.
TEST(HttpTransportTest, AnAnswerBeyondTheLimitIsRefusedWithoutBeingReadWhole) {
    for (const std::string& head : {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kHugeAnswer) + "\r\n\r\n",
                                   std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")}) {
        SCOPED_TRACE(head);
        engine::TestHost host;
        ScriptedServer server({head}, kHugeAnswer);
        HttpTransport transport;
        const std::optional<HttpResponse> response = Answered(host, transport, server.Port());
        ASSERT_TRUE(response);
        EXPECT_EQ(response->failure, HttpResponse::Failure::TooLarge);
        EXPECT_TRUE(response->body.empty());
        EXPECT_LT(server.Sent(), std::size_t{64} << 20) << "the client let go long before the end";
        const auto error = sdk::playfab::RestClient::TransferError(*response);
        EXPECT_EQ(error.ErrorCode, 1123);
        EXPECT_NE(error.ErrorMessage.find("larger than"), std::string::npos);
    }
}


// After a kept-alive answer whose connection the server then closed, answers that libcurl reads wrong: a first
// header folded onto the status line (which a reused handle unfolds into freed memory) and a status of 0.
TEST(HttpTransportTest, AnswersWithoutAProperStatusOrWithAFoldedFirstHeaderAreSafelyRefused) {
    engine::TestHost host;
    ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.0 401 X\r\n\tFolded: on\r\n\r\n{}",
                           "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", "HTTP/20 0 0 OK\r\nContent-Length: 2\r\n\r\n{}"},
                          0);
    HttpTransport transport;
    const auto kept = Answered(host, transport, server.Port());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status, 200);
    EXPECT_TRUE(Answered(host, transport, server.Port()));
    EXPECT_TRUE(Answered(host, transport, server.Port()));
    const auto noStatus = Answered(host, transport, server.Port());
    ASSERT_TRUE(noStatus);
    EXPECT_EQ(noStatus->failure, HttpResponse::Failure::Connection);
}

}  // namespace
