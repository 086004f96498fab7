#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Data/Config/ServerTitleData.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Platform/Backend/BackendServer.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "PlayFab/PlayFabRequestQueue.h"

// How the game's backend client reaches the embedded backend: in process, or served over HTTP on loopback.
enum class Transport { InProcess, Loopback };

inline std::string TransportName(const ::testing::TestParamInfo<Transport>& info) {
    return info.param == Transport::InProcess ? "InProcess" : "Loopback";
}

// A backend manager talking to the embedded backend in the test's own data folder, in process until
// UseLoopback serves it on 127.0.0.1. Over loopback the answers take real time: the waits below let real
// time pass while a request is on the wire, and game time only while none is.
class BackendTest : public BackendEconomyTest {
protected:
    void TearDown() override {
        if (server_) {
            sdk::playfab::PlayFabClient::UseServer("");
            server_->Stop();
        }
    }

    void UseTransport(Transport transport, const std::filesystem::path& content = {}) {
        if (transport == Transport::Loopback) {
            UseLoopback(content);
        }
    }

    // Serves the embedded backend (taking the scripted faults, with the title data and catalogue of
    // `content`) on a free loopback port and sends every request there.
    void UseLoopback(const std::filesystem::path& content = {}) {
        server_.emplace(sdk::playfab::BackendServer::Options{host_.DataPath() / "server" / "store.sqlite", content, true});
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        sdk::playfab::PlayFabClient::UseServer(ServerUrl(), {std::chrono::milliseconds(2000), std::chrono::seconds(10)});
    }
    std::string ServerHost() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string ServerUrl() const { return "http://" + ServerHost(); }

    void SignIn(const std::string& deviceId = "device-1") {
        bool signedIn = false;
        Manager().SignInDevice(deviceId, [&signedIn] { signedIn = true; });
        for (int frame = 0; frame < kMaxWaits && !signedIn; ++frame) {
            WaitForAnswer();
        }
        ASSERT_TRUE(signedIn);
    }

    // Marks the functions as mergeable in the server title data.
    void MakeMergeable(std::initializer_list<const char*> functions) {
        auto server = std::make_shared<ServerTitleData>();
        for (const char* name : functions) {
            auto function = std::make_shared<CloudFunctionInfo>();
            function->id = name;
            function->generic = true;
            server->functions.push_back(function);
        }
        Manager().TitleData().ServerTitleData = server;
    }

    // Lets time pass until the queue is empty, at most `seconds` of game time.
    void Drain(float seconds = 300.0f) {
        float waited = 0.0f;
        for (int waits = 0; waited < seconds && waits < kMaxWaits && Queue().NumRequests() > 0;) {
            if (HeadOnTheWire()) {
                WaitForAnswer();
                ++waits;
                continue;
            }
            host_.Advance(0.1f);
            waited += 0.1f;
            if (server_) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        host_.Frames(2);
        ASSERT_EQ(Queue().NumRequests(), 0u);
    }

    // One frame, after a little real time when the answer travels over loopback.
    void WaitForAnswer() {
        if (server_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        host_.Frames(1);
    }

    // "done", or the backend error's name, once the answer of `call(onDone, onError)` has come.
    template <class Call>
    std::string Answer(Call call) {
        std::optional<std::string> outcome;
        call([&] { outcome = "done"; }, [&](const sdk::playfab::PlayFabError& error) { outcome = error.Error; });
        for (int wait = 0; wait < kMaxWaits && !outcome; ++wait) {
            WaitForAnswer();
        }
        return outcome.value_or("no answer");
    }

    static PlayFabRequestQueue& Queue() { return PlayFabRequestQueue::Instance(); }
    // The store that answers the client.
    sdk::playfab::LocalBackend& Backend() { return server_ ? server_->Backend() : sdk::playfab::PlayFabClient::Backend(); }
    static const std::vector<sdk::playfab::ExecuteFunctionRequest>& Sent() {
        return sdk::playfab::PlayFabClient::SentFunctions();
    }
    static auto& Faults() { return sdk::playfab::PlayFabClientTesting::Functions(); }
    static const std::string& PlayerId() { return sdk::playfab::PlayFabClient::PlayFabId(); }

private:
    // At most 20 s of real time waiting for answers.
    static constexpr int kMaxWaits = 20000;

    bool HeadOnTheWire() const {
        return server_ && !Queue().Requests().empty() && Queue().Requests().front()->IsSending;
    }

    std::optional<sdk::playfab::BackendServer> server_;
    int port_ = 0;
};
