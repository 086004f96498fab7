#pragma once

// A front end of the game loop (the window, the terminal, a scripted session): it hands the player's input to
// the engine before each frame and shows what the frame drew after it.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
};
