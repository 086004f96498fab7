#include "Platform/Backend/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backend/FramingFaults.h"
#include "Platform/Backend/RawHttp.h"

namespace {

using namespace std::chrono_literals;
using sdk::playfab::http::Answer;
using sdk::playfab::http::Request;
using sdk::playfab::http::Server;

// A server whose handler answers the body it was sent, counts the requests it ran, and on "/throw" throws and
// on "/drop" drops the connection.
class HttpServerTest : public ::testing::Test {
protected:
    void Serve(Server::Options options) {
        server_ = std::make_unique<Server>(
            options,
            [this](const Request& request) {
                ++handled_;
                if (request.path == "/throw") {
                    throw std::runtime_error("the handler's own trouble");
                }
                Answer answer{200, request.body};
                answer.drop = request.path == "/drop";
                return answer;
            },
            [this](const std::string& id, const std::string& what) { logged_ = id + ": " + what; });
        port_ = server_->Bind(0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->Serve(); });
    }
    void TearDown() override {
        if (server_) {
            server_->Stop();
            thread_.join();
        }
    }

    std::unique_ptr<Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> handled_ = 0;
    std::string logged_;
};

// Idle kept-alive connections and requests that trickle in hold no worker: with one worker and the waits far
// beyond the test, a request still gets through while all of them stay open.
TEST_F(HttpServerTest, HundredsOfIdleConnectionsAndSlowRequestsLeaveRoomForEveryoneElse) {
    ASSERT_TRUE(RoomForSockets(520));
    Server::Options options;
    options.workers = 1;
    options.keepAlive = 600s;
    options.readTime = 600s;
    Serve(options);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int n = 0; n < 500; ++n) {
        idle.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_TRUE(idle.back()->Connected()) << n;
    }
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int n = 0; n < 10; ++n) {
        slow.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_TRUE(slow.back()->Send("POST /slow HTTP/1.1\r\nContent-Length: 10\r\n\r\n12345"));
    }
    RawConnection player(port_);
    ASSERT_TRUE(player.Send(Post("/sign-in", "{\"a\":1}")));
    std::string body;
    EXPECT_EQ(player.Answer(&body), 200);
    EXPECT_EQ(body, "{\"a\":1}");
    EXPECT_EQ(handled_, 1) << "no slow request reached the worker";
    for (const auto& connection : idle) {
        EXPECT_TRUE(connection->StillOpenAndQuiet());
    }
    for (const auto& connection : slow) {
        EXPECT_TRUE(connection->StillOpenAndQuiet());
    }
}

TEST_F(HttpServerTest, FramingFaultsAreAnsweredWithTheirStatusBeforeTheConnectionCloses) {
    Serve({});
    for (const FramingFault& fault : FramingFaults()) {
        RawConnection connection(port_);
        connection.Send(fault.request);
        EXPECT_EQ(connection.Answer(), fault.status) << fault.what;
        EXPECT_TRUE(connection.ClosedByServer(5s)) << fault.what;
    }
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpServerTest, AKeptAliveConnectionCarriesRequestsOneAfterAnother) {
    Serve({});
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Send(Post("/a", "1") + Post("/b", "2")));
    std::string first;
    std::string second;
    EXPECT_EQ(connection.Answer(&first), 200);
    EXPECT_EQ(connection.Answer(&second), 200);
    EXPECT_EQ(first + second, "12");
    ASSERT_TRUE(connection.Send(Post("/c", "3")));
    EXPECT_EQ(connection.Answer(&first), 200);
    EXPECT_EQ(first, "3");
}

TEST_F(HttpServerTest, IdleConnectionsAreLetGoAndARequestThatDoesNotArriveInTimeIsAnswered408) {
    Server::Options options;
    options.keepAlive = 200ms;
    options.readTime = 200ms;
    Serve(options);
    RawConnection idle(port_);
    RawConnection slow(port_);
    ASSERT_TRUE(slow.Send("POST /slow HTTP/1.1\r\nContent-Length: 10\r\n\r\n1"));
    EXPECT_TRUE(idle.ClosedByServer(20s));
    EXPECT_EQ(slow.Answer(nullptr, 20s), 408);
}

TEST_F(HttpServerTest, AHandlerThatThrowsIsAnswered500WithAnIdTheLogExplains) {
    Serve({});
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Send(Post("/throw", "{}")));
    std::string body;
    EXPECT_EQ(connection.Answer(&body), 500);
    const std::string id = logged_.substr(0, logged_.find(':'));
    ASSERT_FALSE(id.empty());
    EXPECT_NE(body.find(id), std::string::npos);
    EXPECT_EQ(body.find("trouble"), std::string::npos) << "what went wrong stays on the server";
    EXPECT_NE(logged_.find("the handler's own trouble"), std::string::npos);
}

TEST_F(HttpServerTest, ADroppedAnswerEndsTheConnectionAndAFullServerTurnsNewcomersAway) {
    Server::Options options;
    options.mostConnections = 2;
    Serve(options);
    RawConnection dropped(port_);
    ASSERT_TRUE(dropped.Send(Post("/drop", "{}")));
    EXPECT_EQ(dropped.Answer(nullptr, 5s), 0);
    EXPECT_TRUE(dropped.ClosedByServer(5s));
    RawConnection first(port_);
    RawConnection second(port_);
    ASSERT_TRUE(first.Send(Post("/a", "1")));
    ASSERT_EQ(first.Answer(), 200);
    RawConnection third(port_);
    EXPECT_EQ(third.Answer(), 503);
}

}  // namespace
