/*
 * Gives each test a running server on a loopback port, with the game's static client pointed at
 * it, and turns the client's callbacks into calls that wait. The helpers send a request, then run
 * frames of host_ until a callback has left its mark. SignIn comes before Call or Coins, because
 * both take the ticket from the client's current session.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Backend/BackendServer.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/TestHost.h"

// The game's backend client against the embedded backend served on loopback, in this process.
class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.emplace(sdk::playfab::BackendServer::Options{host_.DataPath() / "server" / "store.sqlite", {}, true});
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        sdk::playfab::PlayFabClient::UseServer(Url(), {std::chrono::milliseconds(2000), std::chrono::milliseconds(1000)});
    }
    void TearDown() override {
        // The client is switched away before the server stops, so no client call is aimed at a
        // stopped server.
        sdk::playfab::PlayFabClient::UseServer("");
        server_->Stop();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Runs frames until `done`, for at most a few seconds of real time.
    template <class Done>
    bool FramesUntil(Done done) {
        // Gives up after 5000 frames, each with a sleep of 1 ms. The condition is asked once more
        // afterwards, so what the last frame brought still counts.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            host_.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    void SignIn() {
        bool signedIn = false;
        sdk::playfab::PlayFabClient::LoginWithDevice("device-1", [&](const auto&) { signedIn = true; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return signedIn; }));
    }

    struct Outcome {
        std::optional<sdk::playfab::ExecuteFunctionResult> result;
        std::optional<sdk::playfab::PlayFabError> error;
        bool done() const { return result || error; }
    };

    // Sending the same callId again stands for a retry: the default reward of 5 then leaves the
    // balance at 5, not 10.
    Outcome Call(std::string callId, const char* parameters = R"({"rewards":[{"CO":5}]})") {
        sdk::playfab::ExecuteFunctionRequest request;
        request.FunctionName = "storeWordsMade";
        request.FunctionParameter = nlohmann::json::parse(parameters);
        request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
        request.CallId = std::move(callId);
        Outcome outcome;
        sdk::playfab::PlayFabClient::ExecuteFunction(
            request, [&](const sdk::playfab::ExecuteFunctionResult& result) { outcome.result = result; },
            [&](const sdk::playfab::PlayFabError& error) { outcome.error = error; });
        EXPECT_TRUE(FramesUntil([&] { return outcome.done(); }));
        return outcome;
    }

    // Reads the balance from the store itself, not through the client; -1 means the ticket belongs
    // to no player, which a balance of 0 does not.
    std::int64_t Coins() {
        const auto player = server_->Backend().PlayerIdOfTicket(sdk::playfab::PlayFabClient::SessionTicket());
        return player ? server_->Backend().Balance(*player, "CO") : -1;
    }

    // Declared before server_ and so destroyed after it; the server's store lies under this host's
    // data path.
    engine::TestHost host_;
    std::optional<sdk::playfab::BackendServer> server_;
    int port_ = 0;
};
