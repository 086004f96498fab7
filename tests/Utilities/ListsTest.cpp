/*
 * Pins the edge behaviour of the Lists, Arrays, Queues and Stacks helpers on standard containers.
 * Results and the changed container are often checked together, because many helpers both edit in
 * place and report something. Absent input is tried in several forms: an empty container, a null
 * pointer to one, and null elements inside one. Shuffling is tested with a hand-written draw
 * function, with a seeded generator and with the shared generator, whose state has to be reset to
 * make a run repeatable.
 */
#include "Utilities/Lists.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/StaticState.h"
#include "Utilities/Arrays.h"
#include "Utilities/Queues.h"
#include "Utilities/Stacks.h"

namespace {

using Strings3 = std::vector<std::string>;

TEST(ListsTest, WrappedAccess) {
    const Strings3 abc = {"a", "b", "c"};
    // Indices wrap in both directions and never go negative: for three items, -1 becomes 2, -4
    // becomes 2 and 7 becomes 1. The plain % operator would give -1 for -4, which is why negative
    // cases are listed.
    const std::vector<std::pair<int, std::string>> cases = {{0, "a"}, {2, "c"}, {3, "a"}, {-1, "c"}, {-4, "c"},
                                                            {7, "b"}, {-3, "a"}};
    for (const auto& [idx, expected] : cases) {
        EXPECT_EQ(Lists::Mod(abc, idx), expected) << idx;
        EXPECT_EQ(Arrays::Mod(abc, idx), expected) << idx;
    }
    // An empty list has nothing to wrap onto, so Mod returns the default value and ModIdx returns
    // -1; callers of ModIdx must check for that before indexing.
    EXPECT_EQ(Lists::Mod(std::vector<int>{}, 5), 0);
    EXPECT_EQ(Lists::Mod(std::vector<std::shared_ptr<int>>{}, 1), nullptr);
    EXPECT_EQ(Lists::ModIdx(std::vector<int>{}, 3), -1);
    EXPECT_EQ(Lists::ModIdx(abc, -1), 2);
    // Text is indexed by UTF-16 unit, not by byte. The é takes two bytes in UTF-8, yet the length
    // used here is 3, so -1 gives é and 3 wraps to a.
    EXPECT_EQ(Lists::Mod("abé", -1), u'é');
    EXPECT_EQ(Lists::Mod("abé", 3), u'a');
    EXPECT_THROW(Lists::Mod("", 0), std::out_of_range);
}

TEST(ListsTest, ShuffleDrawsOncePerPositionWithShrinkingBounds) {
    for (const int n : {0, 1, 2, 5}) {
        std::vector<int> list(static_cast<std::size_t>(n));
        std::vector<int> bounds;
        // Records the bound of each draw. Five items ask for 5, 4, 3 and 2; the last remaining
        // position needs no draw, so lists of 0 or 1 items ask for none. An extra draw would
        // change the results for a given seed.
        Lists::Shuffle(list, [&bounds](int bound) {
            bounds.push_back(bound);
            return 0;
        });
        std::vector<int> expected;
        for (int b = n; b >= 2; --b) {
            expected.push_back(b);
        }
        EXPECT_EQ(bounds, expected) << n;
    }
    std::vector<int> list = {1, 2, 3};
    // The bound is exclusive: a valid draw lies between 0 and bound - 1. Returning the bound
    // itself or -1 is rejected with an exception instead of indexing outside the list.
    EXPECT_THROW(Lists::Shuffle(list, [](int bound) { return bound; }), std::out_of_range);
    EXPECT_THROW(Lists::Shuffle(list, [](int) { return -1; }), std::out_of_range);
}

TEST(ListsTest, ShufflesArePermutationsAndRepeatForEqualSeeds) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) {
        original[static_cast<std::size_t>(i)] = i;
    }
    // Shuffles a fresh copy with a new generator, so the result depends on the seed alone.
    auto seeded = [&original](int seed) {
        std::vector<int> copy = original;
        engine::SeededRandom rng(seed);
        Lists::Shuffle(copy, rng);
        return copy;
    };
    EXPECT_EQ(seeded(9), seeded(9));
    EXPECT_NE(seeded(9), seeded(10));
    for (int round = 0; round < 50; ++round) {
        std::vector<int> shared = original;
        Lists::Shuffle(shared);
        std::vector<int> sorted = shared;
        // Sorting a shuffled copy must give back 0 to 19, which proves that no element was lost or
        // doubled.
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, original);
    }
    // The fifty rounds above have moved the shared generator on. Resetting static state before
    // each of the next two shuffles starts both from the same point, so they must agree.
    engine::StaticState::ResetAll();
    std::vector<int> first = original;
    Lists::Shuffle(first);
    engine::StaticState::ResetAll();
    std::vector<int> second = original;
    Lists::Shuffle(second);
    EXPECT_EQ(first, second);
}

