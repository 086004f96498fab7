/*
 * Pins down how engine::Event treats its handlers: the order of calls, removal by token, and
 * changes made while an Invoke is running.
 */
#include "Platform/Engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, CallsHandlersInSubscriptionOrder) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
}

TEST(Event, UnsubscribeRemovesOnlyThatHandler) {
    engine::Event<> event;
    int a = 0;
    int b = 0;
    auto tokenA = event.Subscribe([&] { ++a; });
    event.Subscribe([&] { ++b; });
    EXPECT_TRUE(event.Unsubscribe(tokenA));
    // A token works once; the second removal finds nothing and reports false.
    EXPECT_FALSE(event.Unsubscribe(tokenA));
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Event, ChangesDuringInvokeTakeEffectOnTheNextCall) {
    engine::Event<> event;
    int late = 0;
    engine::Event<>::Token self = 0;
    int selfCalls = 0;
    // The handler removes itself and adds another while it runs. The first Invoke must finish with
    // the old list, so late stays 0 until the second one.
    self = event.Subscribe([&] {
        ++selfCalls;
        event.Unsubscribe(self);
        event.Subscribe([&] { ++late; });
    });
    event.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(late, 1);
}

}  // namespace
