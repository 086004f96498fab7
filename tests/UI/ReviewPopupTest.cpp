/*
 * Checks when coming back from a landmark opens the in-app review prompt. SetUp installs the
 * configuration, starts the services and waits out an early token fetch. BackFromLandmark then
 * sets the player's region and runs the check, and launches and logged attempts are read a few
 * frames later. Attempts are counted over the whole event log, so they are compared with the
 * number noted at the start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Review/InAppReview.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Review/LTReviewManager.h"
#include "UI/UIController.h"

namespace {

using sdk::review::InAppReview;

// A region whose configuration prompts from the 3rd completed task on, every 2nd one.
class ReviewPopupTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::size_t attemptsAtStart_ = 0;

    void SetUp() override {
        auto config = std::make_shared<ConfigValues>();
        config->promptConfig->promptAfterTask = 3;
        config->promptConfig->promptEveryTask = 2;
        // In place before the services start, so that anything reading the configuration at that
        // point sees these numbers.
        PlayFabManager::CreateInstance().TitleData().SetConfigValues(config);
        ServicesHandler::CreateInstance();
        host_.Advance(1.0f);  // the hub's review prompt fetches its token early, an attempt that shows nothing
        attemptsAtStart_ = Attempts();
    }

    // A null task is allowed and means that none is active. The cases vary only the number of
    // completed tasks, so one name fills the whole list.
    static void BackFromLandmark(std::shared_ptr<PlayerTask> active, std::size_t completedTasks) {
        auto region = std::make_shared<RegionPlayerData>();
        region->completedTasks.assign(completedTasks, "task");
        region->ActiveTask = std::move(active);
        UserData::Instance().CurrentRegion = region;
        UIController::CheckReviewPopup();
    }

    static std::size_t Attempts() {
        std::size_t attempts = 0;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            attempts += event.name == "try_show_ratingprompt" ? 1 : 0;
        }
        return attempts;
    }
};

TEST_F(ReviewPopupTest, ACompletedTaskPromptsAtTheConfiguredCounts) {
    struct Case {
        std::size_t completed;
        int launches;
    };
    // The interval is counted from zero, not from the third task: 3 is high enough but odd, 4 and
    // 6 divide by 2, and 2 divides but is below 3.
    const Case cases[] = {{2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        // Each case gets a fresh launch and set-up: expecting 1 for both 4 and 6 needs the launch
        // count to start from zero again.
        host_.Relaunch();
        SetUp();
        BackFromLandmark(std::make_shared<PlayerTask>(), c.completed);
        host_.Frames(3);
        EXPECT_EQ(InAppReview::LaunchCount(), c.launches);
        EXPECT_NE(ServicesHandler::Instance()->gameObject()->GetComponent<LTReviewManager>(), nullptr)
            << "added to the hub's object when missing";
    }
}

TEST_F(ReviewPopupTest, ATravelOrUnfinishedTaskAsksForNothing) {
    auto friends = std::make_shared<FriendsPlayerTask>();
    auto definition = journey_test::Task("friends_1");
    definition->type = std::string(TaskData::FriendsType);
    friends->LinkTaskData(definition, true);
    ASSERT_FALSE(friends->IsCompleted());
    auto travel = std::make_shared<TravelPlayerTask>("lm3", false);
    ASSERT_TRUE(travel->IsTravelTask());
    for (const std::shared_ptr<PlayerTask>& task : {std::shared_ptr<PlayerTask>(friends), std::shared_ptr<PlayerTask>(travel),
                                                    std::shared_ptr<PlayerTask>()}) {
        // Four completed tasks do prompt after an ordinary finished task, so here only the task
        // itself can hold the prompt back.
        BackFromLandmark(task, 4);
        host_.Frames(3);
    }
    EXPECT_EQ(InAppReview::LaunchCount(), 0);
    EXPECT_EQ(Attempts(), attemptsAtStart_) << "no attempt beyond the early token fetch";
}

}  // namespace