TEST(ListsTest, AddingWithoutDuplicatesAndMovingToTheTop) {
    Strings3 list = {"a", "b", "c"};
    EXPECT_FALSE(Lists::AddIfNew(list, std::string("b")));
    EXPECT_TRUE(Lists::AddIfNew(list, std::string("d")));
    // Of the four items, a is already there and the second e repeats the one just added, so the
    // result is 2. Duplicates inside the added range are therefore caught as well.
    EXPECT_EQ(Lists::AddRangeIfNew(list, Strings3{"a", "e", "e", "f"}), 2);
    EXPECT_EQ(list, (Strings3{"a", "b", "c", "d", "e", "f"}));
    Strings3 top = {"a", "b", "c"};
    // The top is the back of the list. An item already present is moved there and the result is
    // true; a new one is appended and the result is false.
    EXPECT_TRUE(Lists::AddOnTop(top, std::string("a")));
    EXPECT_EQ(top, (Strings3{"b", "c", "a"}));
    EXPECT_FALSE(Lists::AddOnTop(top, std::string("z")));
    EXPECT_EQ(top.back(), "z");
    std::set<int> set = {1};
    Lists::AddRangeIfNew(set, std::vector<int>{1, 2, 3});
    EXPECT_EQ(set, (std::set<int>{1, 2, 3}));
    std::map<std::string, int> dict = {{"a", 1}};
    // With false as the last argument, an existing key keeps its value, so a stays 1 and just b is
    // added. The call without that argument overwrites a with 5.
    Lists::AddRange(dict, std::vector<std::pair<std::string, int>>{{"a", 5}, {"b", 2}}, false);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    Lists::AddRange(dict, std::vector<std::pair<std::string, int>>{{"a", 5}});
    EXPECT_EQ(dict["a"], 5);
}

TEST(ListsTest, LimitsAndTrims) {
    std::vector<int> five = {1, 2, 3, 4, 5};
    // The result is the count minus the limit, 5 - 2 = 3, and the items dropped are those at the
    // front.
    EXPECT_EQ(Lists::KeepLast(five, 2), 3);
    EXPECT_EQ(five, (std::vector<int>{4, 5}));
    std::vector<int> list = {1, 2, 3};
    // A limit of 0 leaves the list whole although the result is still 3, so the result alone does
    // not tell that items were removed.
    EXPECT_EQ(Lists::KeepLast(list, 0), 3);
    EXPECT_EQ(list.size(), 3u);
    Lists::LimitCount(list, 10);
    EXPECT_EQ(list.size(), 3u);
    Lists::LimitCount(list, 1);
    EXPECT_EQ(list, std::vector<int>{1});
    // A negative limit is refused for a list with items, while the same limit on an empty list
    // passes without an exception.
    EXPECT_THROW(Lists::LimitCount(list, -1), std::invalid_argument);
    std::vector<int> empty;
    EXPECT_NO_THROW(Lists::LimitCount(empty, -1));
    std::vector<std::shared_ptr<int>> absent = {nullptr, std::make_shared<int>(1), nullptr};
    // Passing a null pointer as the value removes the null entries, and the result is the number
    // removed.
    EXPECT_EQ(Lists::RemoveAll(absent, std::shared_ptr<int>()), 2);
    EXPECT_EQ(absent.size(), 1u);
}

