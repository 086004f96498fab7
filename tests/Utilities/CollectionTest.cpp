/*
 * Checks the lazy sequence helpers by comparing both the elements they give and the moments at
 * which their sources are opened, read and released. Probe hands out generators that log those
 * moments, and Collect walks a range to its end. A test that stops early lets the walk go out of
 * scope first and reads the log or the list afterwards. The remaining tests cover sizes, joins,
 * removal from a vector and random picks, which are compared with a seeded generator.
 */
#include "Utilities/Collection.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/StaticState.h"

namespace {

using engine::Generator;
using Texts = std::vector<std::string>;

// A source that records when it is opened, every element it hands out and when it is released.
struct Probe {
    std::vector<std::string> log;

    // The body starts running at the first step of the walk, so "open" marks the first read and
    // not the call. The elements are taken by value to live in the coroutine, but the probe is
    // reached through `this` and must outlive the walk.
    Generator<std::string> Walk(Texts elements) {
        log.push_back("open");
        // A local with a destructor logs the release both after a full walk and when a half-read
        // walk is destroyed, since destroying a suspended coroutine destroys its locals.
        struct Release {
            Probe& probe;
            ~Release() { probe.log.push_back("release"); }
        } release{*this};
        for (auto& e : elements) {
            // Logged before the yield, so the log shows how far the consumer has pulled.
            log.push_back("read " + e);
            co_yield e;
        }
    }
};

template <class Range>
Texts Collect(Range&& walk) {
    // Copies each element, because a generator's element may not last beyond the next step.
    Texts out;
    for (auto&& e : walk) {
        out.push_back(e);
    }
    return out;
}

TEST(CollectionTest, BuildersOpenSourcesOnlyWhenReached) {
    Probe first, second;
    {
        auto walk = Collection::And(first.Walk({"a", "b"}), second.Walk({"c"}));
        EXPECT_TRUE(first.log.empty());
        // begin() runs up to the first element: one source is opened and one element read, no
        // more.
        auto it = walk.begin();
        EXPECT_EQ(*it, "a");
        EXPECT_EQ(first.log, (Texts{"open", "read a"}));
        EXPECT_TRUE(second.log.empty());
    }  // released after one element: the second source was never opened
    EXPECT_EQ(first.log, (Texts{"open", "read a", "release"}));
    EXPECT_TRUE(second.log.empty());

    Probe a, b;
    EXPECT_EQ(Collect(Collection::And(a.Walk({"a", "b"}), b.Walk({"c"}))), (Texts{"a", "b", "c"}));
    EXPECT_EQ(a.log, (Texts{"open", "read a", "read b", "release"}));
    EXPECT_EQ(b.log, (Texts{"open", "read c", "release"}));
}

TEST(CollectionTest, NullOrEmptyReadsAtMostOneElement) {
    Probe probe;
    // One element settles the answer, so "y" is never read.
    EXPECT_FALSE(Collection::NullOrEmpty(probe.Walk({"x", "y"})));
    EXPECT_EQ(probe.log, (Texts{"open", "read x", "release"}));
    // The casts give null a type, so that the matching overload is chosen. A null container counts
    // as empty, and its size is 0.
    EXPECT_TRUE(Collection::NullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Collection::NullOrEmpty(std::vector<int>{}));
    EXPECT_TRUE(Collection::NullOrEmpty(std::string()));
    EXPECT_TRUE(Collection::NullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Collection::NullOrEmpty(std::map<int, int>{}));
    EXPECT_FALSE(Collection::Empty(std::set<int>{1}));
    EXPECT_EQ(Collection::Size(static_cast<const std::map<int, int>*>(nullptr)), 0);
    EXPECT_EQ(Collection::Size(std::vector<int>{1, 2}), 2);
    EXPECT_EQ(Collection::Count(std::vector<int>{1, 2, 1, 1}, 1), 3);
    EXPECT_EQ(Collection::Count(std::string("banana"), 'a'), 3);
}

TEST(CollectionTest, RepeatEnumerationOpensANewWalkPerPass) {
    Probe probe;
    int opened = 0;
    // A generator can be walked only once, so the repeat takes a function and calls it for a new
    // walk on each pass; `opened` counts those calls.
    auto fresh = [&] {
        ++opened;
        return probe.Walk({"a", "b"});
    };
    EXPECT_EQ(Collect(Collection::RepeatEnumeration(fresh, 3)), (Texts{"a", "b", "a", "b", "a", "b"}));
    EXPECT_EQ(opened, 3);
    // A count of zero or below gives an empty walk without calling the function, so `opened` stays
    // at 3.
    EXPECT_EQ(Collect(Collection::RepeatEnumeration(fresh, 0)), Texts{});
    EXPECT_EQ(Collect(Collection::RepeatEnumeration(fresh, -2)), Texts{});
    EXPECT_EQ(opened, 3);
    const Texts ab = {"a", "b"};
    // A vector can be walked again, so it is passed directly.
    EXPECT_EQ(Collect(Collection::RepeatEnumeration(ab, 2)), (Texts{"a", "b", "a", "b"}));
}

TEST(CollectionTest, RepeatItemsAndExcept) {
    const Texts ab = {"a", "b"};
    // Repeats each item in place, giving a, a, b, b, where RepeatEnumeration would give a, b, a,
    // b.
    EXPECT_EQ(Collect(Collection::RepeatItems(ab, 2)), (Texts{"a", "a", "b", "b"}));
    Probe probe;
    EXPECT_EQ(Collect(Collection::RepeatItems(probe.Walk({"a", "b"}), 0)), Texts{});
    EXPECT_EQ(probe.log, (Texts{"open", "read a", "read b", "release"}));  // read through all the same
    EXPECT_EQ(Collect(Collection::Except(Texts{"a", "b", "a", "c"}, "a")), (Texts{"b", "c"}));
}

TEST(CollectionTest, ItemsBeforeAndAfterSequences) {
    // A std::string counts here as one item and not as a sequence of characters.
    EXPECT_EQ(Collect(Collection::Also(std::string("x"), std::string("y"))), (Texts{"x", "y"}));
    EXPECT_EQ(Collect(Collection::And(Texts{"a", "b"}, "c")), (Texts{"a", "b", "c"}));
    Probe probe;
    auto walk = Collection::And("first", probe.Walk({"b"}));
    auto it = walk.begin();
    EXPECT_EQ(*it, "first");
    EXPECT_TRUE(probe.log.empty());  // the sequence opens at the second step
    ++it;
    EXPECT_EQ(*it, "b");
    EXPECT_EQ(probe.log, (Texts{"open", "read b"}));
}

TEST(CollectionTest, ASecondWalkGivesTheSameElements) {
    const std::vector<int> numbers = {1, 2, 3};
    auto twice = [&numbers] {
        std::vector<int> out;
        for (const int v : Collection::Except(numbers, 2)) {
            out.push_back(v);
        }
        return out;
    };
    EXPECT_EQ(twice(), twice());
}

TEST(CollectionTest, ExtractRemovesWhatTheWalkMovesPast) {
    std::vector<int> list = {1, 2, 3, 4};
    std::vector<int> evens;
    // A match is removed when the walk steps on from it, so the loop has to run to its end for
    // both 2 and 4 to leave the list.
    for (const int v : Collection::Extract(list, [](int v) { return v % 2 == 0; })) {
        evens.push_back(v);
    }
    EXPECT_EQ(evens, (std::vector<int>{2, 4}));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<int> again = {1, 2, 3, 4};
    {
        auto walk = Collection::Extract(again, [](int v) { return v % 2 == 0; });
        EXPECT_EQ(*walk.begin(), 2);
    }
    EXPECT_EQ(again, (std::vector<int>{1, 2, 3, 4}));  // released after a yield: nothing removed

    // Groups taken one after another from the same list: each sees what the earlier ones left.
    std::vector<int> rewards = {5, 12, 7, 30, 1};
    std::vector<int> big, rest;
    for (const int v : Collection::Extract(rewards, [](int v) { return v >= 10; })) {
        big.push_back(v);
    }
    // The second pass sees only 5, 7 and 1, in their old order, and takes them all.
    for (const int v : Collection::Extract(rewards, [](int) { return true; })) {
        rest.push_back(v);
    }
    EXPECT_EQ(big, (std::vector<int>{12, 30}));
    EXPECT_EQ(rest, (std::vector<int>{5, 7, 1}));
    EXPECT_TRUE(rewards.empty());
}

TEST(CollectionTest, SelectWithRunsTheSelectorOncePerReachedElement) {
    int calls = 0;
    // The vector is a temporary that ends with this statement, so the walk must hold the elements
    // itself for the loop below.
    auto walk = Collection::SelectWith(std::vector<int>{1, 2, 3}, [&calls](int v) {
        ++calls;
        return v * 10;
    });
    EXPECT_EQ(calls, 0);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : walk) {
        pairs.emplace_back(pair.source, pair.result);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_EQ(calls, 3);
}

TEST(CollectionTest, JoinAndJoinAll) {
    const std::vector<std::tuple<Texts, std::string, std::string>> cases = {
        {{}, "", ""},
        {{"a"}, "a", ",a"},
        {{"a", "b"}, "a,b", ",a,b"},
        {{"", "b"}, ",b", ",,b"},
    };
    // Join puts the separator between elements, JoinAll in front of each one: "a,b" against
    // ",a,b".
    for (const auto& [texts, join, joinAll] : cases) {
        EXPECT_EQ(Collection::Join(texts, ","), join);
        EXPECT_EQ(Collection::JoinAll(texts, ","), joinAll);
    }
}

TEST(CollectionTest, RandomPicks) {
    const std::vector<int> empty;
    // For an empty list RandomIndex gives 0, which is no valid index there, so callers must check
    // for emptiness first. Random has no element to return and throws.
    EXPECT_EQ(Collection::RandomIndex(empty), 0);
    EXPECT_EQ(Collection::RandomIndex(empty, 5), 0);
    engine::SeededRandom none(3);
    EXPECT_EQ(Collection::RandomIndex(empty, none), 0);
    EXPECT_THROW(Collection::Random(empty), std::out_of_range);
    EXPECT_THROW(Collection::Random(empty, 5), std::out_of_range);

    const std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The seeded form gives the first draw of a generator with that seed, so a seed fixes the
    // pick, and a list gives the same element as a vector.
    EXPECT_EQ(Collection::RandomIndex(ten, 42), engine::SeededRandom(42).Next(10));
    EXPECT_EQ(Collection::Random(ten, 42), Collection::Random(std::list<int>(ten.begin(), ten.end()), 42));

    // The generator form takes exactly one draw per call.
    engine::SeededRandom rng(8), mirror(8);
    // Both generators start from the same seed and stay in step only if each pick takes one draw.
    // The elements of `ten` equal their indexes, so a pick can be compared with the raw draw.
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(Collection::Random(ten, rng), mirror.Next(10));
    }
    // The picks below take no seed, so only their range is checked, after a reset of the shared
    // static state.
    engine::StaticState::ResetAll();
    for (int k = 0; k < 200; ++k) {
        const int i = Collection::RandomIndex(ten);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 10);
    }
    // A single element leaves only one possible pick.
    EXPECT_EQ(Collection::Random(std::string("z")), 'z');
}

}  // namespace
