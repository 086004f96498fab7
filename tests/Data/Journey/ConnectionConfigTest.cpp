/*
 * Checks how a connection between two landmarks turns its tile lists into track, and how it gets
 * its colours and is made ready for saving. The tile tests build a small region and a connection
 * from A to B, then ask for the track from a given end, turned or not. The choice of list, its
 * order and the rotate mark on each tile depend on one another, so the tables check them together.
 * The colour tests compare with a palette written out here, which must change along with the one
 * in the game.
 */
#include "Data/Journey/ConnectionConfig.h"

#include <gtest/gtest.h>

#include "Data/Journey/JourneyBuilders.h"

using namespace journey_test;

namespace {

using Tiles = std::optional<std::vector<std::string>>;

// The first fields are the input: both lists, the landmark that travel starts from and whether a
// turned track is wanted. The last two are the expected tile names in order and the rotate mark
// that each of them must carry.
struct TileCase {
    const char* name;
    Tiles up;
    Tiles down;
    std::string from;
    bool rotated;
    std::vector<std::string> tiles;
    bool rotate;
};

const Tiles kUp = std::vector<std::string>{"u1", "u2"};
const Tiles kDown = std::vector<std::string>{"d1", "d2"};

// From A unturned, or from B turned, the up list is wanted; the other two combinations want the
// down list. Asking for a turned track reverses the list and marks its tiles, and so does falling
// back to the other list. Both together cancel out: with only tiles down, from B and turned, the
// up list is missing and d1, d2 come out in order and unmarked. With neither list a single default
// tile is used, but a list that is present and empty is taken as it is and gives no tiles.
TEST(ConnectionTiles, ChoosesTheListForTheDirectionOfTravel) {
    const std::vector<TileCase> cases = {
        {"forwards", kUp, kDown, "A", false, {"u1", "u2"}, false},
        {"backwards", kUp, kDown, "B", false, {"d1", "d2"}, false},
        {"rotated from start", kUp, kDown, "A", true, {"d2", "d1"}, true},
        {"rotated from end", kUp, kDown, "B", true, {"u2", "u1"}, true},
        {"only tiles down, from start", std::nullopt, kDown, "A", false, {"d2", "d1"}, true},
        {"only tiles down, rotated from end", std::nullopt, kDown, "B", true, {"d1", "d2"}, false},
        {"only tiles up, from end", kUp, std::nullopt, "B", false, {"u2", "u1"}, true},
        {"from a landmark off the track", kUp, kDown, "C", false, {"d2", "d1"}, true},
        {"no tiles", std::nullopt, std::nullopt, "A", false, {"TileForest01"}, true},
        {"no tiles, rotated", std::nullopt, std::nullopt, "A", true, {"TileForest01"}, false},
        {"empty list is a list", std::vector<std::string>{}, kDown, "A", false, {}, false},
    };
    auto region = Region("r", {Landmark("A"), Landmark("B")});
    for (const auto& c : cases) {
        // Built anew for each row, so no list is left over from the row before.
        auto connection = Connection("A", "B", 3);
        connection->tilesUp = c.up;
        connection->tilesDown = c.down;
        const auto placements = connection->GetTiles(*region, c.from, c.rotated);
        std::vector<std::string> tiles;
        for (const auto& placement : placements) {
            tiles.push_back(placement.tile);
            EXPECT_EQ(placement.rotate, c.rotate) << c.name;
            EXPECT_TRUE(placement.landmark.empty()) << c.name;
        }
        EXPECT_EQ(tiles, c.tiles) << c.name;
    }
}

// The track disappears only if the length is 0 and one end names the other as its junction. Either
// fact alone still gives one tile: a junction link of length 2, a plain link of length 0, or a
// junction that belongs to some landmark C.
TEST(ConnectionTiles, ZeroLengthJunctionLinkHasNoTrack) {
    struct Case {
        const char* name;
        std::string startJunction;
        std::string endJunction;
        int32_t distance;
        std::size_t tiles;
    };
    const std::vector<Case> cases = {
        {"start is a junction of end", "B", "", 0, 0},   {"end is a junction of start", "", "A", 0, 0},
        {"junction of another landmark", "C", "", 0, 1}, {"junction link with a length", "B", "", 2, 1},
        {"plain zero-length link", "", "", 0, 1},
    };
    for (const auto& c : cases) {
        auto region = Region("r", {Landmark("A", c.startJunction), Landmark("B", c.endJunction)});
        const auto connection = Connection("A", "B", c.distance);
        EXPECT_EQ(connection->GetTiles(*region, "A", false).size(), c.tiles) << c.name;
    }
}

// Unlike GetTiles this doesn't fall back to the other list: with only tiles up, the answer is true
// from A and false from B, and turning the track swaps the two. A landmark at neither end gets
// true even with no lists at all.
TEST(ConnectionTiles, CanGetTilesAsksForTheListOfTheDirection) {
    struct Case {
        Tiles up;
        Tiles down;
        std::string from;
        bool rotated;
        bool expected;
    };
    const std::vector<Case> cases = {
        {kUp, std::nullopt, "A", false, true},   {kUp, std::nullopt, "B", false, false},
        {kUp, std::nullopt, "A", true, false},   {kUp, std::nullopt, "B", true, true},
        {std::nullopt, kDown, "B", false, true}, {std::nullopt, std::nullopt, "C", false, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto connection = Connection("A", "B", 1);
        connection->tilesUp = cases[i].up;
        connection->tilesDown = cases[i].down;
        EXPECT_EQ(connection->CanGetTiles(cases[i].from, cases[i].rotated), cases[i].expected) << "case " << i;
    }
}

TEST(ConnectionEnds, OtherLandmark) {
    const auto connection = Connection("A", "B", 1);
    EXPECT_TRUE(connection->IsStart("A"));
    EXPECT_FALSE(connection->IsStart("B"));
    EXPECT_EQ(connection->GetOtherLandmark("A"), "B");
    EXPECT_EQ(connection->GetOtherLandmark("B"), "A");
    // An id that isn't the start gives the start back, so an unknown landmark is treated like the
    // far end and raises no error.
    EXPECT_EQ(connection->GetOtherLandmark("Z"), "A");
}

// Splits a 0xRRGGBB number into channels from 0 to 1 with full opacity: 0x66AAFF becomes 0.4,
// about 0.667 and 1.
engine::Color Hex(int rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
            static_cast<float>(rgb & 0xFF) / 255.0F, 1.0F};
}

// Compares the floats exactly, so Hex has to arrive at the very same values as the palette,
// without a tolerance.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The number after "lm" counts from 1 and wraps after six colours: lm7 is (7 - 1) % 6 = 0, the
// first colour again, and lm12 gives 5, the last. An id without a number, such as "train" or a
// bare "lm", gets the first colour.
TEST(LandmarkVizColor, NumberedLandmarksWalkThePalette) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"lm1", 0x66AAFF}, {"lm2", 0xAAFF66},  {"lm3", 0xFFAA66},   {"lm6", 0xFF66AA},
        {"lm7", 0x66AAFF}, {"lm12", 0xFF66AA}, {"train", 0x66AAFF}, {"lm", 0x66AAFF},
    };
    for (const auto& [id, rgb] : cases) {
        EXPECT_TRUE(SameColor(ConnectionConfig::GetLandmarkVizColor(id), Hex(rgb))) << id;
    }
}

