/*
 * Checks how Enums turns text into values, values into text and values into integers, using small
 * local enumerations and ResType. A local enumeration describes its names in an EnumTable overload
 * that takes a value of its type, so that templates can find it by argument-dependent lookup.
 * Sections adds EnumIsFlags, which makes its combined values print as lists of names. The
 * enumerations are shaped to cover awkward cases: runs of capitals, digits, gaps, aliases,
 * negative numbers and numbers wider than an int.
 */
#include "Utilities/Enums.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Data/Economy/ResType.h"

namespace {

// The names test where words are split: XPLevelUp becomes xp_level_up, with the capitals kept
// together, and Level2Won becomes level2_won, with the digit staying on the word before it.
enum class WordEvent { None = 0, WordMade = 1, HintUsed = 2, XPLevelUp = 3, Level2Won = 4 };
constexpr auto EnumTable(WordEvent) {
    return std::to_array<engine::EnumEntry<WordEvent>>({{WordEvent::None, "None"},
                                                        {WordEvent::WordMade, "WordMade"},
                                                        {WordEvent::HintUsed, "HintUsed"},
                                                        {WordEvent::XPLevelUp, "XPLevelUp"},
                                                        {WordEvent::Level2Won, "Level2Won"}});
}

// Declared out of numeric order, with a negative value (largest as an unsigned magnitude) and an alias.
enum class Order : int { Minus = -1, Two = 2, Zero = 0, Deux = 2 };
// The table keeps the order of declaration, so the sorted results expected from Values and Names
// can't come from the table as it stands.
constexpr auto EnumTable(Order) {
    return std::to_array<engine::EnumEntry<Order>>(
        {{Order::Minus, "Minus"}, {Order::Two, "Two"}, {Order::Zero, "Zero"}, {Order::Deux, "Deux"}});
}

enum class Sections : std::uint32_t { None = 0, Progress = 1, Regions = 2, Stats = 4 };
constexpr auto EnumTable(Sections) {
    return std::to_array<engine::EnumEntry<Sections>>(
        {{Sections::None, "None"}, {Sections::Progress, "Progress"}, {Sections::Regions, "Regions"},
         {Sections::Stats, "Stats"}});
}
// Without this overload a combined value prints as a number, as WordEvent shows with 3 | 4 giving
// "7".
[[maybe_unused]] constexpr bool EnumIsFlags(Sections) {
    return true;
}

// Has no EnumTable, because ToInt needs only the number and not the names.
enum class Big : std::int64_t { Small = 1, Huge = 1LL << 40 };

TEST(EnumsTest, FindMatchesNamesLooselyThroughTheUnderscoreForm) {
    const std::vector<std::pair<std::string, WordEvent>> found = {
        {"word_made", WordEvent::WordMade}, {"WORD_MADE", WordEvent::WordMade}, {"WordMade", WordEvent::WordMade},
        {"wordMade", WordEvent::WordMade},  {"HINT_USED", WordEvent::HintUsed}, {"hintUsed", WordEvent::HintUsed},
        {"xp_level_up", WordEvent::XPLevelUp}, {"level2_won", WordEvent::Level2Won},
    };
    for (const auto& [text, expected] : found) {
        WordEvent v = WordEvent::None;
        // The fallback is HintUsed, which is also the expected value of two cases. For those two
        // only the true result tells a match from a miss.
        EXPECT_TRUE(Enums::TryFind(text, v, WordEvent::HintUsed)) << text;
        EXPECT_EQ(v, expected) << text;
        EXPECT_EQ(Enums::Find(text, WordEvent::HintUsed), expected) << text;
    }
    // Looseness has limits: a space is no word separator, and "wordmade_" has its underscore in
    // the wrong place. On a miss TryFind still writes to v, replacing None with the fallback.
    for (const std::string text : {"Hint Used", "wordmade_", "nothing"}) {
        WordEvent v = WordEvent::None;
        EXPECT_FALSE(Enums::TryFind(text, v, WordEvent::HintUsed)) << text;
        EXPECT_EQ(v, WordEvent::HintUsed) << text;
    }
    WordEvent v = WordEvent::None;
    EXPECT_TRUE(Enums::TryFind("", v, WordEvent::XPLevelUp));
    EXPECT_EQ(v, WordEvent::XPLevelUp);
    EXPECT_EQ(Enums::Find("soft", ResType::None), ResType::Soft);
    EXPECT_EQ(Enums::Find("sticker_award", ResType::None), ResType::StickerAward);
}

TEST(EnumsTest, FindEnumFallsBackToTheValueNumberedZero) {
    // The first argument supplies the enumeration type and is not the fallback: HintUsed goes in,
    // the text matches nothing, and None comes out.
    EXPECT_EQ(Enums::FindEnum(WordEvent::HintUsed, "nothing"), WordEvent::None);
    EXPECT_EQ(Enums::FindEnum(WordEvent::None, "hint_used"), WordEvent::HintUsed);
}

TEST(EnumsTest, ExactAndPositionalFindsReturnTheMatchedValueDespiteGaps) {
    const std::vector<std::pair<std::string, ResType>> cases = {
        {"Currency", ResType::Currency}, {"CatalogItem", ResType::CatalogItem}, {"Soft", ResType::Soft},
        {"Chest", ResType::Chest},       {"Ad", ResType::Ad},                     {"None", ResType::None},
    };
    // The list is fetched once and passed to each FindEx call. ResType has gaps in its numbers (5
    // has no name, None is 1000), so a position in this list must be mapped to its value and can't
    // be cast to one.
    const std::vector<std::string> names = Enums::GetLowercaseUnderscoreNames<ResType>();
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Enums::FindExact(name, ResType::Currency), expected) << name;
        EXPECT_EQ(Enums::FindEx(Strings::ToLowercaseUnderscores(name), names, ResType::Currency), expected) << name;
        // The list holds lowercase names, so a match on uppercase text shows that FindEx ignores
        // case, unlike FindExact.
        EXPECT_EQ(Enums::FindEx(Strings::ToUppercase(Strings::ToLowercaseUnderscores(name)), names, ResType::Currency),
                  expected)
            << name;
    }
    EXPECT_EQ(Enums::FindExact("soft", ResType::Ad), ResType::Ad);  // exact and case-sensitive
    EXPECT_EQ(Enums::FindExact("", ResType::Ad), ResType::Ad);
    EXPECT_EQ(Enums::FindEx("", names, ResType::Ad), ResType::Ad);
    EXPECT_EQ(Enums::FindEx("missing", names, ResType::Ad), ResType::Ad);
    EXPECT_EQ(Enums::FindExact("wordmade", WordEvent::HintUsed), WordEvent::HintUsed);
}

