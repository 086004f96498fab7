/*
 * Checks that ResetAll runs the registered callbacks, the latest registration first. The callbacks
 * capture nothing and reach their data through a global or a static pointer.
 */
#include "Platform/Engine/StaticState.h"

#include <gtest/gtest.h>

namespace {

int g_counter = 0;
const bool g_registered = engine::StaticState::Register([] { g_counter = 0; });

TEST(StaticState, ResetAllReturnsRegisteredStateToItsStart) {
    ASSERT_TRUE(g_registered);
    g_counter = 7;
    engine::StaticState::ResetAll();
    EXPECT_EQ(g_counter, 0);
}

TEST(StaticState, ResetsRunInReverseRegistrationOrder) {
    std::vector<int> order;
    static std::vector<int>* sink = nullptr;
    sink = &order;
    static const bool first = engine::StaticState::Register([] { if (sink) sink->push_back(1); });
    static const bool second = engine::StaticState::Register([] { if (sink) sink->push_back(2); });
    ASSERT_TRUE(first && second);
    engine::StaticState::ResetAll();
    // The vector ends with this test, so a later ResetAll that reaches these callbacks must find a
    // null sink.
    sink = nullptr;
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

}  // namespace
