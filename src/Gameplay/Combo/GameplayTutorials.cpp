/*
 * Keeps the two hooks through which play and the UI meet as function-local statics, and stores a
 * tutorial's completion as a player state flag.
 */
#include "Gameplay/Combo/GameplayTutorials.h"

#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"

namespace {

constexpr std::string_view kTutorialFlag = "tutorial";

}  // namespace

// Wired once by the UI; every test world keeps the wiring.
std::function<bool()>& GameplayTutorials::AnyActive() {
    static std::function<bool()> active;
    return active;
}

engine::Event<const std::string&, int, const GameplayTutorials::Done&>& GameplayTutorials::Requested() {
    static engine::Event<const std::string&, int, const Done&> requested;
    return requested;
}

// Without state flags a tutorial counts as not done, and MarkDone has no effect.
bool GameplayTutorials::IsDone(std::string_view tutorialId) {
    const auto& flags = UserData::Instance().StateFlags;
    return flags != nullptr && flags->HasFlag(kTutorialFlag, tutorialId, false);
}

void GameplayTutorials::MarkDone(std::string_view tutorialId) {
    if (const auto& flags = UserData::Instance().StateFlags) {
        flags->AddFlag(kTutorialFlag, tutorialId);
    }
}

// The hook is tested before it is called, because calling an empty std::function throws.
bool GameplayTutorials::IsAnyActive() { return AnyActive() && AnyActive()(); }
