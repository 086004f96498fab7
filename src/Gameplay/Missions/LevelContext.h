#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Dictionary/WordDefinition.h"
#include "Gameplay/Missions/GridTiles.h"
#include "Gameplay/Missions/WordResult.h"

class LetterOrb;
class LetterTarget;
class WordMadeAt;

// One submitted word as word play hands it to the puzzle kind and the level's games: how it was classified,
// its made-word record, the orbs it was traced over and its dictionary entry; the puzzle kind writes the
// tiles it revealed in reveal order and the tile lists of what it completed, with the collection point of
// kinds that take the letters elsewhere than their tiles.
struct LevelContext {
    // Set only when a saved word is replayed.
    bool isLoadingSaveState = false;
    WordResult wordResult = WordResult::DoesntExist;
    std::shared_ptr<WordMadeAt> wordMade;
    TileList playedTiles;
    std::vector<TileList> completedWords;
    std::vector<LetterOrb*> touchedLetters;
    std::shared_ptr<LetterTarget> lettersTarget;
    std::optional<WordDefinition> wordDefinition;
};
