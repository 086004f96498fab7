/*
 * Pins down the text that .NET style format strings produce, through FormatComposite for whole
 * strings with placeholders and FormatNumber for a single value and its specifier. The tables pair
 * inputs with exact expected text, since rounding, grouping, padding and exponent rules are easy
 * to shift by accident. Malformed input has to throw FormatError.
 */
#include "Platform/Text/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::text::FormatArg;
using engine::text::FormatComposite;
using engine::text::FormatError;
using engine::text::FormatNumber;

TEST(FormatTest, PlaceholdersBracesAndAlignment) {
    struct Case {
        std::string format;
        std::vector<FormatArg> args;
        std::string expected;
    };
    // Doubled braces stand for literal ones, so three around a placeholder give one literal pair
    // around the value. A positive width pads on the left, a negative one on the right, and a
    // longer value is never cut. Null formats as nothing.
    const std::vector<Case> cases = {
        {"{0}:{1}", {2, "01:05:07"}, "2:01:05:07"},
        {"'{0}'", {'x'}, "'x'"},
        {"{{{0}}}", {5}, "{5}"},
        {"[{0,4}|{0,-4}]", {7}, "[   7|7   ]"},
        {"[{0,3}]", {"long"}, "[long]"},
        {"{0}", {nullptr}, ""},
        {"{0} {1}", {true, false}, "True False"},
        {"{0}", {u'é'}, "é"},
        {"{0}", {std::string("text")}, "text"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
    }
}

TEST(FormatTest, MalformedFormatsFail) {
    // One argument is passed, so "{1}" fails for its index and "{0:Q}" for its specifier, while
    // the others break the syntax.
    const std::vector<std::string> bad = {"{", "}", "{0", "{x}", "{1}", "{-1}", "{0,}", "a } b", "{0:Q}"};
    for (const auto& format : bad) {
        EXPECT_THROW(FormatComposite(format, {1}), FormatError) << format;
    }
}

TEST(FormatTest, IntegerForms) {
    // D counts digits without the sign, so -5 with D3 is "-005". N alone means two decimals, and P
    // multiplies by 100 first.
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> cases = {
        {1234567, "", "1234567"},
        {-42, "G", "-42"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N", "-1,234.00"},
        {5, "D3", "005"},
        {-5, "D3", "-005"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {7, "F1", "7.0"},
        {1, "P0", "100%"},
        {1234, "#,##0", "1,234"},
        {7, "00", "07"},
        {0, "0.0", "0.0"},
    };
    for (const auto& [value, spec, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, spec), expected) << value << " " << spec;
    }
    // Hexadecimal follows the width of the argument's type: eight digits for a 32-bit -1, sixteen
    // for a 64-bit one.
    EXPECT_EQ(FormatComposite("{0:X}", {-1}), "FFFFFFFF");
    EXPECT_EQ(FormatComposite("{0:X}", {std::int64_t{-1}}), "FFFFFFFFFFFFFFFF");
}

TEST(FormatTest, RealForms) {
    // Without a specifier, 1e15 and 0.00001 switch to an exponent while 123456789012345 and 0.0001
    // stay plain. Rounding comes before grouping, so 999.996 carries over to "1,000.00".
    const std::vector<std::tuple<double, std::string, std::string>> cases = {
        {0.1, "", "0.1"},
        {1.5, "", "1.5"},
        {100.0, "", "100"},
        {-0.25, "", "-0.25"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.25e-7, "", "1.25E-07"},
        {0.125, "F2", "0.13"},  // an exact half rounds away from zero
        {2.5, "F0", "3"},
        {1.005, "F2", "1.00"},  // the binary value lies below the half
        {1234.5678, "N2", "1,234.57"},
        {999.996, "N2", "1,000.00"},
        {0.5, "P", "50.00%"},
        {-0.001, "F2", "-0.00"},
        {16.6666, "0.0", "16.7"},
        {59.94, "0.", "60"},
        {3.0, "0.##", "3"},
        {3.14159, "0.##", "3.14"},
        {0.256, "0.0%", "25.6%"},
        {1.0 / 3.0, "F4", "0.3333"},
    };
    for (const auto& [value, spec, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, spec), expected) << value << " " << spec;
    }
    // A float keeps its own precision; widened to double first, 0.1f would show digits such as
    // 0.10000000149.
    EXPECT_EQ(FormatComposite("{0}", {0.1f}), "0.1");
    EXPECT_EQ(FormatComposite("{0:F2}", {2.0f / 3.0f}), "0.67");
    EXPECT_EQ(FormatComposite("{0:0.0} ms ({1:0.} fps)", {16.66, 60.02}), "16.7 ms (60 fps)");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), ""), "NaN");
}

}  // namespace
