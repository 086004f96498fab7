#pragma once

#include <vector>

struct ScreenDesc;

// The screens the program can open, each by its descriptor. Each subsystem registers its own in one
// function (`RegisterUIScreens()`, ...), all of them `RegisterScreens()` in app/, which the game's start-up
// and the test that opens every screen call. The test host resets the list with the loaders.
class ScreenRegistry {
public:
    // Makes the descriptor's table what its address loads, and lists the descriptor; a later descriptor of the
    // same address takes the place of the earlier one. Throws std::logic_error for a descriptor without a
    // table or whose table names another address.
    static void Register(const ScreenDesc& desc);
    // The descriptors registered since the static state was last reset, in registration order.
    static const std::vector<const ScreenDesc*>& Registered();
};
