/*
 * Pins down the text helpers of Strings, with tables of inputs and expected outputs or with single
 * calls. Texts are UTF-8 while lengths are counted in 16-bit units, so accents and emoji appear in
 * many of the tables. Some helpers answer odd input with a fixed result and others throw, and the
 * expectations record which does what. Ids from GetNewUID differ from call to call, so their tests
 * look at form and spread, and compare ids made in forked processes.
 */
#include "Utilities/Strings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The separator expected between digit groups; one character, but three bytes in UTF-8.
const std::string kHair = "\u200A";

struct Conversion {
    std::string input;
    std::string expected;
};

TEST(StringsTest, ToLowercaseUnderscoresSplitsAtAsciiWordBoundaries) {
    const std::vector<Conversion> cases = {
        {"", ""},
        {"WordMade", "word_made"},
        {"XPLevelUp", "xp_level_up"},
        {"TaskID", "taskid"},
        {"lastX", "last_x"},
        {"Level2Won", "level2_won"},
        {"hint_used", "hint_used"},
        {"A", "a"},
        {"AB", "ab"},
        {"ABc", "a_bc"},
        {"aB", "a_b"},
        {"HINT_USED", "hint_used"},
        {"hintUsed", "hint_used"},
        {"ÉtéFini", "été_fini"},
        {"CaféOpen", "café_open"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Strings::ToLowercaseUnderscores(input), expected) << input;
    }
}

// The two forms differ only in the first letter, which ToDromedary makes small even in
// "Hint_used". With a leading underscore the first word is empty, so in "_level" the L counts as
// the start of a later word and stays a capital in both forms. Doubled underscores vanish like
// single ones.
TEST(StringsTest, CamelAndDromedaryUndoTheUnderscores) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"level_won", "LevelWon", "levelWon"},
        {"_level", "Level", "Level"},
        {"a", "A", "a"},
        {"", "", ""},
        {"word__made", "WordMade", "wordMade"},
        {"Hint_used", "HintUsed", "hintUsed"},
    };
    for (const auto& [input, camel, dromedary] : cases) {
        EXPECT_EQ(Strings::ToCamelCase(input), camel) << input;
        EXPECT_EQ(Strings::ToDromedary(input), dromedary) << input;
    }
}

// Groups of three are cut from the right, and the minus sign counts as a character: "-100" has
// four, so a separator follows the sign, while "-12" has three and gets none. "-1000" splits into
// "-1" and "000". The last two rows are the ends of the 32-bit range.
TEST(StringsTest, ToNumberStringGroupsDigitsWithHairSpaces) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1" + kHair + "000"},
        {1234567, "1" + kHair + "234" + kHair + "567"},
        {-1000, "-1" + kHair + "000"},
        {-100, "-" + kHair + "100"},
        {-123, "-" + kHair + "123"},
        {-12, "-12"},
        {2147483647, "2" + kHair + "147" + kHair + "483" + kHair + "647"},
        {-2147483648LL, "-2" + kHair + "147" + kHair + "483" + kHair + "648"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Strings::ToNumberString(value), expected) << value;
    }
}

// Runs of digits compare by value, so "item2" comes before "item10". Runs of equal value are still
// told apart, in the order plain text would give: "item02" before "item2", "007" before "7" and
// "0" before "00". In these cases the result is zero only for identical strings.
TEST(StringsTest, AlphaNumericCompareOrdersNaturally) {
    struct Case {
        std::string x;
        std::string y;
        int sign;
    };
    const std::vector<Case> cases = {
        {"item2", "item10", -1},
        {"item10", "item2", 1},
        {"item2", "item2", 0},
        {"item02", "item2", -1},
        {"item2", "item02", 1},
        {"007", "7", -1},
        {"abc", "", 1},
        {"", "abc", -1},
        {"", "", 0},
        {"a", "b", -1},
        {"B", "a", -1},  // letters compare by their codes
        {"a1", "a", 1},
        {"a", "a1", -1},
        {"x9y", "x10y", -1},
        {"x10a", "x10b", -1},
        {"1", "a", -1},
        {"é2", "é10", -1},
        {"0", "00", -1},
    };
    for (const auto& [x, y, sign] : cases) {
        const int result = Strings::AlphaNumericCompare(x, y);
        // Only the sign of the result is promised, so any size is folded to -1, 0 or 1: a result
        // of -8 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), sign) << x << " vs " << y;
    }
}

