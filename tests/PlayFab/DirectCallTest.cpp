/*
 * Queues cloud calls with a local server address set as the function host, lets the queue run, and
 * reads the effect from the player's balance, the list of calls sent through the relay, or the
 * error callbacks. The fixture signs in before it turns the switch on, so the sign-in does not
 * depend on it. Developer builds run the two direct-call tests, and other builds run one that
 * expects the relay to carry the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/PlayerPrefs.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/LVCallResult.h"

namespace {

// The developer's switch sends the queue's calls to a function host directly; here the embedded backend's
// server plays the host, and the relay of the same server is not used.
class DirectCallTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UseLoopback();
        SignIn();
        engine::PlayerPrefs::SetString("Lumvale/LocalHostAzureHost", ServerHost());
        PlayFabManager::SetUseLocalHostAzureCalls(true);
    }

    void QueueCall(const std::string& function, serial::Doc parameters, QueuedPlayFabRequest::Callback onError = nullptr) {
        Queue().QueueCloudScript(function, "", std::move(parameters), false, nullptr, std::move(onError),
                                 PlayFabManager::kNoRetryLimit, true);
    }
};

#ifdef RINGWORD_DEVELOPER_BUILD

TEST_F(DirectCallTest, CallsGoWholeToTheHostUnderTheirOwnNamesAndAnUnansweredOneIsTriedAgain) {
    serial::Doc parameters = serial::Doc::object();
    parameters["rewards"] = serial::Doc::parse(R"([{"CO":5}])");
    parameters["long"] = std::string(50000, 'a');
    Queue().QueueCloudScript("storeWordsMade", "dev7", parameters, false, nullptr, nullptr, PlayFabManager::kNoRetryLimit,
                             true);
    Drain();
    EXPECT_TRUE(Sent().empty()) << "the relay is not used";
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 5) << "applied though longer than the zip threshold";

    // Port 1 stands for a host that does not answer, so this call fails while the balance stays at
    // 5.
    engine::PlayerPrefs::SetString("Lumvale/LocalHostAzureHost", "127.0.0.1:1");
    std::optional<LVCallResult> failure;
    QueueCall("storeWordsMade", serial::Doc::parse(R"({"rewards":[{"CO":2}]})"),
              [&](const LVCallResult& result) { failure = result; });
    // The loop ends at the first reported failure, so the address can be put back while the call
    // still waits for its retry. The bound of 2000 frames turns a failure that never comes into a
    // failed assertion instead of a hang.
    for (int frame = 0; frame < 2000 && !failure; ++frame) {
        WaitForAnswer();
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->IsDirectCall);
    EXPECT_EQ(failure->UsedHost, "127.0.0.1:1");
    EXPECT_EQ(failure->ResultCode, ServerResultID::ServerNotResponding);
    EXPECT_TRUE(failure->ShouldRetryRequest());
    engine::PlayerPrefs::SetString("Lumvale/LocalHostAzureHost", ServerHost());
    Drain();
    // The 5 of the first call plus the 2 of this one: a first call applied again would give 12,
    // and a retry that was lost would leave 5.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 7) << "the host answered the retry";
}

TEST_F(DirectCallTest, TheHostsRefusalIsAnHttpErrorThatStopsTheGame) {
    int restarts = 0;
    Queue().HardError().Subscribe([&](const LVCallResult& result) {
        ++restarts;
        EXPECT_EQ(result.ResultCode, ServerResultID::HttpError);
        EXPECT_EQ(result.HttpCode, 401);
    });
    // SetUp has already signed in, so the credentials must be dropped here for the host to answer
    // 401. The expectations inside the handler run only when it is called, which is why the count
    // of 1 is checked as well.
    sdk::playfab::PlayFabClient::ForgetAllCredentials();
    Queue().QueueCloudScript("storeWordsMade", "", serial::Doc::object(), false, nullptr, nullptr,
                             PlayFabManager::kNoRetryLimit, false);
    Drain();
    EXPECT_EQ(restarts, 1);
}

#else

TEST_F(DirectCallTest, AReleaseBuildKeepsTheSwitchOff) {
    // SetUp has already asked for the switch to be on, so false here means that request had no
    // effect in this build.
    EXPECT_FALSE(PlayFabManager::UseLocalHostAzureCalls());
    QueueCall("storeWordsMade", serial::Doc::parse(R"({"rewards":[{"CO":5}]})"));
    Drain();
    EXPECT_EQ(Sent().size(), 1u) << "through the relay";
}

#endif

}  // namespace
