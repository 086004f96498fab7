#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/ServerTitleData.h"
#include "Data/Economy/EconomyFixture.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "PlayFab/PlayFabRequestQueue.h"

// A backend manager talking to the embedded backend in the test's own data folder.
class BackendTest : public EconomyTest {
protected:
    void SignIn(const std::string& deviceId = "device-1") {
        bool signedIn = false;
        Manager().SignInDevice(deviceId, [&signedIn] { signedIn = true; });
        for (int frame = 0; frame < 10 && !signedIn; ++frame) {
            host_.Frames(1);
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

    // Lets time pass until the queue is empty, at most `seconds`.
    void Drain(float seconds = 300.0f) {
        for (float waited = 0.0f; waited < seconds && Queue().NumRequests() > 0; waited += 0.1f) {
            host_.Advance(0.1f);
        }
        host_.Frames(2);
        ASSERT_EQ(Queue().NumRequests(), 0u);
    }

    static PlayFabRequestQueue& Queue() { return PlayFabRequestQueue::Instance(); }
    static sdk::playfab::LocalBackend& Backend() { return sdk::playfab::PlayFabClient::Backend(); }
    static const std::vector<sdk::playfab::ExecuteFunctionRequest>& Sent() {
        return sdk::playfab::PlayFabClient::SentFunctions();
    }
    static auto& Faults() { return sdk::playfab::PlayFabClientTesting::Functions(); }
    static const std::string& PlayerId() { return sdk::playfab::PlayFabClient::PlayFabId(); }
};
