#pragma once

#include <string>

// The level being played, in words for the terminal: its grid a line a row, each tile's letter once it shows
// and "_" while it is still to find, with blanks where the grid has no tile; then the ring's letters
// numbered. Empty while no level is played.
class LevelText {
public:
    static std::string Lines();

private:
    static std::string GridLines();
};
