#pragma once

#include <string>
#include <string_view>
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
    // Whether the screen is showing, for those who look before they act (the back key, the open-dialog
    // queries): never, as it is not there. Each screen's question is kept once, the first time it is asked; the
    // name is a literal, kept as it is.
    static bool Showing(std::string_view screen);
    static const std::vector<std::string_view>& AskedWhetherShowing();
};
