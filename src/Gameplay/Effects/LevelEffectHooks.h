#pragma once

#include <functional>

#include "Platform/Engine/Event.h"

namespace engine {
class Transform;
}

// What the level's reward effects ask of the level controller, which owns the piggy-bank button and the
// level's flow. The queries are hooks the level
// controller answers for the level in play; unset, the level is a regular one in play without a piggy-bank
// button. The rest are announcements.
class LevelEffectHooks {
public:
    // The level's piggy-bank button icon, which bonus coins fly to.
    static std::function<engine::Transform*()>& PiggyBankIconSource();
    // Whether the level plays in the story flow, which has no piggy bank.
    static std::function<bool()>& IsStoryFlowSource();
    // Whether the level is ending, when the piggy-bank button stays as it is.
    static std::function<bool()>& IsLevelEndingSource();

    // Bonus coins are about to fly: the piggy-bank button stops being hidden for the level state and is
    // refreshed.
    static engine::Event<>& PiggyBankButtonWanted();
    // A bonus coin is about to land: the level controller plays the piggy bank's animation.
    static engine::Event<>& PiggyBankAnimationWanted();

    static engine::Transform* PiggyBankIcon();
    static bool IsStoryFlow();
    static bool IsLevelEnding();
};
