/*
 * Covers the conversion between UTF-8 strings and UTF-16 units, the decoding of malformed bytes,
 * character classes, and the stable string hash.
 */
#include "Platform/Text/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Text/StableHash.h"

namespace {

using namespace engine::text;

TEST(UnicodeTest, CountsAndCutsInSixteenBitUnits) {
    // A character beyond the basic plane takes a surrogate pair, hence 2 for the emoji. Broken
    // input counts one unit per bad byte, so the truncated "\xE2\x82" is 2.
    const std::vector<std::tuple<std::string, std::size_t>> lengths = {
        {"", 0}, {"abc", 3}, {"été", 3}, {"€", 1}, {"😀", 2}, {"a😀b", 4}, {"\xFF", 1}, {"\xE2\x82", 2},
    };
    for (const auto& [s, units] : lengths) {
        EXPECT_EQ(Utf16Length(s), units) << s;
    }
    // The emoji fills bytes 1 to 4, so unit 3 is byte 5. A unit inside the pair falls back to byte
    // 1, which keeps a cut from splitting the character, and a unit past the end gives the size.
    const std::string s = "a😀b";
    EXPECT_EQ(ByteOffsetOfUnit(s, 0), 0u);
    EXPECT_EQ(ByteOffsetOfUnit(s, 1), 1u);
    EXPECT_EQ(ByteOffsetOfUnit(s, 2), 1u);  // inside the pair
    EXPECT_EQ(ByteOffsetOfUnit(s, 3), 5u);
    EXPECT_EQ(ByteOffsetOfUnit(s, 99), s.size());
}

TEST(UnicodeTest, ReadsAndWritesSixteenBitUnits) {
    const std::string s = "é😀z";
    Utf16Reader reader(s);
    std::u16string units;
    while (!reader.AtEnd()) {
        units.push_back(reader.Next());
    }
    EXPECT_EQ(units, u"é😀z");
    EXPECT_EQ(FromUtf16(units), s);
    // A high surrogate without its partner is replaced alone; the x after it survives.
    EXPECT_EQ(FromUtf16(std::u16string(1, char16_t{0xD800}) + u"x"), "\uFFFDx");
}

TEST(UnicodeTest, MalformedBytesDecodeToReplacementCharacters) {
    // In turn: a stray continuation byte, an overlong form, an encoded surrogate, a value above
    // U+10FFFF and a broken continuation. Each advances by one byte only, so decoding resumes at
    // the very next byte.
    const std::vector<std::string> bad = {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x28\xA1"};
    for (const auto& s : bad) {
        std::size_t pos = 0;
        EXPECT_EQ(DecodeAt(s, pos), kReplacementCharacter);
        EXPECT_EQ(pos, 1u);
    }
}

TEST(UnicodeTest, ClassifiesCharacters) {
    EXPECT_TRUE(IsLetter(U'é'));
    EXPECT_TRUE(IsUpper(U'É'));
    EXPECT_TRUE(IsLower(U'ß'));
    EXPECT_FALSE(IsLetter(U'7'));
    EXPECT_TRUE(IsDecimalDigit(U'7'));
    EXPECT_TRUE(IsWhiteSpace(U'\u00A0'));
    EXPECT_TRUE(IsWhiteSpace(U'\u200A'));
    EXPECT_TRUE(IsWhiteSpace(U'\t'));
    EXPECT_FALSE(IsWhiteSpace(U'_'));
}

TEST(StableHashTest, IsFnv1aOverUtf8) {
    EXPECT_EQ(StableHash(""), static_cast<std::int32_t>(0x811C9DC5u));
    EXPECT_EQ(StableHash("a"), static_cast<std::int32_t>(0xE40C292Cu));
    EXPECT_EQ(StableHash("foobar"), static_cast<std::int32_t>(0xBF9CF968u));
    // Compiles only while StableHash can be evaluated at compile time.
    static_assert(StableHash("lm12") == StableHash("lm12"));
    EXPECT_NE(StableHash("lm12"), StableHash("lm21"));
}

}  // namespace
