// The story director's stand-in: a story plays for its set time, keeps its name, runs its finish once, and a
// skip ends it at once with its report.
#include "Story/TaskAnimationDirector.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/TestHost.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/CoroutineManager.h"

namespace {

// The finish of any story loaded here raises the same counter, so with two stories finished_ is
// their total.
class TaskAnimationDirectorTest : public ::testing::Test, protected engine::TestHost {
protected:
    TaskAnimationDirectorTest() : director_(TaskAnimationDirector::CreateInstance()) {
        // The callback captures this, so the destructor has to unsubscribe it before the fixture
        // goes away.
        listening_ = AnalyticsEvents::Send().Subscribe([this](std::string_view name, AppsFlyerContent, const AFData& data) {
            if (name == "story_skipped") {
                skips_.push_back(std::get<double>(data.at("skip_duration")));
            }
        });
    }

    ~TaskAnimationDirectorTest() override { AnalyticsEvents::Send().Unsubscribe(listening_); }

    // Loads the story with a finish that counts its runs and takes a frame.
    void Load(const std::string& name) {
        CoroutineManager::StartRoutine(director_->LoadAnimation(name, [this]() -> engine::Routine {
            ++finished_;
            co_yield nullptr;
        }));
        // The routine needs a frame to get the story going; the tests look at the playing state
        // right after Load.
        Frames(1);
    }

    TaskAnimationDirector* director_;
    engine::Event<std::string_view, AppsFlyerContent, const AFData&>::Token listening_ = 0;
    int finished_ = 0;
    std::vector<double> skips_;
};

TEST_F(TaskAnimationDirectorTest, AStoryPlaysItsSetTimeThenItsFinishRunsOnce) {
    Load("welcome");
    EXPECT_TRUE(director_->HasAnimationInPlayingState());
    EXPECT_EQ(director_->ActiveAnimationName(), "welcome");
    EXPECT_EQ(director_->LoadedStories(), std::vector<std::string>{"taskAnimations/welcome"});
    // Stops 0.2s short of the end, and the next step goes 0.2s past it, so frame steps cannot blur
    // the result.
    Advance(TaskAnimationDirector::kStorySeconds - 0.2F);
    EXPECT_EQ(finished_, 0);
    Advance(0.4F);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(director_->HasAnimationInPlayingState());
    // A second full playing time would reveal a finish that runs again.
    Advance(TaskAnimationDirector::kStorySeconds);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(skips_.empty());
}

TEST_F(TaskAnimationDirectorTest, ASkipEndsTheStoryAtOnceAndReportsHowLongItWasWatched) {
    Load("welcome");
    Advance(0.5F);
    auto skip = director_->SkipAnimation(0.5F);
    CoroutineManager::StartRoutine(std::move(skip));
    Frames(3);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(director_->HasAnimationInPlayingState());
    // The report carries the duration handed to SkipAnimation. 0.5 is exact in both float and
    // double, so plain equality holds.
    EXPECT_EQ(skips_, std::vector<double>{0.5});
}

TEST_F(TaskAnimationDirectorTest, NothingIsSkippedWithoutAPlayingStory) {
    CoroutineManager::StartRoutine(director_->SkipAnimation(1.0F));
    Frames(2);
    EXPECT_TRUE(skips_.empty());
}

TEST_F(TaskAnimationDirectorTest, ANewStoryDropsThePlayingOneWithoutItsFinish) {
    Load("first");
    Load("second");
    // Long enough for both stories to end, so a count of 1 shows that the dropped one's finish
    // does not come late. The name and the list of loaded stories outlast the playing.
    Advance(TaskAnimationDirector::kStorySeconds + 0.5F);
    EXPECT_EQ(finished_, 1) << "only the second's";
    EXPECT_EQ(director_->ActiveAnimationName(), "second");
    EXPECT_EQ(director_->LoadedStories().size(), 2U);
}

}  // namespace
