#pragma once

#include <memory>
#include <vector>

#include "Data/Fwd.h"
#include "Gameplay/Fwd.h"
#include "Gameplay/Missions/GridTiles.h"
#include "LetterPowers/VariationType.h"

// What a level variation is given when the level loads.
struct VariationSetup {
    VariationType kind = VariationType::Default;
    std::shared_ptr<PlayerTask> task;
    const LevelData* level = nullptr;
    LetterStyler* styler = nullptr;
    // The ring's orbs that are activated.
    std::vector<LetterOrb*> orbs;
    // The mission's first tile list; empty without tiles.
    TileList tiles;
    BottomVariationBanner* banner = nullptr;
};

// What a collection mini-game is given when the level loads.
struct CollectionSetup {
    const LevelData* level = nullptr;
    std::shared_ptr<PlayerTask> task;
    WordFrame* frame = nullptr;
    // The mission's grid tiles; none without a grid.
    const TileList* tiles = nullptr;
    LetterStyler* styler = nullptr;
    std::vector<LetterOrb*> allOrbs;
    BottomVariationBanner* banner = nullptr;
};
