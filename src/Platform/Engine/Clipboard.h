#pragma once

#include <string>

#include "Platform/Engine/Event.h"

namespace engine {

// The system clipboard (the engine's copy buffer): one text, shared by every app on the device.
class Clipboard {
public:
    static void SetText(std::string text);
    static const std::string& Text();
    // Raised with each text put on the clipboard, so that a front end can tell the person at the keyboard.
    static Event<const std::string&>& Copied();
};

}  // namespace engine