TEST(EnumsTest, ValuesAndNamesFollowUnsignedNumberOrder) {
    EXPECT_EQ(Enums::Count<Order>(), 4);
    // Minus comes last because -1 read as a 32-bit unsigned number is 4294967295. Two and Deux tie
    // on 2 and keep their order from the table.
    EXPECT_EQ(Enums::Values<Order>(), (std::vector<Order>{Order::Zero, Order::Two, Order::Deux, Order::Minus}));
    EXPECT_EQ(Enums::Names<Order>(), (std::vector<std::string>{"Zero", "Two", "Deux", "Minus"}));
    EXPECT_EQ(Enums::GetLowercaseUnderscoreNames<WordEvent>(),
              (std::vector<std::string>{"none", "word_made", "hint_used", "xp_level_up", "level2_won"}));
    // Two names with one number: the value has the first of them, and only that one is found.
    EXPECT_EQ(Enums::Name(Order::Deux), "Two");
    EXPECT_EQ(Enums::Find("two", Order::Zero), Order::Two);
    EXPECT_EQ(Enums::Find("deux", Order::Minus), Order::Minus);
}

TEST(EnumsTest, NamesOfValuesWithoutNamesAndOfFlagCombinations) {
    // 3 is 1 + 2, so it lists two names. 9 is 8 + 1, and since 8 has no name the whole value
    // prints as "9" and not as "Progress" with a remainder. Zero uses its own name.
    const std::vector<std::pair<Sections, std::string>> cases = {
        {Sections::Regions, "Regions"},
        {static_cast<Sections>(3), "Progress, Regions"},
        {static_cast<Sections>(7), "Progress, Regions, Stats"},
        {static_cast<Sections>(8), "8"},
        {static_cast<Sections>(9), "9"},
        {Sections::None, "None"},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(Enums::Name(value), name);
    }
    EXPECT_EQ(Enums::ToLowercaseUnderscores(static_cast<ResType>(5)), "5");
    EXPECT_EQ(Enums::Name(static_cast<WordEvent>(3 | 4)), "7");  // not a flag enumeration
    EXPECT_EQ(Enums::ToLowercaseUnderscores(WordEvent::XPLevelUp), "xp_level_up");
    EXPECT_EQ(Enums::ToLowercase(WordEvent::XPLevelUp), "xplevelup");
}

TEST(EnumsTest, ToIntRejectsNumbersBeyond32Bits) {
    EXPECT_EQ(Enums::ToInt(ResType::None), 1000);
    EXPECT_EQ(Enums::ToInt(Order::Minus), -1);
    EXPECT_EQ(Enums::ToInt(Big::Small), 1);
    // 2^40 is far above the int limit of 2147483647. A plain cast would keep the low 32 bits,
    // which are all zero, and silently give 0.
    EXPECT_THROW(Enums::ToInt(Big::Huge), std::overflow_error);
}

}  // namespace
