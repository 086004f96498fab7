/*
 * Lets reward effects query and notify the level controller without depending on it. The
 * controller assigns functions to the source accessors, and the plain queries call them afresh
 * each time, so answers follow the current level. The events carry no data.
 */
#include "Gameplay/Effects/LevelEffectHooks.h"

// Not fresh state: the level controller wires these once at start-up and every test world keeps them.
std::function<engine::Transform*()>& LevelEffectHooks::PiggyBankIconSource() {
    static std::function<engine::Transform*()> source;
    return source;
}

std::function<bool()>& LevelEffectHooks::IsStoryFlowSource() {
    static std::function<bool()> source;
    return source;
}

std::function<bool()>& LevelEffectHooks::IsLevelEndingSource() {
    static std::function<bool()> source;
    return source;
}

engine::Event<>& LevelEffectHooks::PiggyBankButtonWanted() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& LevelEffectHooks::PiggyBankAnimationWanted() {
    static engine::Event<> event;
    return event;
}

engine::Transform* LevelEffectHooks::PiggyBankIcon() {
    const auto& source = PiggyBankIconSource();
    return source ? source() : nullptr;
}

bool LevelEffectHooks::IsStoryFlow() {
    const auto& source = IsStoryFlowSource();
    // The emptiness test must come first, as calling an empty std::function throws. Unset
    // therefore reads as false.
    return source && source();
}

bool LevelEffectHooks::IsLevelEnding() {
    const auto& source = IsLevelEndingSource();
    return source && source();
}
