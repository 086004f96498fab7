#pragma once

#include <string>
#include <vector>

class PlayerTask;

// What the level-start screen would introduce on its card before a level, which the level then teaches in
// its own tutorials (the game has no level-start screen yet, and the levels open straight from the journey):
// the first feature of the level-introduction set, in catalogue order, that the player has unlocked and not
// yet seen and that the level can use, marked seen as the card would mark it. None for a level resumed with
// words made.
class LevelStartFeatures {
public:
    static std::vector<std::string> Introduce(PlayerTask& task);
};
