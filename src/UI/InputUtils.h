#pragma once

// Questions about where the pointer is, for code that reads the pointer itself rather than through UI
// events.
class InputUtils {
public:
    static constexpr int kUILayer = 5;

    // A raycast at the pointer hits an object of the UI layer.
    static bool IsPointerOverUIElement();
};
