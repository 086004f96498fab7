/*
 * Reads drop tables from JSON and checks which resources they draw. The "Class" field of the text
 * selects the kind of table, and Draw walks the result of Get with a seeded generator, so every
 * outcome can be repeated. Weighed, localized and bundled tables are covered alone and nested, and
 * the localized ones depend on the language held in the shared UserData. The treasure test reaches
 * its tables through TreasuresConfig, by chest id.
 */
#include "Data/Economy/DropTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Data/Journey/TreasuresConfig.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class DropTableTest : public ::testing::Test {
protected:
    engine::TestHost host_;  // a fresh world and data folder for each test

    static std::shared_ptr<DropTable> Read(const std::string& text) {
        return serial::FromText<std::shared_ptr<DropTable>>(text);
    }

    // Starts a new generator on each call, so the same table and seed replay the same draws. The
    // ids keep the order in which they were drawn.
    static std::vector<std::string> Draw(const DropTable& table, int32_t seed) {
        engine::SeededRandom rng(seed);
        std::vector<std::string> ids;
        for (const ResourcePtr& resource : table.Get(rng)) {
            ids.push_back(resource->ID());
        }
        return ids;
    }
};

// Builds the JSON of a table that yields one unit of the given currency. The weight matters when a
// weighed table chooses among such entries.
std::string Single(const std::string& id, int weight = 1) {
    return R"({"Class": "SingleResourceDrop", "weight": )" + std::to_string(weight) +
           R"(, "resource": {"ResourceType": "Currency", "ID": ")" + id + R"(", "Amount": 1}})";
}

TEST_F(DropTableTest, PicksTimesCount) {
    struct Case {
        int picks;
        int count;
        std::size_t results;
    };
    // The number of results is the product of the two fields, and a zero or negative value in
    // either one gives no results rather than an error.
    for (const auto& c : std::vector<Case>{{2, 3, 6}, {1, 1, 1}, {0, 5, 0}, {3, 0, 0}, {-1, 2, 0}, {2, -4, 0}}) {
        auto table = Read(Single("CO"));
        table->picks = c.picks;
        table->count = c.count;
        EXPECT_EQ(Draw(*table, 1).size(), c.results) << c.picks << " x " << c.count;
    }
}

TEST_F(DropTableTest, ZeroWeightIsNeverDrawn) {
    const auto table = Read(R"({"Class": "WeighedDropTable", "items": [)" + Single("first", 1) + "," +
                            Single("never", 0) + "," + Single("third", 3) + "]}");
    for (int32_t seed = 0; seed < 300; ++seed) {
        // A second generator with the same seed reveals the number the table will use. The weights
        // add up to 1 + 0 + 3 = 4, so a draw of 0.2 scales to 0.8 and picks "first", while 0.5
        // scales to 2 and picks "third".
        engine::SeededRandom peek(seed);
        const double draw = peek.NextDouble();
        EXPECT_EQ(Draw(*table, seed), std::vector<std::string>{draw * 4 <= 1 ? "first" : "third"}) << seed;
    }
}

TEST_F(DropTableTest, UniquesDrawWithoutReplacement) {
    const std::string three = Single("a") + "," + Single("b") + "," + Single("c");
    const std::string two = Single("a") + "," + Single("b");
    for (int32_t seed = 0; seed < 50; ++seed) {
        auto drawn = Draw(*Read(R"({"Class": "WeighedDropTable", "uniques": 3, "items": [)" + three + "]}"), seed);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"})) << seed;
        // When the pool is empty, refilling it uses up a pick without giving a result. With two
        // items, three picks therefore yield both items and nothing more, and four picks yield
        // both plus one from the refilled pool.
        drawn = Draw(*Read(R"({"Class": "WeighedDropTable", "uniques": 3, "items": [)" + two + "]}"), seed);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b"})) << "the third pick refills " << seed;
        drawn = Draw(*Read(R"({"Class": "WeighedDropTable", "uniques": 4, "items": [)" + two + "]}"), seed);
        EXPECT_EQ(drawn.size(), 3U) << "two, a refill, then one more " << seed;
    }
}