TEST(StringsTest, AlphaNumericCompareSortsShopIds) {
    std::vector<std::string> ids = {"offer10", "offer2", "offer1", "bundle3", "offer02"};
    // The test for below zero makes this a strict order, as std::sort requires; accepting zero
    // would put equal ids before each other.
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return Strings::AlphaNumericCompare(a, b) < 0; });
    EXPECT_EQ(ids, (std::vector<std::string>{"bundle3", "offer1", "offer02", "offer2", "offer10"}));
}

TEST(StringsTest, AlphaNumericCompareOfOtherValuesUsesTheirOrdering) {
    // As numbers 2 comes first; as text "10" would.
    EXPECT_LT(Strings::AlphaNumericCompare(2, 10), 0);
    EXPECT_EQ(Strings::AlphaNumericCompare(3.5, 3.5), 0);
    EXPECT_GT(Strings::AlphaNumericCompare(7L, -1L), 0);
}

// The ellipsis is taken off the maximum, and the position shares out what is left between head and
// tail. For a maximum of 8 and "..." that leaves 5; at 0.5 the head gets 2.5, rounded to the even
// 2, and the tail the other 3. Positions are held to the range 0 to 1, so 7 acts as 1 and -3 as 0.
// With a maximum of 2 the whole ellipsis still comes back, longer than the limit; a text that
// already fits is returned unchanged.
TEST(StringsTest, TruncPlacesTheEllipsisAtARelativePosition) {
    struct Case {
        std::string s;
        int maxLength;
        std::string trunc;
        float pos;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"abcdefghij", 8, "...", 1.0f, "abcde..."},
        {"abcdefghij", 8, "...", 0.0f, "...fghij"},
        {"abcdefghij", 8, "...", 0.5f, "ab...hij"},  // 2.5 goes to the even 2
        {"abcdefghijk", 10, "...", 0.5f, "abcd...ijk"},  // 3.5 goes to 4
        {"abcdefghij", 3, "...", 1.0f, "..."},
        {"abcdefghij", 2, "...", 1.0f, "..."},
        {"abcdefghij", 10, "...", 1.0f, "abcdefghij"},
        {"abcdefghij", 6, "", 0.5f, "abchij"},
        {"abcdefghij", 8, "...", 7.0f, "abcde..."},
        {"abcdefghij", 8, "...", -3.0f, "...fghij"},
        {"éèêëàâäôöù", 5, "…", 1.0f, "éèêë…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Strings::Trunc(c.s, c.maxLength, c.trunc, c.pos), c.expected) << c.s << " " << c.maxLength << " " << c.pos;
    }
}

// Unlike Trunc, this throws when the text must be cut and the ellipsis is longer than the limit.
TEST(StringsTest, TruncateKeepsTheHeadAndFailsWhenTheEllipsisDoesNotFit) {
    EXPECT_EQ(Strings::Truncate("abcdef", 5), "ab...");
    EXPECT_EQ(Strings::Truncate("abc", 5), "abc");
    EXPECT_EQ(Strings::Truncate("abcdef", 3), "...");
    EXPECT_EQ(Strings::Truncate("abcdef", 4, "~"), "abc~");
    EXPECT_EQ(Strings::Truncate("", 0), "");
    EXPECT_THROW(Strings::Truncate("abcdef", 2), std::invalid_argument);
    // The text fits, so nothing is cut and it does not matter that the three dots would not fit in
    // 2.
    EXPECT_NO_THROW(Strings::Truncate("ab", 2));
}

