#pragma once

namespace sdk::ads {

// The mediation SDK's own debugger screen, which lists its ad networks and their state for a tester. The
// stand-in has no screen of its own: it counts the openings.
class MediationDebugger {
public:
    static void Show();
    static int TimesShown();
};

}  // namespace sdk::ads
