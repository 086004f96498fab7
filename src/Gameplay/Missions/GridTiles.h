#pragma once

#include <array>
#include <memory>
#include <vector>

class GridTile;
using GridTilePtr = std::shared_ptr<GridTile>;
using TileList = std::vector<GridTilePtr>;

// The tiles of a puzzle as lists of tiles: one list per word for the word-row kinds, the whole grid
// row-major as the first list for the crossword.
class GridTiles {
public:
    std::vector<TileList> Lists;

    // The first tile, over all lists in order, at the grid position; nullptr when none.
    GridTilePtr Get(int x, int y) const;
    // The tile at the index of the list; nullptr outside the list or for an empty tile.
    GridTilePtr NonEmpty(std::size_t row, int idx) const;
    // Left, right, top and bottom non-empty neighbours of a cell of the list read as a row-major grid.
    std::array<GridTilePtr, 4> ArrayNeighbors(std::size_t row, int idx, int gridWidth) const;
};
