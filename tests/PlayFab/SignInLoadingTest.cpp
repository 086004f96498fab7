/*
 * Drives the sign-in against the embedded backend and checks what the loading screen can read of
 * it: the bar's state and counter, the retries, the connection error, and the avatar shown at the
 * end. The tests read the manager's SignIn() state, which Login starts afresh and the host's
 * Advance moves on. Faults are queued before the login, so that the start-up call meets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/UI/Sprite.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/SignInFixture.h"
#include "Utilities/SpriteProvider.h"

namespace {

using sdk::playfab::BackendFault;
using State = PlayFabManager::LoadingState;

class SignInLoadingTest : public SignInTest {
protected:
    // Signs in, noting the most retries of a start-up call the loading screen was told of.
    void LoginWatchingRetries() {
        Manager().Login();
        // Unlike the fixture's Login, this stops at a connection error, and it allows 600 steps of
        // 0.1, or 60 seconds of host time, to leave room for retries.
        for (int step = 0; step < 600 && !ServicesHandler::PlayFabIsDoneLoading() && !Manager().SignIn().connectionError;
             ++step) {
            host_.Advance(0.1f);
            // Sampled after each step, because the counter is back at 0 once loading goes on.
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
    // The server clock is authenticate's time plus the offset from the settings, so the offset has
    // to be added here too.
    EXPECT_EQ(Manager().ServerDateTime(), result->serverTime + Manager().CurrentServerSettings().serverTimeOffset);
}

TEST_F(SignInLoadingTest, ASignInAgainIsLoadingUntilItsDataIsIn) {
    LoginAndDrain();
    Manager().Login();
    // Checked before the host advances: the second Login itself must take back the finished state
    // of the first.
    EXPECT_FALSE(ServicesHandler::PlayFabIsDoneLoading());
    EXPECT_FALSE(Manager().SignIn().authenticateDone);
    EXPECT_EQ(Manager().SignIn().loadingCounter, 0);
    LoginAndDrain();
    EXPECT_TRUE(Manager().SignIn().authenticateDone);
}

TEST_F(SignInLoadingTest, TheLoadingBarNeverPassesItsEnd) {
    for (int step = 0; step < 20; ++step) {
        Manager().AdvanceLoadingState(State::kCatalog, 2);
    }
    EXPECT_EQ(Manager().SignIn().loadingCounter, PlayFabManager::kMaxLoadingCounter);
}

TEST_F(SignInLoadingTest, AnAuthenticateRetriedShowsItsTriesThenGoesOn) {
    // Two failures use up two retries and the third try gets through, so the screen shows at most
    // 2 of 5.
    Faults().FailNext(2, BackendFault::WithError(1123, 503, "ServiceUnavailable"));
    LoginWatchingRetries();
    ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
    EXPECT_EQ(mostRetries_, 2);
    EXPECT_EQ(Manager().SignIn().retryLoadingMax, 5);
    EXPECT_EQ(Manager().SignIn().retryLoadingCounter, 0) << "the next step forgets the retries";
    EXPECT_FALSE(Manager().SignIn().connectionError);
}

TEST_F(SignInLoadingTest, AnAuthenticateThatIsNotRetriedStopsWithItsConnectionError) {
    // This error is not retried: the screen is told 1 of 1 and the connection error ends the loop.
    Faults().FailNext(1, BackendFault::WithError(1000, 400, "InvalidParams"));
    LoginWatchingRetries();
    EXPECT_FALSE(ServicesHandler::PlayFabIsDoneLoading());
    ASSERT_TRUE(Manager().SignIn().connectionError);
    EXPECT_EQ(Manager().SignIn().retryLoadingCounter, 1);
    EXPECT_EQ(Manager().SignIn().retryLoadingMax, 1);
}

}  // namespace

namespace {

TEST_F(SignInLoadingTest, TheEndOfLoadingShowsThePlayersAvatar) {
    SpriteProvider::CreateInstance();
    auto friends = std::make_shared<assets::SpriteAtlas>("friends");
    friends->Add(ui::Sprite::Create("mystery", 8, 8));
    assets::Addressables::RegisterAsset("atlases/friends", friends);
    LoginAndDrain();
    int shown = 0;
    bool finished = false;
    // A null avatar adds 100, so a total of 1 means exactly one call, and with a real sprite.
    Manager().OnAvatarURLChanged().Subscribe([&](ui::Sprite* avatar, ui::Sprite*) { shown += avatar ? 1 : 100; });
    Manager().OnAllFinished().Subscribe([&](bool done) { finished = done; });
    Manager().OnAllFinishedLoading();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(finished);
}

}  // namespace