TEST(ListsTest, PopsAtBothEnds) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(Lists::Pop(list), 3);
    EXPECT_EQ(Lists::PopFront(list), 1);
    EXPECT_EQ(list, std::vector<int>{2});
    std::vector<int> empty;
    EXPECT_THROW(Lists::Pop(empty), std::out_of_range);
    EXPECT_THROW(Lists::PopFront(empty), std::out_of_range);
    EXPECT_EQ(Lists::PopOrDefault(empty), 0);
    EXPECT_EQ(Lists::PopOrDefault(static_cast<std::vector<int>*>(nullptr)), 0);
    std::vector<std::shared_ptr<std::string>> objects;
    // With nothing to pop, a new object is handed out but not added to the list, so the caller
    // holds it alone.
    const auto fresh = Lists::PopOrNew(objects);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(objects.empty());
}

TEST(ListsTest, GrowingToReachAnIndex) {
    std::vector<std::string> list;
    // Reaching index 3 needs 3 + 1 = 4 elements, and the missing ones are all filled with the
    // given value, not just the last.
    EXPECT_EQ(Lists::EnsureElementAt(list, 3, std::string("x")), "x");
    EXPECT_EQ(list, (Strings3{"x", "x", "x", "x"}));
    EXPECT_THROW(Lists::EnsureElementAt(list, -1), std::out_of_range);
    // EnsureSize only grows: asking for 2 leaves the four elements in place.
    Lists::EnsureSize(list, 2);
    EXPECT_EQ(list.size(), 4u);
    std::vector<std::shared_ptr<int>> objects;
    const auto& third = Lists::EnsureObjectAt(objects, 2);
    EXPECT_EQ(objects.size(), 3u);
    EXPECT_NE(third, nullptr);
    // Each new slot gets an object of its own. Resize with a given element, used below, instead
    // puts the same pointer in all slots.
    EXPECT_NE(objects[0], objects[1]);
    const auto e = std::make_shared<int>(7);
    std::vector<std::shared_ptr<int>> refs;
    Lists::Resize(refs, 5, e);
    EXPECT_EQ(refs.size(), 5u);
    for (const auto& r : refs) {
        EXPECT_EQ(r, e);
    }
    Lists::Resize(refs, 2);
    EXPECT_EQ(refs.size(), 2u);
    // Slots 0 and 1 still hold e from the earlier Resize; slots 2 and 3 are filled with two
    // distinct new objects.
    Lists::ResizeWithObjects(refs, 4);
    EXPECT_EQ(refs.size(), 4u);
    EXPECT_NE(refs[2], refs[3]);
    Lists::ResizeWithObjects(refs, 1);
    EXPECT_EQ(refs.size(), 1u);
}

TEST(ListsTest, SingleItemListsAndCopies) {
    // PutInList keeps a null as its one item, while PutInListIfNotNull returns an empty list for
    // it. The int 0 is a value, not a null, and is kept.
    EXPECT_EQ(Lists::PutInList(std::shared_ptr<int>()).size(), 1u);
    EXPECT_TRUE(Lists::PutInListIfNotNull(std::shared_ptr<int>()).empty());
    EXPECT_EQ(Lists::PutInListIfNotNull(0).size(), 1u);
    int walks = 0;
    auto once = [&walks] {
        std::vector<int> seen;
        for (const int v : Lists::Enumerate(4)) {
            seen.push_back(v);
        }
        ++walks;
        return seen;
    };
    EXPECT_EQ(once(), std::vector<int>{4});
    EXPECT_EQ(once(), std::vector<int>{4});
    // Copy turns a null pointer into an empty list; CopyOrNull keeps the difference between absent
    // and empty by returning nullopt.
    EXPECT_EQ(Lists::Copy(static_cast<const std::vector<int>*>(nullptr)), std::vector<int>{});
    EXPECT_EQ(Lists::CopyOrNull(static_cast<const std::vector<int>*>(nullptr)), std::nullopt);
    const std::vector<int> source = {1, 2};
    EXPECT_EQ(Lists::CopyOrNull(&source), source);
    EXPECT_EQ(Lists::Copy(std::set<int>{2, 1}), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Lists::HasIndex(source, 1));
    EXPECT_FALSE(Lists::HasIndex(source, 2));
    EXPECT_FALSE(Lists::HasIndex(source, -1));
    EXPECT_EQ(Lists::IndexOf(source, [](int v) { return v == 2; }), 1);
    EXPECT_EQ(Lists::IndexOf(source, [](int v) { return v == 9; }), -1);
}

