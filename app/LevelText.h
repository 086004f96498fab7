#pragma once

#include <string>

// The level being played, in words for the terminal: the level won last and its rewards (LevelRounds), then
// the grid a line a row, each tile's letter once it shows and "_" while it is still to find, with blanks where
// the grid has no tile, and the ring's letters numbered.
class LevelText {
public:
    static std::string Lines();

private:
    static std::string GridLines();
};
