#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Gameplay/Level/LevelTypes.h"
#include "Platform/Engine/Event.h"

class LevelState;
class Mission;
class PlayerTask;

// The level as the level controller has built it, for the word-play controller to attach its ring to.
struct BuiltLevel {
    std::string levelId;
    std::shared_ptr<Mission> mission;
    // The ring's letters in the level's order, duplicates kept.
    std::string letters;
    LevelFlowType flow = LevelFlowType::RegularFlow;
};

// The level once play starts: the task played (the dummy task of a story level), its saved state and the
// letters of the ring that the state marks golden, in the order they were rolled.
struct StartedLevel {
    std::string levelId;
    std::shared_ptr<PlayerTask> task;
    std::shared_ptr<LevelState> state;
    LevelFlowType flow = LevelFlowType::RegularFlow;
    bool resumed = false;
    std::vector<char> goldenLetters;
};

// What the level controller asks of the word-play controller (the ring, the words made and their batch).
// The word-play controller sets the answers when it attaches to a level and clears them when it goes; while
// they are unset the level has no word play: nothing is merged or sent and no word was made.
class LevelWordPlay {
public:
    // Merges the pending batch of words made into the level state and appends its rewards and prices.
    std::function<void(ResourceList& rewards, ResourceList& prices)> TakeWordsMade;
    // Sends the pending batch ("storeWordsMade"; a friends game saves the friends data instead).
    std::function<void()> SendWordsMade;
    // Hands the first word not made yet to the services hub for the reminder notification.
    std::function<void()> SetUnplayedWord;
    // Ends word play; gives how long its end still runs, in seconds.
    std::function<float()> EndLevel;
    // Resets the word being traced and shuffles the ring with animation.
    std::function<void()> ShuffleLetters;
    // Whether the ring has letter-power upgrades to offer for this level.
    std::function<bool()> HasLetterPowerUpgrades;
    // Words made in the level.
    std::function<int()> CalcNumWordsMade;

    // The answers in force; fresh for every test world.
    static LevelWordPlay& Current();

    // Announced by `LevelManager::Load` once the puzzle is built, and by `StartGame` when play starts.
    static engine::Event<const BuiltLevel&>& LevelBuilt();
    static engine::Event<const StartedLevel&>& LevelStarted();
};