TEST(ListsTest, SortingIsInPlace) {
    std::vector<int> list = {3, 1, 2};
    // Comparing addresses shows that Sorted returns the caller's own list, reordered, and not a
    // copy.
    EXPECT_EQ(&Lists::Sorted(list), &list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // The comparison returns a signed number, not a bool as std::sort expects: a positive result
    // puts a after b. For 1 and 3 it gives 2, so 3 comes first and the order is descending.
    Lists::Sorted(list, [](int a, int b) { return b - a; });
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    Arrays::Sort(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(ArraysTest, CopiesWithAnElementAddedOrRemoved) {
    EXPECT_EQ(Arrays::Appended(static_cast<const std::vector<int>*>(nullptr), 5), std::vector<int>{5});
    const std::vector<int> array = {1, 2, 3};
    EXPECT_EQ(Arrays::Appended(array, 4), (std::vector<int>{1, 2, 3, 4}));
    // The second argument is an index, not a value: removing at 1 drops the 2. The source is
    // const, so the result is a new array.
    EXPECT_EQ(Arrays::Removed(array, 1), (std::vector<int>{1, 3}));
    EXPECT_THROW(Arrays::Removed(array, 3), std::out_of_range);
    EXPECT_THROW(Arrays::Removed(array, -1), std::out_of_range);
    std::vector<int> grown = array;
    EXPECT_FALSE(Arrays::AddIfNew(grown, 2));
    EXPECT_TRUE(Arrays::AddIfNew(grown, 9));
    EXPECT_EQ(grown.back(), 9);
}

TEST(ArraysTest, Searches) {
    const std::vector<int> array = {4, 7, 4, 9};
    auto isFour = [](int v) { return v == 4; };
    EXPECT_TRUE(Arrays::Exists(array, isFour));
    EXPECT_EQ(Arrays::Find(array, [](int v) { return v > 5; }), 7);
    // No match gives the default 0, which cannot be told apart from a found 0; an index search
    // reports -1 instead.
    EXPECT_EQ(Arrays::Find(array, [](int v) { return v > 50; }), 0);
    EXPECT_EQ(Arrays::FindLast(array, [](int v) { return v > 5; }), 9);
    // The value 4 stands at indices 0 and 2, so searching from the back and from the front gives
    // different answers.
    EXPECT_EQ(Arrays::FindLastIndex(array, isFour), 2);
    EXPECT_EQ(Arrays::IndexOf(array, isFour), 0);
    EXPECT_EQ(Arrays::IndexOf(array, 9), 3);
    EXPECT_EQ(Arrays::IndexOf(array, 5), -1);
    int calls = 0;
    // Returns the projected value, 4 × 10 = 40, not the element, and stops at the first present
    // result, hence the single call.
    EXPECT_EQ(Arrays::Locate(array, [&calls](int v) {
                  ++calls;
                  return v * 10;
              }),
              40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Arrays::Locate(std::vector<int>{}, [](int v) { return std::to_string(v); }), "");
}

TEST(QueuesAndStacksTest, AddInOrderAndSkipAbsentItems) {
    std::queue<std::shared_ptr<int>> queue;
    Queues::AddRange(queue, std::vector<std::shared_ptr<int>>{std::make_shared<int>(1), std::make_shared<int>(2)});
    // The null is skipped, so the queue ends with three items and its front, the first one added,
    // is still 1.
    Queues::EnqueueIfNotNull(queue, std::shared_ptr<int>());
    Queues::Add(queue, std::make_shared<int>(3));
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(*queue.front(), 1);
    std::stack<int> stack;
    // Items are pushed in list order, so the last ends on top: after 4 is pushed and popped, 3
    // shows.
    Stacks::AddRange(stack, std::vector<int>{1, 2, 3});
    Stacks::PushIfNotNull(stack, 4);
    EXPECT_EQ(stack.top(), 4);
    stack.pop();
    EXPECT_EQ(stack.top(), 3);
    std::stack<std::shared_ptr<int>> refs;
    Stacks::PushIfNotNull(refs, std::shared_ptr<int>());
    EXPECT_TRUE(refs.empty());
}

}  // namespace
