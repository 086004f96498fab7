#pragma once

// A quit the player asked for (closing the window, "quit", the end of a session) stands until the game lets it
// go: the game may refuse a quit (while backend calls are still queued it flushes them first), so the request
// is made again each frame until one is taken.
class QuitRequest {
public:
    void Ask(int exitCode = 0);
    // Before each frame: asks again while a request stands and none is pending.
    void BeforeFrame() const;
    bool asked() const { return asked_; }

private:
    bool asked_ = false;
    int exitCode_ = 0;
};
