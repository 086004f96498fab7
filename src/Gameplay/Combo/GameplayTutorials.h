#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"

// The one-time tutorials that play itself starts (the first combo, the first piggy-bank coin). Only one
// tutorial runs at a time, and the overlay that shows it belongs to the UI: the UI answers whether one is
// active and shows the one asked for. A tutorial is done once the player has its state flag "tutorial" + id.
class GameplayTutorials {
public:
    // Whether any tutorial is showing; unset, none is.
    static std::function<bool()>& AnyActive();
    // Show the tutorial: its id, its number of steps (0 for a single message) and what runs when the player
    // presses its button at the last step. With no subscriber nothing shows, and the caller goes on at once.
    using Done = std::function<void()>;
    static engine::Event<const std::string&, int, const Done&>& Requested();

    static bool IsDone(std::string_view tutorialId);
    static void MarkDone(std::string_view tutorialId);
    static bool IsAnyActive();
};
