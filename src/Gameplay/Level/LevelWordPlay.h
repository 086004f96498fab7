#pragma once

#include <functional>
#include <memory>

#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "Gameplay/Fwd.h"

// What the level controller asks of word play beyond the word controller's own calls: the batch of words made
// and the hints, which word play holds. Word play sets the answers when it builds a level's pieces; an answer
// left unset is a piece the level does not have: nothing is merged or sent, and a hint button reports what
// it misses when pressed.
class LevelWordPlay {
public:
    // Merges the pending batch of words made into the level state of the task being played (the level
    // controller's) and appends its rewards and prices.
    std::function<void(const std::shared_ptr<PlayerTask>& task, ResourceList& rewards, ResourceList& prices)> TakeWordsMade;
    // Sends the pending batch of the task being played ("storeWordsMade"; a friends game saves the friends
    // data instead).
    std::function<void(const std::shared_ptr<PlayerTask>& task)> SendWordsMade;
    // The level the hint buttons serve and the hints they run.
    std::function<HintLevel*()> HintLevelSource;
    std::function<WordHints*()> WordHintsSource;

    // The answers in force; fresh for every test world.
    static LevelWordPlay& Current();
};