TEST(StringsTest, LengthsCountSixteenBitUnits) {
    // "😀" is one code point and two 16-bit units; "é" one unit in two UTF-8 bytes.
    EXPECT_EQ(Strings::Truncate("ééééé", 4, "."), "ééé.");
    // The text is 6 units long, 2 + 2 + 2; a limit of 5 keeps "ab", the pair and "c".
    EXPECT_EQ(Strings::Truncate("ab😀cd", 5, ""), "ab😀c");
    EXPECT_EQ(Strings::Truncate("ab😀cd", 4, ""), "ab😀");
    // A cut inside the pair leaves the whole pair out.
    EXPECT_EQ(Strings::Truncate("ab😀cd", 3, ""), "ab");
    EXPECT_EQ(Strings::Truncate("😀😀", 4, ""), "😀😀");
}

TEST(StringsTest, CaseChangesHandleAccentsAndSharpS) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Élève Français", "élève français", "ÉLÈVE FRANÇAIS"},
        {"Straße", "straße", "STRAßE"},  // invariant: ß has no one-unit capital
        {"ÀÇÎÔÛŸ", "àçîôûÿ", "ÀÇÎÔÛŸ"},
        {"Ωmega", "ωmega", "ΩMEGA"},
        {"", "", ""},
    };
    for (const auto& [input, lower, upper] : cases) {
        EXPECT_EQ(Strings::ToLowercase(input), lower) << input;
        EXPECT_EQ(Strings::ToUppercase(input), upper) << input;
        // Each unit maps to exactly one unit, so a change of case never alters the length that the
        // truncating helpers count.
        EXPECT_EQ(engine::text::Utf16Length(Strings::ToUppercase(input)), engine::text::Utf16Length(input)) << input;
    }
    EXPECT_EQ(Strings::ToLowercase(u'É'), u'é');
    EXPECT_EQ(Strings::ToUppercase(u'ç'), u'Ç');
    EXPECT_EQ(Strings::ToUppercase(u'ß'), u'ß');
    EXPECT_EQ(Strings::ToLowercase(u'7'), u'7');
}

// A word all in capitals counts as an acronym and is kept unless force is set. "hELLO" has a small
// letter in front, so it is no acronym and is lowered before its first letter is raised. An
// apostrophe does not start a new word, or "don't" would become "Don'T".
TEST(StringsTest, ToTitleCaseKeepsAcronymsUnlessForced) {
    const std::vector<std::tuple<std::string, bool, std::string>> cases = {
        {"hello world", false, "Hello World"},
        {"hELLO wORLD", false, "Hello World"},
        {"NASA rocks", false, "NASA Rocks"},
        {"NASA rocks", true, "Nasa Rocks"},
        {"élan vital", false, "Élan Vital"},
        {"don't stop", false, "Don't Stop"},
        {"level 2won", false, "Level 2Won"},  // a word starts at a letter
        {"", false, ""},
    };
    for (const auto& [input, force, expected] : cases) {
        EXPECT_EQ(Strings::ToTitleCase(input, force), expected) << input;
    }
}

// The fragment after '#' is dropped, and a name without '=' or with nothing before the '=' gives
// no entry. A plus sign stays a plus. Escapes that are malformed, or that decode to broken UTF-8
// such as a lone %C3, are left as written. An '&' alone is enough to begin a parameter: "x&=1&c=3"
// has no '?', yet c is found.
TEST(StringsTest, GetUrlParamsDecodesAndKeepsTheFirstOfRepeatedNames) {
    using Params = std::map<std::string, std::string>;
    const std::vector<std::pair<std::string, Params>> cases = {
        {"ringword://open?a=1&b=%20c#f", {{"a", "1"}, {"b", " c"}}},
        {"ringword://open?a", {}},
        {"ringword://open?a=1&a=2", {{"a", "1"}}},
        {"x?plus=a+b", {{"plus", "a+b"}}},
        {"x?empty=&n=%C3%A9t%C3%A9", {{"empty", ""}, {"n", "été"}}},
        {"x?bad=%ZZ&half=%4", {{"bad", "%ZZ"}, {"half", "%4"}}},
        {"x?broken=%C3", {{"broken", "%C3"}}},
        {"x?a&b=2", {{"b", "2"}}},
        {"x&=1&c=3", {{"c", "3"}}},
        {"", {}},
        {"no params here", {}},
    };
    for (const auto& [link, expected] : cases) {
        EXPECT_EQ(Strings::GetUrlParams(link), expected) << link;
    }
}

