#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Script.h"

// Keeps the input areas (screens) the player is in, as their screens open and close them ("dictionary",
// "level_start", "quit_game", ...), and writes to the log each area opened and closed and, for each press,
// the area it fell in and what took it: "press in dictionary: taken by HitArea", "press in level: no UI
// element took it". The marks change nothing of how input is handled; they tell whoever reads the log where
// a press went.
class InputLogger : public engine::Script {
public:
    // The unnamed flag is kept for the callers' signature; it changes nothing. With `purgeRest` the areas
    // open before are closed first.
    static void OpenArea(const std::string& name, bool unused = false, bool purgeRest = false);
    static void CloseArea(const std::vector<std::string>& names);
    // Oldest first; the last is the one the player is in.
    static const std::vector<std::string>& OpenAreas();

protected:
    // After the event system has handed this frame's press to its target.
    void LateUpdate() override;
};
