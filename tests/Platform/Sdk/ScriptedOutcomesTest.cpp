/*
 * Queues outcomes up front and takes one per call, where an empty optional means success and a
 * filled one carries the scripted error.
 */
#include "Platform/Sdk/ScriptedOutcomes.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ScriptedOutcomesTest, CallsTakeWhatWasScriptedInOrderThenSucceed) {
    sdk::ScriptedOutcomes<std::string> outcomes;
    outcomes.FailNext(2, "timeout");
    outcomes.SucceedNext(1);
    outcomes.FailNext(1, "refused");
    outcomes.FailNext(0, "never");
    std::vector<std::optional<std::string>> taken;
    // Four outcomes are queued, since a count of 0 adds none, so calls five and six show the
    // default success.
    for (int call = 0; call < 6; ++call) {
        taken.push_back(outcomes.Take());
    }
    EXPECT_EQ(taken, (std::vector<std::optional<std::string>>{"timeout", "timeout", std::nullopt, "refused",
                                                               std::nullopt, std::nullopt}));
}

}  // namespace
