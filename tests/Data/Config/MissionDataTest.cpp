/*
 * Checks the crossword grid string in both directions and the mission record built on it. In the
 * string a letter fills one cell and a number skips that many blank cells, counted row by row
 * across the given width. Static MissionData functions are tested on their own first, then whole
 * records read from JSON, which use the same entries of word, start cell and direction. Refusals
 * show up as an empty optional or an unplayable record, together with a line in the crash log.
 */
#include "Data/Config/MissionData.h"

#include <gtest/gtest.h>

#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

using Entries = std::vector<CrosswordWord>;

class MissionDataTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    // Matches a part of a line, not the whole, and looks through the entire log. A text left by an
    // earlier case would therefore count too, which is why the looping tests relaunch the host
    // before they call this.
    static bool Reported(std::string_view part) {
        for (const std::string& line : sdk::crash::LogLines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MissionDataTest, TheGridOfCatAndTopDecodesToBothEntriesInStartOrder) {
    // Three rows of four cells. After "cat" come the blanks 3 to 5, then o at 6, blanks 7 to 9 and
    // p at 10; the last blank is dropped. Column 2 then reads t, o, p from cells 2, 6 and 10,
    // which gives "top" at 2, down.
    const std::vector<char> grid = {'c', 'a', 't', ' ', ' ', ' ', 'o', ' ', ' ', ' ', 'p', ' '};
    EXPECT_EQ(MissionData::CharGrid2GridString(grid), "cat3o3p");
    EXPECT_EQ(MissionData::GridString2WordList("cat3o3p", 4), (Entries{{"cat", 0, false}, {"top", 2, true}}));
}

// Cases of decoding: runs shorter than three letters, rows that end short, spaces, numbers that end the text.
TEST_F(MissionDataTest, DecodingFindsEveryRunOfThreeLettersOrMoreAcrossAndDown) {
    struct Case {
        std::string grid;
        int32_t width;
        Entries expected;
    };
    // In "teae1na1t" two entries start at cell 0, and the across one comes first. In "ant1oes" the
    // letters o, e and s follow each other in the text but sit in cells 4, 5 and 6, so the row end
    // splits them and no entry results. An empty grid is valid and yields an empty list, not a
    // refusal.
    const Case cases[] = {
        {"ant2e2t", 3, {{"ant", 0, false}, {"tet", 2, true}}},
        {"ab2cd", 2, {}},
        {"teae1na1t", 3, {{"tea", 0, false}, {"tea", 0, true}, {"ant", 2, true}}},
        {"no  on", 3, {}},
        {"cat9", 3, {{"cat", 0, false}}},
        {"ant1o2t", 3, {{"ant", 0, false}, {"not", 1, true}}},
        {"ant1oes", 3, {{"ant", 0, false}}},
        {"bee4e4r", 5, {{"bee", 0, false}, {"eer", 2, true}}},
        {"", 4, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissionData::GridString2WordList(c.grid, c.width), c.expected) << c.grid;
    }
}

TEST_F(MissionDataTest, GridsThatCannotBePlayedAreRefusedWithAReport) {
    struct Case {
        std::string grid;
        int32_t width;
        std::string report;
    };
    // The reported place is an index into the text, and a byte outside printable ASCII is shown in
    // hexadecimal. The last case spreads its size over several numbers: three gaps of 9999 and
    // nine letters would need 30006 cells.
    const Case cases[] = {
        {"cat", 0, "Width needs to be > 0"},
        {"cat", -3, "Width needs to be > 0"},
        {"cAt", 3, "'A' at 1"},
        {"ca-t", 3, "'-' at 2"},
        {"caf\xc3\xa9", 4, "'\\xc3' at 3"},
        {"99999999999cat", 4, "larger than any level"},
        {"9999cat9999dog9999owl", 4, "larger than any level"},
    };
    for (const Case& c : cases) {
        host_.Relaunch();  // a cause is reported once per run: each case starts a run of its own
        EXPECT_EQ(MissionData::GridString2WordList(c.grid, c.width), std::nullopt) << c.grid;
        EXPECT_TRUE(Reported(c.report)) << c.grid;
    }
}

TEST_F(MissionDataTest, EncodingThenDecodingGivesTheEntriesInStartOrder) {
    // With width 6, "one" runs down through cells 1, 7 and 13 and shares its o with "note". The
    // blanks 4 to 6 after "note" form a single 3, since a gap carries on over the row end. The
    // input order is lost in the string, so decoding returns the entries by start cell.
    const Entries entries = {{"stone", 12, true}, {"note", 0, false}, {"one", 1, true}, {"tone", 20, false}};
    const auto grid = MissionData::WordList2GridString(entries, 6);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, "note3n4se4t1toneo5n5e");
    const Entries decoded = *MissionData::GridString2WordList(*grid, 6);
    EXPECT_EQ(decoded, (Entries{{"note", 0, false}, {"one", 1, true}, {"stone", 12, true}, {"tone", 20, false}}));
}

TEST_F(MissionDataTest, EntriesThatDoNotFitTheirRowAreNotEncoded) {
    EXPECT_EQ(MissionData::WordList2GridString({}, 4), std::nullopt);
    EXPECT_EQ(MissionData::WordList2GridString({{"cat", 0, false}}, 0), std::nullopt);
    // Starting at cell 2 of a row of four, "cat" would need cells 2, 3 and 4, and cell 4 already
    // belongs to the next row.
    EXPECT_EQ(MissionData::WordList2GridString({{"cat", 2, false}}, 4), std::nullopt);
    EXPECT_EQ(MissionData::WordList2GridString({{"Cat", 0, false}}, 4), std::nullopt);
    EXPECT_EQ(MissionData::WordList2GridString({{"cat", -1, true}}, 4), std::nullopt);
}

