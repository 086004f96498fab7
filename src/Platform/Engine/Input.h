#pragma once

#include "Platform/Engine/Math.h"

namespace engine {

// F12 stays the last: the input keeps one switch a key up to it.
enum class KeyCode { Escape, Return, Backspace, Space, F12 };

// The pointer and the keys. The host (or a test) reports presses and releases between frames; a press or
// release reads as "down" or "up" for the whole of the next frame, and a held button or key reads as held
// until released. Mouse button 0 stands for the primary touch.
class Input {
public:
    static Vector3 mousePosition();
    static void SetMousePosition(Vector2 position);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
};

}  // namespace engine
