#pragma once

#include <functional>
#include <string>
#include <vector>
#include <utility>

class DictionaryDialog;

// Word play drives the pieces of the level scene around the ring that it does not hold: the level controller
// and the UI hub. The scene wires each hook to its piece. A hook left unset is a piece the level does not
// have: an announcement to it is skipped and a question gets the answer a level without it gives (nothing
// blocking input).
struct WordPlaySeams {
    // The level controller.
    struct Level {
        std::function<bool()> IsLevelPlaying;
        // Torn down, the input blocker held, a variation preparing, the settings screen or the "shuffle"
        // tutorial shown: the ring takes no touch.
        std::function<bool()> IsInputBlocked;
        std::function<bool()> IsMissionAtEnd;
        std::function<void(float delay)> MissionDone;
        // The level waits for the tile of a pin-point hint.
        std::function<bool()> IsWaitingForPinPoint;
        // Waiting for a pin-point tile, ending or ended: new orbs stay hidden.
        std::function<bool()> IsPastPlaying;
        // The hint types the level's hint buttons offer, which the letters' hint powers may give; none unset.
        std::function<std::vector<std::string>()> AvailableHintTypes;
        // The pin-point hint's waiting state: the level's state, its buttons, background and dark layer.
        std::function<void(bool active)> ShowPinPointHintState;
        // Asks a friend for help; `done` hears whether the sharing succeeded. Unset, it fails at once.
        std::function<void(std::function<void(bool)> done)> DoFriendHint;
        // A hint was used: the hint tutorial has served its purpose.
        std::function<void()> HideHintOnboarding;
        // The ring has arrived on screen, and the level allows the blink and the swipe tutorial; unset, the
        // automatic hints wait for neither.
        std::function<bool()> IsReadyForAutoWordTutorials;
        std::function<bool()> AllowAutoWordTutorials;
    } level;

    // The UI hub: the dictionary button and the in-level dictionary.
    struct Hub {
        std::function<DictionaryDialog*()> InLevelDictionary;
        std::function<void()> ShowDictionaryHighlight;
    } hub;

    // Calls the hook when it is set.
    template <class Hook, class... Args>
    static void Announce(const Hook& hook, Args&&... args) {
        if (hook) {
            hook(std::forward<Args>(args)...);
        }
    }

    // The hook's answer, or the fallback when the hook is unset.
    template <class Hook, class Fallback, class... Args>
    static auto Ask(const Hook& hook, Fallback fallback, Args&&... args) {
        return hook ? hook(std::forward<Args>(args)...) : fallback;
    }
};