TEST_F(DropTableTest, LocalisedEntryOrDefault) {
    const auto table = Read(R"({"Class": "LocalizedDropTable", "items": {"default": )" + Single("default_item") +
                            R"(, "fr-FR": )" + Single("french_item") + "}}");
    struct Case {
        std::string language;
        const char* expected;
    };
    for (const auto& c : std::vector<Case>{{"fr-FR", "french_item"},
                                           {"de-DE", "default_item"},
                                           {"", "default_item"},
                                           {"fr", "default_item"}}) {
        // The table was read before the loop, so the language is looked up at draw time. It has to
        // match a key in full: "fr" does not find "fr-FR" and gets the default.
        UserData::Instance().Progress->language = c.language;
        EXPECT_EQ(Draw(*table, 1), std::vector<std::string>{c.expected}) << c.language;
    }
}

TEST_F(DropTableTest, EqualSeedsGiveEqualDraws) {
    const auto table = Read(R"({"Class": "BundleDropTable", "picks": 3, "items": [
        {"Class": "WeighedDropTables", "uniques": 2, "items": [)" +
                            Single("a") + "," + Single("b", 5) + "," + Single("c", 2) + R"(]},
        {"Class": "LocalizedDropTables", "items": {"default": {"Class": "WeighedDropTable", "items": [)" +
                            Single("x") + "," + Single("y") + "]}}}]}");
    std::set<std::vector<std::string>> distinct;
    for (int32_t seed = 0; seed < 20; ++seed) {
        const auto first = Draw(*table, seed);
        // Each of the three picks takes two unique entries from the weighed table and one from the
        // localized table, so 3 × (2 + 1) = 9.
        EXPECT_EQ(first.size(), 9U);
        EXPECT_EQ(Draw(*table, seed), first) << seed;
        distinct.insert(first);
    }
    EXPECT_GT(distinct.size(), 1U) << "different seeds draw differently";
}

TEST_F(DropTableTest, NothingIsDrawnBeforeTheResultIsWalked) {
    const auto table = Read(R"({"Class": "WeighedDropTable", "items": [)" + Single("a") + "," + Single("b") + "]}");
    engine::SeededRandom used(7);
    engine::SeededRandom fresh(7);
    auto contents = table->Get(used);
    // Both generators started from the same seed, so they agree only if Get has taken no number
    // yet. A draw made too early would put the used one a step ahead.
    EXPECT_EQ(used.NextDouble(), fresh.NextDouble());
}

TEST_F(DropTableTest, TablesThatCannotDrawGiveNothing) {
    // Each text is readable but leaves nothing to choose: no entries, no default for the current
    // language, a null entry, or a drop without a resource. Drawing must then give an empty result
    // and not throw.
    for (const std::string& text :
         {std::string(R"({"Class": "WeighedDropTable", "items": []})"),
          std::string(R"({"Class": "LocalizedDropTable", "items": {"fr-FR": )") + Single("f") + "}}",
          std::string(R"({"Class": "BundleDropTable", "items": [null]})"),
          std::string(R"({"Class": "SingleResourceDrop"})")}) {
        const auto drawn = Draw(*Read(text), 3);
        EXPECT_TRUE(drawn.empty()) << text;
    }
}

TEST_F(DropTableTest, UnknownKindFailsTheRead) {
    try {
        Read(R"({"Class": "MysteryDropTable"})");
        FAIL() << "read an unknown kind";
    } catch (const serial::Error& error) {
        // The message has to name the kind, so a mistyped table can be found from the error alone.
        EXPECT_NE(std::string(error.what()).find("No type found called MysteryDropTable"), std::string::npos);
    }
    EXPECT_THROW(Read(R"({"Class": "WeighedDropTable", "items": [{"Class": "BundleDropTable"}]})"), serial::Error)
        << "a weighted table of single resources holds single resources only";
}

TEST_F(DropTableTest, TreasureContentsByChestKind) {
    const auto treasures = TreasuresConfig::FromText(R"({"treasures": [{"id": "default", "contents": )" + Single("CO") +
                                                     R"(}, {"id": "gold", "contents": )" + Single("DI") + "}]}");
    engine::SeededRandom rng(5);
    const auto contents = treasures->GetContents(TreasuresConfig::Default, rng);
    ASSERT_EQ(contents.size(), 1U);
    EXPECT_EQ(contents[0]->ID(), "CO");
    // A chest id without an entry gives nothing and does not fall back to the default chest.
    EXPECT_TRUE(treasures->GetContents("silver", rng).empty());
}

}  // namespace
