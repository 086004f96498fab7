/*
 * Checks when LTReviewManager asks the platform for a review, what it reports to analytics and how
 * often it requests a token or launches the review sheet. RequestReview works over several frames:
 * it may test the task gate, fetches a token, and launches only if told to, so tests run frames
 * before looking at the counts. Its first argument applies the gate and its second allows the
 * launch. Every reported attempt adds one "try_show_ratingprompt" event, whose code tells the
 * attempts apart.
 */
#include "Services/Review/LTReviewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Review/InAppReview.h"
#include "PlayFab/PlayFabManager.h"

namespace {

using sdk::review::InAppReview;
using sdk::review::InAppReviewTesting;

class ReviewTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    PlayFabManager* manager_ = nullptr;
    LTReviewManager review_;

    void SetUp() override { manager_ = &PlayFabManager::CreateInstance(); }

    // Sets both sides of the task gate: the configured start and step, and how many tasks the
    // current region has completed. Only the number of tasks matters, so all entries have the same
    // name.
    void Configure(std::int32_t after, std::int32_t every, std::size_t completedTasks) {
        auto config = std::make_shared<ConfigValues>();
        config->promptConfig->promptAfterTask = after;
        config->promptConfig->promptEveryTask = every;
        manager_->TitleData().SetConfigValues(config);
        auto region = std::make_shared<RegionPlayerData>();
        region->completedTasks.assign(completedTasks, "task");
        UserData::Instance().CurrentRegion = region;
    }

    // One entry for each reported attempt, in order, so the length of the list also tells how many
    // attempts were reported.
    static std::vector<std::string> ReportedCodes() {
        std::vector<std::string> codes;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == "try_show_ratingprompt") {
                codes.push_back(std::get<std::string>(event.parameters.at("errorCode")));
            }
        }
        return codes;
    }
};

TEST_F(ReviewTest, TheTaskGatePromptsFromTheConfiguredTaskAtTheConfiguredStep) {
    struct Case {
        std::int32_t after;
        std::int32_t every;
        std::int32_t completed;
        bool prompts;
    };
    // With a start of 3 and a step of 2, the counts 4, 6 and 8 prompt while 3 and 5 do not. A
    // count of 2 fits the step but lies before the start. Steps of -1 and 0 do not prompt, and the
    // zero must not lead to a division.
    const Case cases[] = {{0, -1, 4, false}, {3, 2, 3, false}, {3, 2, 4, true}, {3, 2, 5, false},
                          {3, 2, 6, true},   {3, 2, 8, true},  {3, 2, 2, false}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LTReviewManager::PassesGate(c.completed, c.after, c.every), c.prompts)
            << c.after << "/" << c.every << " after " << c.completed;
    }
    Configure(0, -1, 4);
    // An attempt stopped by the gate ends without any report, which is why the next attempt's code
    // is the only one in the list.
    review_.RequestReview(true, true);
    host_.Frames(3);
    EXPECT_TRUE(ReportedCodes().empty()) << "the default configuration never prompts, and sends nothing";
    Configure(3, 2, 4);
    review_.RequestReview(true, true);
    host_.Frames(3);
    EXPECT_EQ(ReportedCodes(), std::vector<std::string>{""});
    EXPECT_EQ(InAppReview::LaunchCount(), 1);
}

TEST_F(ReviewTest, AnAttemptThatDoesNotLaunchStillReportsWhatItFetched) {
    struct Case {
        const char* name;
        bool requestFails;
        bool launch;
        bool skipRateThisGame;
        const char* code;
    };
    // Three different reasons keep the launch count at zero: the caller did not ask for a launch,
    // the token request failed, or the server settings turn rating off. Each must still reach both
    // analytics and the caller's callback, with the same code.
    const Case cases[] = {{"the start-up fetch", false, false, false, ""},
                          {"a failed request", true, true, false, "ErrorRequestingFlow"},
                          {"the server skips rating", false, true, true, ""}};
    for (const Case& c : cases) {
        host_.Relaunch();
        SetUp();
        if (c.requestFails) {
            InAppReviewTesting::Requests().FailNext(1, sdk::review::ReviewError::ErrorRequestingFlow);
        }
        manager_->CurrentServerSettings().skipRateThisGame = c.skipRateThisGame;
        std::vector<std::string> answered;
        // A manager of its own for each case, so that no token fetched in one can be used in the
        // next.
        LTReviewManager review;
        review.RequestReview(false, c.launch, [&answered](const std::string& code) { answered.push_back(code); });
        host_.Frames(3);
        EXPECT_EQ(ReportedCodes(), std::vector<std::string>{c.code}) << c.name;
        EXPECT_EQ(answered, std::vector<std::string>{c.code}) << c.name;
        EXPECT_EQ(InAppReview::LaunchCount(), 0) << c.name;
    }
}

TEST_F(ReviewTest, OnTheHubItsStartFetchesATokenAndTheFirstPromptLaunchesWithIt) {
    auto* hub = engine::GameObject::Create("ServicesHandler");
    // As a component its start is run by the engine's frames, without any call from the test. The
    // game object owns it, so the pointer is only borrowed.
    LTReviewManager* review = hub->AddComponent<LTReviewManager>();
    host_.Frames(3);
    EXPECT_EQ(ReportedCodes(), std::vector<std::string>{""});
    EXPECT_EQ(InAppReview::LaunchCount(), 0) << "the start only fetches";
    EXPECT_EQ(InAppReview::RequestCount(), 1);

    review->RequestReview(false, true);
    host_.Frames(3);
    EXPECT_EQ(InAppReview::LaunchCount(), 1);
    // The token fetched at the start is kept for the first launch, so launching adds no second
    // request.
    EXPECT_EQ(InAppReview::RequestCount(), 1) << "the early token is used";
}

TEST_F(ReviewTest, ASecondLaunchWhileOneRunsReportsAfterTenSeconds) {
    // Holding the launch keeps the first review open, so the second request meets an active one.
    // Without this, the first would end within the three frames.
    InAppReviewTesting::HoldLaunches(true);
    review_.RequestReview(false, true);
    host_.Frames(3);
    ASSERT_TRUE(review_.IsReviewActive());
    review_.RequestReview(false, true);
    // The wait is checked from both sides: nothing is reported half a second before its end, and
    // the code is there half a second after it.
    host_.Advance(LTReviewManager::AlreadyActiveWaitSeconds - 0.5F);
    EXPECT_TRUE(ReportedCodes().empty());
    host_.Advance(1.0F);
    EXPECT_EQ(ReportedCodes(), std::vector<std::string>{"review_already_active"});
    // The first attempt reports only when its launch ends, so its code comes after that of the
    // second attempt, although it began earlier.
    InAppReviewTesting::FinishLaunches();
    EXPECT_EQ(ReportedCodes(), (std::vector<std::string>{"review_already_active", ""}));
    EXPECT_EQ(InAppReview::LaunchCount(), 1) << "the second attempt's token waits for the next launch";
}

}  // namespace