// The sign is not part of the run, so "-5" gives 5. A run above 2147483647 gives 0, the same as no
// digits at all, so callers cannot tell these apart from a real zero.
TEST(StringsTest, SearchForIntReadsTheFirstDigitRun) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"lvl-12a7", 12}, {"99999999999", 0}, {"", 0}, {"none", 0}, {"-5", 5},
        {"x2147483647", 2147483647}, {"x2147483648", 0}, {"007", 7},
    };
    for (const auto& [s, expected] : cases) {
        EXPECT_EQ(Strings::SearchForInt(s), expected) << s;
    }
}

TEST(StringsTest, FallbacksTreatEmptyAsAbsent) {
    EXPECT_TRUE(Strings::IsNullOrEmpty(""));
    EXPECT_TRUE(Strings::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_FALSE(Strings::IsNullOrEmpty("a"));
    EXPECT_EQ(Strings::NullIfEmpty(""), std::nullopt);
    EXPECT_EQ(Strings::NullIfEmpty("a"), "a");
    EXPECT_EQ(Strings::Or("", "b"), "b");
    EXPECT_EQ(Strings::Or("a", "b"), "a");
    EXPECT_EQ(Strings::If("a", false), "");
    EXPECT_EQ(Strings::NotEmptyThen("", "r"), "");
    EXPECT_EQ(Strings::NotEmptyThen("x", "r"), "r");
    EXPECT_EQ(Strings::NotEmptyPrepend("x", "p_"), "p_x");
    EXPECT_EQ(Strings::NotEmptyAppend("", "_a"), "");
    // The number that met the condition is itself appended after an underscore; any other number
    // leaves the text as it was.
    EXPECT_EQ(Strings::AppendIfZero("coins", 0), "coins_0");
    EXPECT_EQ(Strings::AppendIfZero("coins", 1), "coins");
    EXPECT_EQ(Strings::AppendIfOne("coins", 1), "coins_1");
    EXPECT_EQ(Strings::AppendIfOne("coins", 0), "coins");
}

TEST(StringsTest, QuotingAndTextForms) {
    const std::string text = "abc";
    EXPECT_EQ(Strings::Quoted(&text), "\"abc\"");
    // The cast gives the null a type, so that the overload for string pointers is called. The word
    // null comes back without quotes, which keeps it distinct from a text that reads "null".
    EXPECT_EQ(Strings::Quoted(static_cast<const std::string*>(nullptr)), "null");
    // The NUL character is shown as a backslash and a zero, without the quotes that other
    // characters get.
    EXPECT_EQ(Strings::Quoted(u'\0'), "\\0");
    EXPECT_EQ(Strings::Quoted(u'é'), "'é'");
    EXPECT_EQ(Strings::String(true), "true");
    EXPECT_EQ(Strings::String(std::u16string(u"été😀")), "été😀");
    EXPECT_EQ(Strings::Concat("ab", std::u16string(u"cé")), "abcé");
    struct Named {
        std::string ToString() const { return "named"; }
    };
    EXPECT_EQ(Strings::OrNull(std::shared_ptr<Named>()), "null");
    EXPECT_EQ(Strings::OrNull(std::make_shared<Named>()), "named");
}

TEST(StringsTest, RepeatAndRemovals) {
    EXPECT_EQ(Strings::Repeat("ab", 3), "ababab");
    EXPECT_EQ(Strings::Repeat("ab", 0), "");
    // Empty text gives empty text whatever the count, even a negative one; with other text a
    // negative count throws.
    EXPECT_EQ(Strings::Repeat("", -4), "");
    EXPECT_THROW(Strings::Repeat("ab", -1), std::invalid_argument);
    EXPECT_EQ(Strings::RemoveAll("#ff#00", "#"), "ff00");
    EXPECT_EQ(Strings::RemoveAll("aaaa", "aa"), "");
    EXPECT_THROW(Strings::RemoveAll("abc", ""), std::invalid_argument);
    EXPECT_EQ(Strings::ReplaceAll("Old<br>Mill<br>", "<br>", " "), "Old Mill ");
    // The first two letters become "a" and the third is left, giving "aa". Scanning the result
    // again would shrink it to "a".
    EXPECT_EQ(Strings::ReplaceAll("aaa", "aa", "a"), "aa") << "left to right, never over a replacement";
    EXPECT_THROW(Strings::ReplaceAll("abc", "", "x"), std::invalid_argument);
    const std::u16string commas = u",;";
    EXPECT_EQ(Strings::RemoveAny("a,b;c d", commas), "abc d");
    // With no characters named, every kind of white space goes, the no-break space included;
    // RemoveSpaces below takes only plain spaces and leaves the tab.
    EXPECT_EQ(Strings::RemoveAny(" a\tb\nc\r\u00A0d ", {}), "abcd");
    EXPECT_EQ(Strings::RemoveSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(Strings::StraightQuotes("\u2018it\u2019s\u2019 \u201Cok\u201D"), "'it's' \"ok\"");
    EXPECT_EQ(Strings::EscNewlines("a\r\nb"), "a\\r\\nb");
    // The accented letter is dropped, not folded to "e", along with the hyphen, colon and
    // exclamation mark. The apostrophe, at sign, full stop and inner spaces stay, and the ends are
    // trimmed.
    EXPECT_EQ(Strings::RemoveSpecialCharacters("  Jo's é-mail: jo@x.fr!  "), "Jo's mail jo@x.fr");
}

TEST(StringsTest, LatinizeAndPlainUseTheTable) {
    // Characters outside the table pass through unchanged, as "à" does below. A replacement may be
    // longer than one character, so the text can grow.
    const Strings::ConversionTable table = {{u'é', "e"}, {u'ß', "ss"}, {u'Œ', "OE"}};
    EXPECT_EQ(Strings::LatinizeCharacters("Œuvre à Straße é", table), "OEuvre à Strasse e");
    // Plain also removes the spaces, unless the last argument is true.
    EXPECT_EQ(Strings::Plain("Œuvre à é", table), "OEuvreàe");
    EXPECT_EQ(Strings::Plain("Œuvre à é", table, true), "OEuvre à e");
}

// No table is passed here. What has no ASCII form becomes one question mark for each code point,
// so the emoji gives one although it takes two 16-bit units.
TEST(StringsTest, WesternEuropeanLettersFoldToAscii) {
    const std::vector<Conversion> cases = {
        {"éèêë àâä îï ôö ùûü ç ñ ÿ", "eeee aaa ii oo uuu c n y"},
        {"ÉÈÊË ÀÂÄ ÇÑ", "EEEE AAA CN"},
        {"Straße", "Strasse"},
        {"Æsir œuvre Øre", "AEsir oeuvre Ore"},
        {"plain ASCII 123", "plain ASCII 123"},
        {"€5 – ½", "?5 ? ?"},
        {"Привет", "??????"},
        {"😀", "?"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Strings::ConvertWesternEuropeanToASCII(input), expected) << input;
    }
}

TEST(StringsTest, FormatFillsPositionalArgumentsInEnUsForms) {
    EXPECT_EQ(Strings::Format("{0}{1} ", 3, "d"), "3d ");
    EXPECT_EQ(Strings::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // N0 groups with commas, unlike ToNumberString, which uses hair spaces.
    EXPECT_EQ(Strings::Format("{0:N0} coins", 1234567), "1,234,567 coins");
    EXPECT_EQ(Strings::Format("no args"), "no args");
    // Index 1 asks for a second argument, and only one is given.
    EXPECT_THROW(Strings::Format("{1}", 1), engine::text::FormatError);
}

TEST(StringsTest, NewUidsAreEightHexCharactersStartingWithALetter) {
    std::set<std::string> seen;
    std::set<char> firsts;
    for (int k = 0; k < 200; ++k) {
        const std::string uid = Strings::GetNewUID();
        // Asserted before the first character is read, which an empty id would not have.
        ASSERT_EQ(uid.size(), 8u);
        EXPECT_TRUE(uid[0] >= 'a' && uid[0] <= 'f') << uid;
        EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), std::string::npos) << uid;
        seen.insert(uid);
        firsts.insert(uid[0]);
    }
    // Ids are not guaranteed to be unique, so a few repeats among the 200 are allowed.
    EXPECT_GT(seen.size(), 190u);
    EXPECT_EQ(firsts.size(), 6u) << "every letter may lead";
}

// The id a process makes next, read back through a pipe.
std::string NextUidOfAForkedProcess() {
    int ends[2];
    // On failure the empty text makes the length check in the calling test fail.
    if (::pipe(ends) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves through _exit right after writing, so it never returns into the test
        // runner and does not run the parent's exit handlers.
        const std::string uid = Strings::GetNewUID();
        [[maybe_unused]] const ssize_t written = ::write(ends[1], uid.data(), uid.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    char text[8] = {};
    // The parent has closed its own writing end, so if the child dies without writing, the read
    // returns 0 instead of waiting for ever. Eight bytes are below the size that a pipe writes in
    // one piece, so one read gets the whole id.
    const ssize_t got = child > 0 ? ::read(ends[0], text, sizeof(text)) : 0;
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    // The buffer has no room for a terminating zero, so the length is passed along.
    return std::string(text, got > 0 ? static_cast<std::size_t>(got) : 0);
}

// A forked process starts with its parent's memory: ids drawn from a generator in that memory would repeat in
// every child, and two devices restored from one image would share them.
TEST(StringsTest, ProcessesForkedFromOneMakeIdsOfTheirOwn) {
    // Drawn first here, so that whatever the ids come from is set going before the forks.
    Strings::GetNewUID();
    const std::string first = NextUidOfAForkedProcess();
    const std::string second = NextUidOfAForkedProcess();
    // The lengths come first: an empty text from a failed fork would differ from a real id and
    // satisfy the comparison below.
    ASSERT_EQ(first.size(), 8u);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_NE(first, second);
    EXPECT_NE(first, Strings::GetNewUID()) << "the parent's next id is not its first child's";
}

TEST(StringsTest, ConstantsHoldTheirCharacters) {
    EXPECT_EQ(Strings::HairSpace, "\u200A");
    EXPECT_EQ(Strings::ThinSpace, "\u2009");
    EXPECT_EQ(Strings::NoBreakSpace, u'\u00A0');
    EXPECT_EQ(engine::text::Utf16Length(Strings::AvailableCurrencySymbols), 10u);
}

// There is always one part more than there are separators, so "_a_" gives three and the empty text
// gives one empty part. Joining the parts with the separator restores the input.
TEST(StringsTest, SplitKeepsEveryPartEmptyOnesIncluded) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a_b", {"a", "b"}}, {"a__b", {"a", "", "b"}}, {"_a_", {"", "a", ""}}, {"", {""}}, {"ab", {"ab"}}};
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(Strings::Split(text, '_'), parts) << text;
    }
}

}  // namespace
