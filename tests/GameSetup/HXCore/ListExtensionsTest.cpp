/*
 * Checks the list helpers on normal, empty and absent lists, including a Pop that returns the last
 * item but removes the first one equal to it.
 */
#include "GameSetup/HXCore/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ListExtensions, PushAppendsAndCounts) {
    std::vector<int> list{4};
    EXPECT_EQ(ListExtensions::Push(list, 7), 2);
    EXPECT_EQ(list, (std::vector<int>{4, 7}));
}

TEST(ListExtensions, PopTakesTheLastItemAndRemovesItsFirstEqual) {
    struct Case {
        std::vector<int> list;
        int popped;
        std::vector<int> left;
    };
    const Case cases[] = {
        {{1, 2, 3}, 3, {1, 2}},
        {{3, 1, 3}, 3, {1, 3}},  // the first 3 goes, not the last
        {{}, 0, {}},
    };
    // Copied on purpose, because Pop changes the list and the cases are const. The empty list
    // gives 0, the default value of int.
    for (Case c : cases) {
        EXPECT_EQ(ListExtensions::Pop(c.list), c.popped);
        EXPECT_EQ(c.list, c.left);
    }
}

TEST(ListExtensions, PopOfMoveOnlyItemsTakesTheLastOne) {
    std::vector<std::unique_ptr<int>> list;
    list.push_back(std::make_unique<int>(1));
    list.push_back(std::make_unique<int>(2));
    // Each pointer here is distinct, so the first equal item is the last item itself and the 1
    // stays behind.
    EXPECT_EQ(*ListExtensions::Pop(list), 2);
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    EXPECT_EQ(ListExtensions::Pop(list), nullptr);
}

TEST(ListExtensions, ContainsComparesWholeTextsAndAcceptsAnAbsentList) {
    const std::vector<std::string> list{"alpha", "beta"};
    EXPECT_TRUE(ListExtensions::Contains(&list, "beta"));
    EXPECT_FALSE(ListExtensions::Contains(&list, "bet"));
    EXPECT_FALSE(ListExtensions::Contains(nullptr, "alpha"));
}

}  // namespace
