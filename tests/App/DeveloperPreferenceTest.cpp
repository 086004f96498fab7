// The developer's preference that reroutes the backend calls, on a device that boots the game: only a build
// configured as a developer's honours it.
#include <gtest/gtest.h>

#include <algorithm>

#include "BootedGameFixture.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "PlayFab/PlayFabManager.h"

namespace {

class DeveloperPreferenceTest : public apptest::BootedGameTest {
protected:
    DeveloperPreferenceTest() {
        // Nothing listens there: a call sent to this host is never answered.
        engine::PlayerPrefs::SetInt("Lumvale/UseLocalHostAzureCalls", 1);
        engine::PlayerPrefs::SetString("Lumvale/LocalHostAzureHost", "127.0.0.1:1");
    }

    static bool AuthenticatedThroughTheBackend() {
        const auto& sent = sdk::playfab::PlayFabClient::SentFunctions();
        return std::any_of(sent.begin(), sent.end(), [](const auto& call) { return call.FunctionName == "authenticate"; });
    }
};

#ifdef RINGWORD_DEVELOPER_BUILD

TEST_F(DeveloperPreferenceTest, ADevelopersBuildSendsTheCallsToTheFunctionHost) {
    Advance(5.0f);
    EXPECT_TRUE(PlayFabManager::UseLocalHostAzureCalls());
    EXPECT_FALSE(AuthenticatedThroughTheBackend()) << "the host is asked, not the backend";
}

#else

TEST_F(DeveloperPreferenceTest, AReleaseBuildIgnoresThePreferenceAndPlays) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    EXPECT_FALSE(PlayFabManager::UseLocalHostAzureCalls());
    EXPECT_TRUE(AuthenticatedThroughTheBackend());
}

#endif

}  // namespace