TEST_F(MissionDataTest, ASharedCellMarksBothEntriesOverlappedWhicheverCameFirst) {
    // An entry without s starts at cell 0, and one without v runs across. "top" and "cat" meet in
    // cell 2, so both must end with multiplier 2 although "top" is placed before "cat" exists.
    // Unlike a decoded grid string, this form keeps the order of the list.
    auto data = serial::FromText<MissionData>(R"({"n":4,"W":[{"w":"top","s":2,"v":true},{"w":"cat"},{"w":"owl","s":12}]})");
    ASSERT_EQ(data.crosswords.size(), 3u);
    EXPECT_EQ(data.height(), 4);
    EXPECT_EQ(data.GetLetter(2), 't');
    EXPECT_EQ(data.GetLetter(10), 'p');
    EXPECT_EQ(data.GetLetter(14), 'l');
    // Cells 3 and 15 are blanks inside the grid, while -1 and 16 lie just outside its sixteen
    // cells; both kinds answer with a space.
    for (const int32_t blank : {-1, 3, 15, 16}) {
        EXPECT_EQ(data.GetLetter(blank), ' ') << blank;
    }
    EXPECT_EQ(data.crosswords[0].m_Positions, (std::vector<int32_t>{2, 6, 10}));
    EXPECT_EQ(data.crosswords[0].GetMultiplier(), 2.0f);
    EXPECT_EQ(data.crosswords[1].GetMultiplier(), 2.0f);
    EXPECT_EQ(data.crosswords[2].GetMultiplier(), 1.0f);
}

TEST_F(MissionDataTest, TheThreeFormsOfTheWordsKeyAreRead) {
    const auto plain = serial::FromText<MissionData>(R"({"W":["tea","eat"],"n":3})");
    EXPECT_EQ(plain.wordList, (std::vector<std::string>{"tea", "eat"}));
    EXPECT_TRUE(plain.crosswords.empty());
    EXPECT_EQ(plain.wordCount(), 2u);

    const auto grid = serial::FromText<MissionData>(R"({"W":"cat3o3p","n":4})");
    EXPECT_EQ(grid.crosswords, (Entries{{"cat", 0, false}, {"top", 2, true}}));
    EXPECT_EQ(grid.words(), (std::vector<std::string>{"cat", "top"}));

    // The older form lists the cells of a word instead of start and direction. The step between
    // cells tells the direction: 7, 8, 9 goes by one and is across, while 7, 12, 17 goes by the
    // width 5 and is down.
    const auto older = serial::FromText<MissionData>(R"({"n":5,"words":[{"w":"ant","p":[7,8,9]},{"w":"owl","p":[7,12,17]}]})");
    EXPECT_EQ(older.crosswords, (Entries{{"ant", 7, false}, {"owl", 7, true}}));
}

TEST_F(MissionDataTest, APuzzleThatCannotBeLaidOutIsRefusedWhole) {
    struct Case {
        std::string text;
        std::string report;
    };
    // Several cases hold a valid "cat" beside the faulty entry, and it must not survive alone. The
    // P is reported at 6, its index in "cat3o3P", although its cell would be 10. "ox" fails
    // because an entry needs three letters.
    const Case cases[] = {
        {R"({"n":4,"W":"cat3o3P"})", "'P' at 6"},
        {R"({"W":"cat3o3p"})", "Width needs to be > 0"},
        {R"({"n":4,"W":[{"w":"cat"},{"w":"owl","s":12},{"w":"tops","s":2}]})", "\"tops\" at 2"},
        {R"({"n":4,"W":[{"w":"cat"},{"w":"t\u00f4p","s":2,"v":true}]})", "does not fit"},
        {R"({"n":4,"W":["tea",7]})", "7, which is no word"},
        {R"({"n":4,"W":[{"w":"cat"},{"w":"ox","s":8}]})", "\"ox\" at 8"},
    };
    for (const Case& c : cases) {
        host_.Relaunch();  // a cause is reported once per run: each case starts a run of its own
        auto data = serial::FromText<MissionData>(c.text);
        EXPECT_FALSE(data.IsPlayable()) << c.text;
        EXPECT_TRUE(data.crosswords.empty()) << c.text;
        EXPECT_TRUE(data.wordList.empty()) << c.text;
        EXPECT_EQ(data.height(), 0) << c.text;
        EXPECT_TRUE(Reported(c.report)) << c.text;
    }
}

TEST_F(MissionDataTest, CrosswordsAreWrittenAsTheGridStringAndPlainWordsAsTheirList) {
    // The entries arrive under "words" with "top" first, yet leave under W as a grid string in
    // cell order.
    const auto grid = serial::FromText<MissionData>(R"({"n":4,"words":[{"w":"top","s":2,"v":true},{"w":"cat"}],"e":"gold"})");
    EXPECT_EQ(serial::ToText(grid, serial::Mode::Sparse), R"({"W":"cat3o3p","e":"gold","n":4})");
    const auto plain = serial::FromText<MissionData>(R"({"W":["tea"],"a":2})");
    EXPECT_EQ(serial::ToText(plain, serial::Mode::Sparse), R"({"L":["tea"],"a":2})");
}

}  // namespace
