#pragma once

// A front end of the game loop (the window, the terminal, a scripted session): it hands the player's input to
// the engine before each frame and shows what the frame drew after it.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
    // The front end gives the run up (a session whose quit the game refused past its bound): the loop ends
    // without waiting for the game to take a quit.
    virtual bool Stopped() const { return false; }
};
