/*
 * Finds tiles in the puzzle's lists, either by their grid position or by list number and index.
 * ArrayNeighbors reads one list as a grid of the given width and fetches each neighbour through
 * NonEmpty, so borders and empty cells both come back as nullptr.
 */
#include "Gameplay/Missions/GridTiles.h"

#include "Gameplay/Missions/GridTile.h"

GridTilePtr GridTiles::Get(int x, int y) const {
    for (const TileList& list : Lists) {
        for (const GridTilePtr& tile : list) {
            if (tile && tile->GridPosition == std::pair(x, y)) {
                return tile;
            }
        }
    }
    return nullptr;
}

GridTilePtr GridTiles::NonEmpty(std::size_t row, int idx) const {
    if (row >= Lists.size() || idx < 0 || static_cast<std::size_t>(idx) >= Lists[row].size()) {
        return nullptr;
    }
    const GridTilePtr& tile = Lists[row][static_cast<std::size_t>(idx)];
    return tile && !tile->IsEmpty() ? tile : nullptr;
}

std::array<GridTilePtr, 4> GridTiles::ArrayNeighbors(std::size_t row, int idx, int gridWidth) const {
    using Dir = GridTile::ConnectedDirections;
    std::array<GridTilePtr, 4> neighbours;
    for (const Dir direction : {Dir::Left, Dir::Right, Dir::Top, Dir::Bottom}) {
        const int neighbour = GridTile::GetConnectedIdx(idx, direction, gridWidth);
        if (neighbour >= 0) {
            // The direction's enum value is the slot, so a missing neighbour leaves its own slot
            // null.
            neighbours[static_cast<std::size_t>(direction)] = NonEmpty(row, neighbour);
        }
    }
    return neighbours;
}
