#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/SignInFixture.h"

namespace {

using sdk::playfab::BackendFault;
using State = PlayFabManager::LoadingState;

class SignInLoadingTest : public SignInTest {
protected:
    // Signs in, noting the most retries of a start-up call the loading screen was told of.
    void LoginWatchingRetries() {
        Manager().Login();
        for (int step = 0; step < 600 && !ServicesHandler::PlayFabIsDoneLoading() && !Manager().SignIn().connectionError;
             ++step) {
            host_.Advance(0.1f);
            mostRetries_ = std::max(mostRetries_, Manager().SignIn().retryLoadingCounter);
        }
    }
    std::int32_t mostRetries_ = 0;
};

TEST_F(SignInLoadingTest, TheLoadingBarEndsAtThePlayersDataAndTheServerClockIsKept) {
    LoginAndDrain();
    const auto& state = Manager().SignIn();
    EXPECT_EQ(state.loadingState, State::kPlayerData);
    EXPECT_EQ(state.loadingCounter, 10);
    const auto& result = Manager().Provider().AuthenticateResultData();
    ASSERT_TRUE(result);
    EXPECT_GT(result->serverTime, 0);
    EXPECT_EQ(Manager().ServerDateTime(), result->serverTime + Manager().CurrentServerSettings().serverTimeOffset);
}

TEST_F(SignInLoadingTest, TheLoadingBarNeverPassesItsEnd) {
    for (int step = 0; step < 20; ++step) {
        Manager().AdvanceLoadingState(State::kCatalog, 2);
    }
    EXPECT_EQ(Manager().SignIn().loadingCounter, PlayFabManager::kMaxLoadingCounter);
}

TEST_F(SignInLoadingTest, AnAuthenticateRetriedShowsItsTriesThenGoesOn) {
    Faults().FailNext(2, BackendFault::WithError(1123, 503, "ServiceUnavailable"));
    LoginWatchingRetries();
    ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
    EXPECT_EQ(mostRetries_, 2);
    EXPECT_EQ(Manager().SignIn().retryLoadingMax, 5);
    EXPECT_EQ(Manager().SignIn().retryLoadingCounter, 0) << "the next step forgets the retries";
    EXPECT_FALSE(Manager().SignIn().connectionError);
}

TEST_F(SignInLoadingTest, AnAuthenticateThatIsNotRetriedStopsWithItsConnectionError) {
    Faults().FailNext(1, BackendFault::WithError(1000, 400, "InvalidParams"));
    LoginWatchingRetries();
    EXPECT_FALSE(ServicesHandler::PlayFabIsDoneLoading());
    ASSERT_TRUE(Manager().SignIn().connectionError);
    EXPECT_EQ(Manager().SignIn().retryLoadingCounter, 1);
    EXPECT_EQ(Manager().SignIn().retryLoadingMax, 1);
}

}  // namespace
