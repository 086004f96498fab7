#pragma once

#include <string>

namespace engine {
class GameObject;
}

// The level being played, in words for the terminal: the level won last and its rewards (LevelRounds), then
// the grid a line a row, each tile's letter once it shows and "_" while it is still to find, with blanks where
// the grid has no tile, and the ring's letters numbered.
class LevelText {
public:
    static std::string Lines();
    // Whether the object is part of the ring's orbs or the board's cells, which these lines show as the ring
    // and the grid.
    static bool ShowsInLines(const engine::GameObject& object);

private:
    static std::string GridLines();
};
