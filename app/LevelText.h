#pragma once

#include <string>

namespace engine {
class GameObject;
}

// The level being played, in words for the terminal: the grid a line a row, each tile's letter once it shows
// and "_" while it is still to find, with blanks where the grid has no tile, then the ring's letters.
class LevelText {
public:
    static std::string Lines();
    static std::string GridLines();
    // "ring S E A T": the ring's letters in its order; empty without a ring.
    static std::string RingLine();
    // Whether the object is shown in a form of its own rather than as a label or button of the screen: the
    // ring's orbs and the board's cells (these lines), the word frame (whose answers the front ends say as
    // lines of their own, WordAnswers) and the journey line (PlayStatus).
    static bool ShowsInLines(const engine::GameObject& object);
};
