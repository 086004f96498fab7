#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Hands a link to the platform, which opens it outside the game (the store app, the browser). The link is
// written to the log, so that a person running the game sees where it would go.
void OpenURL(std::string_view url);

class OpenURLTesting {
public:
    // The links handed to the platform, oldest first.
    static const std::vector<std::string>& Opened();
};

}  // namespace engine
