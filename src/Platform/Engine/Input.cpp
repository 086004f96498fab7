/*
 * Holds one shared state of pointer position, mouse buttons and keys, which the host writes
 * through the press, release and set methods and the game reads through the getters. Reaching that
 * state for the first time also subscribes a handler to the end-of-frame phase. That handler
 * clears the down and up edges but leaves held alone, so an edge lasts until a frame ends and held
 * lasts until a release.
 */
#include "Platform/Engine/Input.h"

#include <array>
#include <cstddef>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

constexpr std::size_t kButtons = 3;
// One switch a key, up to the last of KeyCode.
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::F12) + 1;

// One button or key: held, and the edges reported since the last frame ended.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;

    void Press() {
        // The edge is computed before held changes. A repeated press while held adds no new edge,
        // and the or keeps one already recorded, so a quick press and release leave both down and
        // up set with held false.
        down = down || !held;
        held = true;
    }
    void Release() {
        up = up || held;
        held = false;
    }
};

struct InputState {
    Vector3 mousePosition;
    std::array<Switch, kButtons> buttons{};
    std::array<Switch, kKeys> keys{};
};

void EndFrame();

InputState& State() {
    InputState& state = StaticState::Fresh<InputState>();
    // The static initializer runs once, so EndFrame is subscribed a single time however often
    // State is called.
    static const bool hooked = (FrameHooks::Of(FramePhase::EndOfFrame).Subscribe(EndFrame), true);
    (void)hooked;
    return state;
}

template <std::size_t N>
void ClearEdges(std::array<Switch, N>& switches) {
    for (Switch& s : switches) {
        s.down = false;
        s.up = false;
    }
}

void EndFrame() {
    InputState& state = State();
    ClearEdges(state.buttons);
    ClearEdges(state.keys);
}

// Indices 0 to 2 give a switch; -1 or 3 gives null, which the getters read as false and press and
// release ignore.
Switch* Button(int button) {
    return button >= 0 && static_cast<std::size_t>(button) < kButtons ? &State().buttons[static_cast<std::size_t>(button)]
                                                                       : nullptr;
}

Switch& Key(KeyCode key) { return State().keys[static_cast<std::size_t>(key)]; }

}  // namespace

Vector3 Input::mousePosition() { return State().mousePosition; }
void Input::SetMousePosition(Vector2 position) { State().mousePosition = Vector3(position); }

bool Input::GetMouseButton(int button) { return Button(button) != nullptr && Button(button)->held; }
bool Input::GetMouseButtonDown(int button) { return Button(button) != nullptr && Button(button)->down; }
bool Input::GetMouseButtonUp(int button) { return Button(button) != nullptr && Button(button)->up; }

void Input::PressMouseButton(int button) {
    if (Switch* s = Button(button)) {
        s->Press();
    }
}

void Input::ReleaseMouseButton(int button) {
    if (Switch* s = Button(button)) {
        s->Release();
    }
}

bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }
void Input::PressKey(KeyCode key) { Key(key).Press(); }
void Input::ReleaseKey(KeyCode key) { Key(key).Release(); }

}  // namespace engine
