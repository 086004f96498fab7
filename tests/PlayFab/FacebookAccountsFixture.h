#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "GameSetup/ServicesHandler.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/FacebookLoginManager.h"

// Facebook identities over the embedded backend: this device's account, signed in with the device's Facebook
// user "fb-1" on hand, and another account that may already hold the identity.
class FacebookAccountsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        sdk::signin::PlatformSignInTesting::SetAccount(sdk::signin::Platform::Facebook, "fb-1");
        Manager().Login();
        for (int step = 0; step < 400 && !ServicesHandler::PlayFabIsDoneLoading(); ++step) {
            host_.Advance(0.1f);
        }
        ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
        Drain();
        devicePlayer_ = PlayerId();
    }

    // Another device's account that holds the Facebook identity.
    std::string OtherAccountHoldsTheIdentity() {
        const auto other = Backend().LoginWithDevice("other-device");
        EXPECT_FALSE(Backend().LinkIdentity(other.SessionTicket, "facebook", "fb-1", false).has_value());
        return other.PlayFabId;
    }

    std::string HolderOfTheIdentity() {
        const auto answer = Backend().LoginWithIdentity("facebook", "fb-1");
        const auto* login = std::get_if<sdk::playfab::LoginResult>(&answer);
        return login ? login->PlayFabId : std::string();
    }

    int LinesContaining(const std::string& text) const {
        return static_cast<int>(std::count_if(host_.Logs().begin(), host_.Logs().end(), [&](const auto& line) {
            return line.text.find(text) != std::string::npos;
        }));
    }

    void Settle() {
        for (int step = 0; step < 100; ++step) {
            host_.Advance(0.1f);
        }
    }

    FacebookLoginManager facebook_;
    std::string devicePlayer_;
};
