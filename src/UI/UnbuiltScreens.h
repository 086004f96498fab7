#pragma once

#include <string>
#include <vector>

// The screens the main menu and the level start lead to that the game does not have yet (the shop, the
// collections and journals, the letter powers and their view before a level, the explore map, the train
// customisation, the events and the friends screens): a press on their way records what it asked and says
// in the log that nothing opens, rather than pretending a screen came up.
class UnbuiltScreens {
public:
    // "shop: OpenShop(default tab, animated, scroll to section)".
    static void Ask(std::string request);
    // What was asked since the static state was last reset, oldest first.
    static const std::vector<std::string>& Asked();
};
