#pragma once

#include <string>

#include "Platform/Engine/Script.h"

// The frame that shows a hint word in tiles of its own. Nothing in the game gives it a word to show, so it
// stays as the level scene makes it, hidden, and the level's end hides it again.
class HintFrame : public engine::Script {
public:
    std::string HintWord;

    // Hides the frame and forgets its word.
    void Hide();
};
