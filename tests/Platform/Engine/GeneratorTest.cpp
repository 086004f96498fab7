/*
 * Checks that a Generator does its work lazily, can be walked once, passes on exceptions and
 * releases its resources. Counted logs each step of its body to a Trace, which lets the tests see
 * how far the coroutine has run.
 */
#include "Platform/Engine/Generator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Generator;

struct Trace {
    std::vector<std::string> events;
};

// Lives inside the coroutine, so "released" is logged when the body ends or when a suspended
// generator is destroyed.
struct Guard {
    Trace& trace;
    ~Guard() { trace.events.push_back("released"); }
};

Generator<int> Counted(Trace& trace, int n) {
    trace.events.push_back("opened");
    Guard guard{trace};
    for (int i = 0; i < n; ++i) {
        trace.events.push_back("read " + std::to_string(i));
        co_yield i;
    }
}

TEST(GeneratorTest, RunsOnlyAsFarAsTheConsumerReads) {
    Trace trace;
    {
        Generator<int> numbers = Counted(trace, 5);
        // Calling Counted runs none of its body; begin() runs it up to the first co_yield.
        EXPECT_TRUE(trace.events.empty());
        auto it = numbers.begin();
        EXPECT_EQ(*it, 0);
        ++it;
        EXPECT_EQ(*it, 1);
        EXPECT_EQ(trace.events, (std::vector<std::string>{"opened", "read 0", "read 1"}));
    }
    EXPECT_EQ(trace.events.back(), "released");  // an early stop releases the walk
}

TEST(GeneratorTest, WalksToTheEndOnce) {
    Trace trace;
    std::vector<int> seen;
    Generator<int> numbers = Counted(trace, 3);
    for (const int v : numbers) {
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(trace.events.back(), "released");
    EXPECT_TRUE(numbers.begin() == numbers.end());  // no rewinding
    Generator<int> empty;
    EXPECT_TRUE(empty.begin() == empty.end());
}

Generator<std::string> Failing() {
    co_yield "first";
    throw std::runtime_error("source failed");
}

TEST(GeneratorTest, ErrorsReachTheConsumer) {
    Generator<std::string> texts = Failing();
    auto it = texts.begin();
    EXPECT_EQ(*it, "first");
    EXPECT_EQ(it->size(), 5u);
    // The exception thrown after the first value surfaces from the increment, and the iterator
    // then equals end().
    EXPECT_THROW(++it, std::runtime_error);
    EXPECT_TRUE(it == texts.end());
}

TEST(GeneratorTest, MovesKeepTheWalkPosition) {
    Trace trace;
    Generator<int> a = Counted(trace, 3);
    auto it = a.begin();
    ++it;
    Generator<int> b = std::move(a);
    std::vector<int> rest;
    // begin() on the moved-to generator does not advance it: the walk stood at 1, so 1 and 2
    // remain.
    for (auto i = b.begin(); i != b.end(); ++i) {
        rest.push_back(*i);
    }
    EXPECT_EQ(rest, (std::vector<int>{1, 2}));
}

}  // namespace
