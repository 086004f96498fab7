#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// What the game shows that holds the player's input now, in words a person reads: a tutorial, the level's
// start blocker, a pause, a dialog or a cover, each with what it waits for. The front ends list them all from
// here and draw those that have no picture of their own yet (PlayStatus); a tutorial's dialog draws itself.
struct InputHold {
    enum class Kind { Tutorial, Blocker, Dialog, Cover };
    Kind kind = Kind::Blocker;
    // "shuffle tutorial"
    std::string what;
    // "a press on Shuffle"
    std::string waitsFor;
    // What the hold lets the player reach (a tutorial's hole), or nullptr.
    const engine::GameObject* target = nullptr;
    // Ends the hold the way its own button would, where it has one the player cannot otherwise reach.
    std::function<void()> dismiss;
    // The game draws the hold itself (a tutorial's dialog on the hub's canvas), so the front ends only list it.
    bool drawnByTheGame = false;
    // The hold keeps words off the ring; one that does not (the swipe tutorial) only shows the way.
    bool holdsRing = true;
};

class InputHolds {
public:
    // Every hold in force, the tutorial first.
    static std::vector<InputHold> Current();
    // "shuffle tutorial, level start blocker": the holds that keep words off the ring; empty when none does.
    static std::string HoldingTheRing();
    static std::string HoldingTheRing(const std::vector<InputHold>& holds);
    // Why the ring takes no word now: "input held by: shuffle tutorial", "input held by: settings screen", "no
    // level is at play"; empty when it takes one.
    static std::string WhyTheRingTakesNoWord();
};
