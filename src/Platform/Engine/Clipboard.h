#pragma once

#include <string>

namespace engine {

// The system clipboard (the engine's copy buffer): one text, shared by every app on the device.
class Clipboard {
public:
    static void SetText(std::string text);
    static const std::string& Text();
};

}  // namespace engine
