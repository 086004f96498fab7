#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk::ads {

// One ad load of a stand-in unit: it ends in a later frame, on the main thread, with the scripted error or,
// without one, with the ad ready (`markLoaded`) and no error.
void PostScriptedLoad(std::optional<std::string> error, std::function<void()> markLoaded,
                      std::function<void(const std::optional<std::string>& error)> onDone);

}  // namespace sdk::ads
