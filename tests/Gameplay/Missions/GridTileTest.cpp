#include "Gameplay/Missions/GridTile.h"

#include <gtest/gtest.h>

#include "Gameplay/Missions/GridTiles.h"

namespace {

using Image = GridTile::TileImageType;
using Orientation = GridTileDirection;

struct ShapeCase {
    bool left, right, top, bottom;
    Image image;
    Orientation orientation;
    int turns;
};

TEST(GridTileTest, TheShapeFollowsTheNeighbours) {
    const ShapeCase cases[] = {
        {false, false, false, false, Image::None, Orientation::Horizontal, 0},
        {false, false, false, true, Image::Cap, Orientation::Vertical, 0},
        {false, true, false, false, Image::Cap, Orientation::Horizontal, 1},
        {false, false, true, false, Image::Cap, Orientation::Vertical, 2},
        {true, false, false, false, Image::Cap, Orientation::Horizontal, 3},
        {false, false, true, true, Image::Straight, Orientation::Vertical, 0},
        {true, true, false, false, Image::Straight, Orientation::Horizontal, 1},
        {false, true, false, true, Image::Corner, Orientation::Both, 0},
        {false, true, true, false, Image::Corner, Orientation::Both, 1},
        {true, false, true, false, Image::Corner, Orientation::Both, 2},
        {true, false, false, true, Image::Corner, Orientation::Both, 3},
        {false, true, true, true, Image::T, Orientation::Both, 0},
        {true, true, true, false, Image::T, Orientation::Both, 1},
        {true, false, true, true, Image::T, Orientation::Both, 2},
        {true, true, false, true, Image::T, Orientation::Both, 3},
        {true, true, true, true, Image::Cross, Orientation::Both, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right << c.top << c.bottom);
        const auto info = GridTile::GetConnectedDirections(c.left, c.right, c.top, c.bottom);
        EXPECT_EQ(info.ImageType, c.image);
        EXPECT_EQ(info.Orientation, c.orientation);
        EXPECT_EQ(info.Turns, c.turns);
    }
}

TEST(GridTileTest, ALoneTileKeepsItsPictureTurns) {
    GridTile tile;
    tile.SetConnectedDirections(false, false, true, false);
    tile.SetConnectedDirections(false, false, false, false);
    EXPECT_EQ(tile.Dir.ImageType, Image::None);
    EXPECT_EQ(tile.Dir.Turns, 2);
    EXPECT_EQ(tile.GetDirection(), Orientation::Horizontal);
}

TEST(GridTileTest, EmptyLettersAndRevealStates) {
    for (const char letter : {'\0', ' ', '-'}) {
        EXPECT_TRUE(GridTile::IsEmptyLetter(letter));
    }
    EXPECT_FALSE(GridTile::IsEmptyLetter('a'));
    GridTile tile;
    tile.TargetChar = 'a';
    tile.SetHintActive("multiHint", true);
    EXPECT_TRUE(tile.IsHintRevealed());
    EXPECT_FALSE(tile.IsCompleted());
    EXPECT_EQ(tile.PendingAnimationCount, 1);
    tile.ActivateCharacter();
    EXPECT_TRUE(tile.HintMarkerShown);
    tile.SetCharacterPlayed(false);
    tile.ActivateCharacter();
    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_FALSE(tile.HintMarkerShown);
}

TEST(GridTileTest, NeighbourIndicesStopAtTheRowEdges) {
    using D = GridTile::ConnectedDirections;
    EXPECT_EQ(GridTile::GetConnectedIdx(4, D::Left, 4), -1);
    EXPECT_EQ(GridTile::GetConnectedIdx(3, D::Right, 4), -1);
    EXPECT_EQ(GridTile::GetConnectedIdx(5, D::Left, 4), 4);
    EXPECT_EQ(GridTile::GetConnectedIdx(1, D::Top, 4), -3) << "the caller checks the rows";
    EXPECT_EQ(GridTile::GetConnectedIdx(1, D::Bottom, 4), 5);
}

TEST(GridTilesTest, NeighboursSkipEmptyCellsAndTheGridEdge) {
    // a b
    // - c
    GridTiles tiles;
    TileList& grid = tiles.Lists.emplace_back();
    for (const char letter : {'a', 'b', '-', 'c'}) {
        auto tile = std::make_shared<GridTile>();
        tile->TargetChar = letter;
        tile->SetGridPosition({static_cast<int>(grid.size()) % 2, static_cast<int>(grid.size()) / 2});
        grid.push_back(tile);
    }
    const auto ofB = tiles.ArrayNeighbors(0, 1, 2);
    EXPECT_EQ(ofB[0], grid[0]);
    EXPECT_EQ(ofB[1], nullptr);
    EXPECT_EQ(ofB[2], nullptr);
    EXPECT_EQ(ofB[3], grid[3]);
    const auto ofA = tiles.ArrayNeighbors(0, 0, 2);
    EXPECT_EQ(ofA[3], nullptr) << "an empty cell is no neighbour";
    EXPECT_EQ(tiles.NonEmpty(0, 4), nullptr);
    EXPECT_EQ(tiles.NonEmpty(1, 0), nullptr);
    EXPECT_EQ(tiles.Get(1, 1), grid[3]);
    EXPECT_EQ(tiles.Get(2, 0), nullptr);
}

}  // namespace
