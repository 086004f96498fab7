/*
 * Exercises lookup, counting, insertion and bulk editing helpers on standard maps. The lookups
 * keep three outcomes apart: a missing key, a key holding null, and a value of another type than
 * the one asked for. Plain, shared pointer and variant values are used, since the typed forms must
 * work on both kinds of polymorphic value.
 */
#include "Utilities/Dictionaries.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace {

// The virtual destructor makes the type polymorphic, so a stored pointer can be tested for its
// real class at run time.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

TEST(DictionariesTest, FindDistinguishesMissingKeysFromAbsentValues) {
    std::map<std::string, std::shared_ptr<Base>> dict = {{"none", nullptr}, {"derived", std::make_shared<Derived>()}};
    const auto fallback = std::make_shared<Base>();
    EXPECT_EQ(Dictionaries::Find(dict, "missing", fallback), fallback);
    // The fallback stands in for missing keys only; a stored null comes back as null.
    EXPECT_EQ(Dictionaries::Find(dict, "none", fallback), nullptr);
    EXPECT_EQ(Dictionaries::Find(dict, "derived"), dict["derived"]);
}

TEST(DictionariesTest, TypedFindAndTryGetValue) {
    std::map<std::string, std::shared_ptr<Base>> dict = {{"derived", std::make_shared<Derived>()},
                                                         {"other", std::make_shared<Other>()}};
    const auto fallback = std::make_shared<Derived>();
    EXPECT_NE(Dictionaries::Find<std::shared_ptr<Derived>>(dict, "derived", fallback), nullptr);
    EXPECT_EQ(Dictionaries::Find<std::shared_ptr<Derived>>(dict, "other", fallback), nullptr);  // not the fallback
    EXPECT_EQ(Dictionaries::Find<std::shared_ptr<Derived>>(dict, "missing", fallback), fallback);
    std::shared_ptr<Derived> value = fallback;
    EXPECT_FALSE(Dictionaries::TryGetValue(dict, "other", value));
    // A value of the wrong type resets the output instead of leaving what the caller had in it.
    EXPECT_EQ(value, nullptr);
    EXPECT_TRUE(Dictionaries::TryGetValue(dict, "derived", value));
    EXPECT_NE(value, nullptr);
    std::map<std::string, std::variant<int, std::string>> mixed = {{"n", 5}, {"s", std::string("x")}};
    int n = -1;
    EXPECT_TRUE(Dictionaries::TryGetValue(mixed, "n", n));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(Dictionaries::TryGetValue(mixed, "s", n));
    // The failed read replaces the earlier 5 with a default 0, so the output cannot be used as a
    // preset fallback.
    EXPECT_EQ(n, 0);
    // The key exists but holds an int, so the result is a default string and not the fallback "d".
    EXPECT_EQ(Dictionaries::Find<std::string>(mixed, "n", std::string("d")), "");
}

TEST(DictionariesTest, IncCountsFromZeroAndWraps) {
    std::unordered_map<std::string, std::int32_t> counts;
    EXPECT_EQ(Dictionaries::Inc(counts, "a", 5), 5);
    EXPECT_EQ(Dictionaries::Inc(counts, "a"), 6);
    counts["max"] = 2147483647;
    // Going past the largest 32-bit value wraps to the smallest instead of being undefined signed
    // overflow.
    EXPECT_EQ(Dictionaries::Inc(counts, "max"), -2147483647 - 1);
}

TEST(DictionariesTest, GetOrAddStoresWhatItReturns) {
    std::map<int, std::string> dict;
    EXPECT_EQ(Dictionaries::Key(dict, 1, std::string("first")), "first");
    // The key is already present, so the second default is ignored and the stored value returned.
    EXPECT_EQ(Dictionaries::Key(dict, 1, std::string("second")), "first");
    std::map<int, std::shared_ptr<std::string>> objects;
    auto& a = Dictionaries::KeyOrNew(objects, 7);
    ASSERT_NE(a, nullptr);
    // Getting the same pointer again shows that the new object was stored and not merely returned.
    EXPECT_EQ(Dictionaries::KeyOrNew(objects, 7), a);
    EXPECT_EQ(objects.size(), 1u);
}

TEST(DictionariesTest, RemoveAllAndMerge) {
    std::map<std::string, int> dict = {{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(Dictionaries::RemoveAll(dict, [](const auto&) { return false; }), 0);
    EXPECT_EQ(dict.size(), 3u);
    // Removes the entries with values 1 and 3 and returns how many went.
    EXPECT_EQ(Dictionaries::RemoveAll(dict, [](const auto& pair) { return pair.second % 2 == 1; }), 2);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"b", 2}}));
    std::map<std::string, int> me = {{"a", 1}, {"b", 2}};
    const std::map<std::string, int> merge = {{"b", 20}, {"c", 30}};
    // Changes the first map in place: the second map wins for the shared key b, c is added, and
    // the source keeps its two entries.
    DictionaryExtensionMethods::Merge(me, merge);
    EXPECT_EQ(me, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
    EXPECT_EQ(merge.size(), 2u);
}

}  // namespace
