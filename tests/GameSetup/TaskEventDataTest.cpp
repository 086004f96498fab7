// The task's own fields that the services add to the analytics events the model announces of it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/RegionFixture.h"
#include "Platform/Analytics/Analytics.h"

namespace {

using TaskEventDataTest = RegionTest;

// "key=value" of each parameter, in the order sent.
std::string Fields(const AFData& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // The separator goes in front of each field but the first, so the text has no stray space
        // and can be joined with others.
        text += (text.empty() ? "" : " ") + key + "=" +
                std::visit([](const auto& v) {
                    // Decided at compile time, because std::to_string accepts neither a string nor
                    // an empty value, and every branch must return the same type for std::visit.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        return v;
                    } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                        return std::string("null");
                    } else {
                        // Would give "1" for a bool. The "true" expected below therefore shows
                        // that the values arrive as text already.
                        return std::to_string(v);
                    }
                }, value);
    }
    return text;
}

TEST_F(TaskEventDataTest, UnlockingAndFinishingReportTheTaskButNotForInstantTasks) {
    auto definition = Def("lm2_1", "story", {"lm2", "lm3"});
    definition->goal = Amount(40);
    auto progress = Progress({definition});
    auto task = Unlocked(*progress, definition);
    // The amount of 45 is past the goal of 40, so even the unlock event reports
    // task_completed=true, along with task_progress=45.
    task->status = RequirementStatus{.currentAmount = 45, .levelsPlayed = 2};
    task->CreateLevelState("lvl_1");
    // Reported in lower case with an underscore, as golden_letter.
    task->levelState->activeVariation = VariationType::GoldenLetter;

    task->SendTaskUnlockedBIEvent();
    FinishLevelResult result;
    // The completion event reports 45 - 40 = 5 as exceeded_amount. Without a result, as in the
    // next call but one, it reports 0.
    result.ProgressAfterFinishTask = 45;
    result.GoalAtLevelEnd = 40;
    task->SendTaskCompletedBIEvent(&result, "played_level");
    task->SendTaskCompletedBIEvent(nullptr, "fix_missing");
    // Changes the definition under the existing task. The two calls that follow must log nothing,
    // so the list of names stays at three.
    definition->type = std::string(TaskData::InstantType);
    task->SendTaskUnlockedBIEvent();
    task->SendTaskCompletedBIEvent(nullptr, "instant_arrive");

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"task_unlocked", "task_finished", "task_finished"}));
    // The texts are compared whole, so the order of the fields counts too. A field without a
    // value, such as task_level, is still sent with its key.
    const std::string fields = "task_type=story task_id=lm2_1 landmark=lm2 collection=story task_level= task_progress=45 "
                               "task_levels_played=2 task_completed=true variation=golden_letter sec_until_active=0 "
                               "sec_active=0 has_timer=false";
    // The gateway's player context follows: the backend's clock and the balances, as the player data is not
    // signed in.
    const std::string context = " time_since_install=1709622000000 gem_balance=0 coin_balance=0 diamond_balance=0 "
                                "hint1_balance=0 hint2_balance=0 hint3_balance=0 hint4_balance=0 hint5_balance=0";
    const auto& events = sdk::analytics::LoggedEvents();
    EXPECT_EQ(Fields(events[0].parameters), fields + context);
    // The completion's own fields stand between those of the task and the player context.
    EXPECT_EQ(Fields(events[1].parameters), fields + " exceeded_amount=5 method=played_level" + context);
    EXPECT_EQ(Fields(events[2].parameters), fields + " exceeded_amount=0 method=fix_missing" + context);
}

TEST_F(TaskEventDataTest, ATravelReportsItsEnds) {
    // Called for what it sets up; the result is not needed.
    Progress({});
    auto travel = Travel("lm1", "lm4");
    travel->LinkTaskData(travel->task, true);
    travel->SendTaskUnlockedBIEvent();
    // Also guards the access to the first event below.
    ASSERT_EQ(EventNames(), std::vector<std::string>{"task_unlocked"});
    const std::string fields = Fields(sdk::analytics::LoggedEvents()[0].parameters);
    // The three fields are searched as one piece, so it also shows that a travel has no landmark
    // field between its id and its collection, unlike the story task above. The id is made with
    // the destination: lm4 gives travel_lm4.
    EXPECT_NE(fields.find("task_type=travel task_id=travel_lm4 collection=travel"), std::string::npos) << fields;
    EXPECT_NE(fields.find("old_landmark=lm1 new_landmark=lm4"), std::string::npos) << fields;
}

}  // namespace
