/*
 * Exercises the Linq helpers for visiting, projecting, flattening, clamped reads and extremes, and
 * then Linq::Await, which drives a coroutine to its end. Many checks count or log the callbacks as
 * well as comparing results, because how often and how far a helper walks its source is part of
 * what is pinned. Empty sources get their own checks, since some helpers return a default for them
 * and Clamped throws. The coroutines near the end write to a shared log whose order shows how
 * nested routines are run.
 */
#include "Utilities/Linq.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>


namespace {

TEST(LinqTest, VisitingWithIndices) {
    std::vector<std::pair<int, std::string>> seen;
    EXPECT_EQ(Linq::For(std::vector<std::string>{"a", "b", "c"}, [&seen](int i, const std::string& e) {
                  seen.emplace_back(i, e);
              }),
              3);
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {2, "c"}}));
    // The result is the number of elements visited, so an empty source gives 0. FAIL() would
    // report a failure if the callback ran at all.
    EXPECT_EQ(Linq::For(std::vector<int>{}, [](int, int) { FAIL(); }), 0);
    int sum = 0;
    Linq::ForEach(std::vector<int>{1, 2, 3}, [&sum](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

TEST(LinqTest, ForEnumCountsFromZeroInEveryWalk) {
    const std::vector<std::string> source = {"a", "b", "c"};
    std::vector<int> indices;
    // Logs each index it is given, so the test can tell how many elements a walk has really
    // projected.
    auto actor = [&indices](int i, const std::string& e) {
        indices.push_back(i);
        return e + std::to_string(i);
    };
    std::vector<std::string> first;
    for (const auto& v : Linq::ForEnum(source, actor)) {
        first.push_back(v);
    }
    EXPECT_EQ(first, (std::vector<std::string>{"a0", "b1", "c2"}));
    {
        // Starts a second walk and leaves it after one step. The log gains just 0 and 1: indices
        // restart for a new walk, and the third element is not projected when nobody asks for it.
        auto walk = Linq::ForEnum(source, actor);
        auto it = walk.begin();
        ++it;
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(LinqTest, SelectINotNullAndSelectMany) {
    std::vector<std::pair<int, std::string>> pairs;
    for (const auto& p : Linq::SelectI(std::vector<std::string>{"a", "b"})) {
        pairs.emplace_back(p.Key, p.Value);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}}));
    const auto a = std::make_shared<int>(1);
    const auto b = std::make_shared<int>(2);
    std::vector<std::shared_ptr<int>> present;
    for (const auto& p : Linq::NotNull(std::vector<std::shared_ptr<int>>{a, nullptr, b})) {
        present.push_back(p);
    }
    EXPECT_EQ(present, (std::vector<std::shared_ptr<int>>{a, b}));
    std::vector<int> all;
    // A plain int cannot be null, so 0 is kept; NotNull does not filter by truthiness.
    for (const int v : Linq::NotNull(std::vector<int>{0, 1})) {
        all.push_back(v);
    }
    EXPECT_EQ(all, (std::vector<int>{0, 1}));
    std::vector<int> flat;
    for (const int v : Linq::SelectMany(std::vector<std::vector<int>>{{1, 2}, {}, {3}})) {
        flat.push_back(v);
    }
    EXPECT_EQ(flat, (std::vector<int>{1, 2, 3}));
}

TEST(LinqTest, FirstNotNullStopsAtTheFirstPresentResult) {
    const auto x = std::make_shared<std::string>("x");
    const auto y = std::make_shared<std::string>("y");
    const std::vector<std::shared_ptr<std::string>> projections = {nullptr, x, y};
    int projected = 0;
    // Input 0 projects to null and input 1 to x, so the search ends after two calls and y is never
    // asked for.
    const auto found = Linq::FirstNotNull(std::vector<int>{0, 1, 2}, [&](int i) {
        ++projected;
        return projections[static_cast<std::size_t>(i)];
    });
    EXPECT_EQ(found, x);
    EXPECT_EQ(projected, 2);
    EXPECT_EQ(Linq::FirstNotNull(std::vector<int>{}, [&](int i) { return projections[static_cast<std::size_t>(i)]; }),
              nullptr);
    // Int results count as present, so the first projection, 4 × 2 = 8, is returned; an empty
    // source falls back to 0.
    EXPECT_EQ(Linq::FirstNotNull(std::vector<int>{4, 5}, [](int v) { return v * 2; }), 8);
    EXPECT_EQ(Linq::FirstNotNull(std::vector<int>{}, [](int v) { return v * 2; }), 0);
}

TEST(LinqTest, ClampedReads) {
    const std::vector<int> tens = {10, 20, 30};
    // Indices below 0 read the first element and those past the end read the last: -5 gives 10 and
    // 7 gives 30.
    const std::vector<std::pair<int, int>> cases = {{-5, 10}, {0, 10}, {1, 20}, {2, 30}, {7, 30}};
    for (const auto& [idx, expected] : cases) {
        EXPECT_EQ(Linq::Clamped(tens, idx), expected) << idx;
    }
    EXPECT_THROW(Linq::Clamped(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_EQ(Linq::ClampedOrDefault(std::vector<float>{}, 3), 0.0f);
    // A null pointer to a list is treated like an empty list and yields the default.
    EXPECT_EQ(Linq::ClampedOrDefault(static_cast<const std::vector<float>*>(nullptr), 3), 0.0f);
    struct Point {
        float x = 0;
        float y = 0;
    };
    // Two reads in one line. Index 1 in a one-element list clamps to 0 and finds x == 1, which
    // selects the read from the empty list; if the clamp failed, Point{9, 9} would make the checks
    // below fail.
    const Point zero = Linq::ClampedOrDefault(std::vector<Point>{{1, 2}}, 1).x == 1 ? Linq::ClampedOrDefault(std::vector<Point>{}, 1) : Point{9, 9};
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
}

TEST(LinqTest, MinAndMaxWithFallbacks) {
    EXPECT_EQ(Linq::MaxOrDefault(std::vector<int>{}), 0);
    EXPECT_EQ(Linq::MaxOrDefault(std::vector<int>{}, 7), 7);
    EXPECT_EQ(Linq::MinOrDefault(std::vector<int>{5, 2, 9}), 2);
    EXPECT_EQ(Linq::MaxOrDefault(std::vector<std::int64_t>{5, 2, 9}), 9);
    const std::vector<std::string> words = {"ab", "abcd", "a"};
    // The helpers return the largest or smallest key, not the element: 4 is the length of abcd.
    // The result has the key's type, as the double in the next check shows.
    EXPECT_EQ(Linq::MaxOrDefault(words, [](const std::string& s) { return static_cast<int>(s.size()); }), 4);
    EXPECT_EQ(Linq::MinOrDefault(words, [](const std::string& s) { return static_cast<double>(s.size()); }), 1.0);
    EXPECT_EQ(Linq::MinOrDefault(std::vector<std::string>{}, [](const std::string& s) { return s.size(); }, 3u), 3u);
}

TEST(LinqTest, WithMaxKeepsTheFirstOfEqualKeys) {
    struct Item {
        int key;
        int id;
    };
    const std::vector<Item> items = {{3, 0}, {7, 1}, {7, 2}, {1, 3}};
    int calls = 0;
    // Ids 1 and 2 share the key 7 and the earlier one wins, so a later equal key must not replace
    // the best so far. Four calls for four items mean that the key is computed once per item.
    const Item best = Linq::WithMax(items, [&calls](const Item& i) {
        ++calls;
        return i.key;
    });
    EXPECT_EQ(best.id, 1);
    EXPECT_EQ(calls, 4);
    // The selector dereferences its argument, which is harmless here because an empty source never
    // calls it.
    EXPECT_EQ(Linq::WithMax(std::vector<std::shared_ptr<int>>{}, [](const auto& p) { return *p; }), nullptr);
}

}  // namespace

namespace {

// The coroutine holds log by reference, so the vector must outlive the routine; in the test it is
// a local that lives past Await.
engine::Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_yield engine::WaitForSeconds{5.0f};
    log.push_back("inner end");
}

// The operation is taken by value, so the coroutine keeps its own share of it while suspended.
engine::Routine Outer(std::vector<std::string>& log, std::shared_ptr<engine::AsyncOperation> done) {
    for (int i = 0; i < 3; ++i) {
        co_yield nullptr;
        log.push_back("frame " + std::to_string(i));
    }
    // Yielding a routine has to run it to its end before this one resumes, which puts both inner
    // entries ahead of the outer end entry.
    co_yield Inner(log);
    co_yield engine::WaitForEndOfFrame{};
    co_yield done;
    log.push_back("outer end");
}

// Throws after its first yield, so the exception arises while Await is resuming the routine and
// has to come out of Await to the caller.
engine::Routine Throwing() {
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

// Completes itself on construction, so a routine that yields it has nothing left to wait for.
struct FinishedOperation : engine::AsyncOperation {
    FinishedOperation() { Complete(); }
};

TEST(LinqTest, AwaitRunsARoutineAndItsNestedRoutinesAtOnce) {
    std::vector<std::string> log;
    Linq::Await(Outer(log, std::make_shared<FinishedOperation>()));
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "inner start", "inner end",
                                             "outer end"}));
    EXPECT_THROW(Linq::Await(Throwing()), std::runtime_error);
}

}  // namespace
