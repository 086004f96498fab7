/*
 * Pins down how colours travel between packed hex integers, hex text and engine::Color, and how
 * alpha edits act on a finished colour. The checks compare exact colours, so expected channels are
 * written as a byte divided by 255, the scale the parser uses.
 */
#include "Utilities/Colors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;

TEST(ColorsTest, FromHexReadsAlphaZeroAsOpaque) {
    EXPECT_EQ(Colors::FromHex(0x00FF0000u), Color(1, 0, 0, 1));
    EXPECT_EQ(Colors::FromHex(0xFFFF0000u), Color(1, 0, 0, 1));
    EXPECT_EQ(Colors::FromHex(0x80336699u), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 128 / 255.0f));
    // FromHexA takes the top byte literally: the value that FromHex reads as opaque red has alpha
    // 0 here.
    EXPECT_EQ(Colors::FromHexA(0x00FF0000), Color(1, 0, 0, 0));
    EXPECT_EQ(Colors::FromHexA(static_cast<std::int32_t>(0xFF00FF00u)), Color(0, 1, 0, 1));
}

TEST(ColorsTest, FromStringStripsPrefixes) {
    const std::vector<std::pair<std::string, Color>> cases = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"0x80FFFFFF", Color(1, 1, 1, 128 / 255.0f)},
        {"  #00ff00 ", Color(0, 1, 0, 1)},
        {"ff", Color(0, 0, 1, 1)},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(Colors::FromString(text), color) << text;
    }
    // Signs, inner blanks and texts without digits are refused, as is 1FFFFFFFF, whose nine digits
    // exceed 32 bits.
    for (const std::string bad : {"", "#", "red", "#GG0000", "-FF", "+FF", "1FFFFFFFF", "#FF 00"}) {
        EXPECT_THROW(Colors::FromString(bad), std::invalid_argument) << bad;
    }
}

TEST(ColorsTest, HexTextsClampAndRound) {
    EXPECT_EQ(Colors::ToHexString(Color(1, 0, 0, 1)), "FF0000");
    // Channels 2 and -1 clamp to FF and 00, and 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(Colors::ToHexString(Color(2, -1, 0.5f, 1)), "FF0080");
    EXPECT_EQ(Colors::ToHexStringA(Color(0, 0, 0, 0.5f)), "00000080");
    EXPECT_EQ(Colors::ToHexStringA(Colors::white0), "FFFFFF00");
    EXPECT_EQ(Colors::FromString("#" + Colors::ToHexString(Color(0.2f, 0.4f, 0.6f, 1))), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST(ColorsTest, AlphaEdits) {
    EXPECT_EQ(Colors::a(Color(1, 0.5f, 0, 1), 0.25f), Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(Colors::mixA(Color(1, 1, 1, 0.5f), 0.5f), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(Colors::black(0.3f), Color(0, 0, 0, 0.3f));
    EXPECT_EQ(Colors::gray(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Colors::black0, Color(0, 0, 0, 0));
}

}  // namespace
