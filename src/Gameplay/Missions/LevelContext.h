#pragma once

#include <vector>

#include "Gameplay/Missions/GridTiles.h"

// What one made word did to the puzzle, written by the puzzle kind for word play: the tiles it revealed in
// reveal order, and the tile lists of what it completed.
struct LevelContext {
    TileList playedTiles;
    std::vector<TileList> completedWords;
};
