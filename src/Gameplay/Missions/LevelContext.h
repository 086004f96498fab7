#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Missions/GridTiles.h"
#include "Gameplay/Missions/WordResult.h"

class LetterTarget;
struct WordDefinition;

// What one made word did to the puzzle, written by the puzzle kind for word play: the tiles it revealed in
// reveal order, and the tile lists of what it completed. Word play adds the outcome and the word (lower
// case) for the word frame, with the collection point of kinds that take the letters elsewhere and the
// dictionary's entry of the word.
struct LevelContext {
    WordResult wordResult = WordResult::TooShort;
    std::string wordMade;
    TileList playedTiles;
    std::vector<TileList> completedWords;
    std::shared_ptr<LetterTarget> lettersTarget;
    const WordDefinition* wordDefinition = nullptr;
};
