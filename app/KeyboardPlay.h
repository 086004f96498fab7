#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "PointerDriver.h"

namespace ui {
class InputField;
}

// The desktop keyboard's way to play a level beside the mouse: letters typed gather into a word, Backspace
// drops the last one, Enter traces the word over the ring through the pointer events a finger makes, and the
// space bar taps the level's own shuffle button where it is on screen. While a field on screen has the focus,
// the keys type into it instead. What the keys ask for waits, in its
// order, while the pointer is busy: a trace still under way, or the player's own mouse held down.
class KeyboardPlay {
public:
    // First thing before each frame: moves a trace on, lifts what was put down, starts what waits.
    void BeforeFrame();
    // Takes text as `render::Window::TakeTyped` gives it: lower-case letters, ' ', '\b' and '\n'.
    void Type(std::string_view typed);
    // Whether the mouse may move the pointer this frame: the keys' trace or tap does not hold it.
    bool pointerFree() const { return pointer_.ready(); }
    // The letters typed since the last Enter.
    const std::string& word() const { return word_; }

private:
    // A word to trace, or the shuffle button's tap (an empty word).
    using Press = std::string;

    void StartWaiting();
    void Start(const Press& press);
    void Shuffle();
    void TraceWord(const std::string& typed);
    static void TypeInto(ui::InputField& field, std::string_view typed);

    PointerDriver pointer_;
    std::string word_;
    std::deque<Press> waiting_;
};