// Here the part after "lm" is no usable number: zero, negative, mixed with letters or too large
// for 64 bits. Which colour comes out is left open; it only has to come from the palette and be
// the same on the next call.
TEST(LandmarkVizColor, OtherLmIdsGetAStablePaletteColour) {
    const std::vector<int> palette = {0x66AAFF, 0xAAFF66, 0xFFAA66, 0xAA66FF, 0x66FFAA, 0xFF66AA};
    for (const std::string id : {"lm0", "lmx", "lm-4", "lm2b", "lm99999999999999999999"}) {
        const engine::Color color = ConnectionConfig::GetLandmarkVizColor(id);
        EXPECT_TRUE(SameColor(color, ConnectionConfig::GetLandmarkVizColor(id))) << id;
        bool inPalette = false;
        for (int rgb : palette) {
            inPalette = inPalette || SameColor(color, Hex(rgb));
        }
        EXPECT_TRUE(inPalette) << id;
    }
}

// The start colour is not set here and gets the colour of lm2. The end was given an opaque grey
// beforehand, which must survive instead of turning into the colour of lm3.
TEST(ConnectionColors, InitColorsFillsOnlyTransparentEnds) {
    auto connection = Connection("lm2", "lm3", 1);
    connection->VizColorEnd = {0.5F, 0.5F, 0.5F, 1.0F};
    connection->InitColors();
    EXPECT_TRUE(SameColor(connection->VizColorStart, Hex(0xAAFF66)));
    EXPECT_TRUE(SameColor(connection->VizColorEnd, engine::Color{0.5F, 0.5F, 0.5F, 1.0F}));
}

// An empty list and an untouched animation reference are dropped so that they aren't saved, while
// a list with content stays as it is.
TEST(ConnectionSerialization, EmptyListsBecomeAbsent) {
    auto connection = Connection("A", "B", 1);
    connection->tilesUp = std::vector<std::string>{};
    connection->tilesDown = kDown;
    connection->backgroundAnimationReference.emplace();
    connection->PrepareForSerialization();
    EXPECT_FALSE(connection->tilesUp.has_value());
    EXPECT_EQ(connection->tilesDown, kDown);
    EXPECT_FALSE(connection->backgroundAnimationReference.has_value());
}

}  // namespace
