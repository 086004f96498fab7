#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "FrameHost.h"
#include "PointerDriver.h"
#include "QuitRequest.h"

// The game in a terminal: after each frame that changed what the screens show, it prints them as text
// (ScreenListing, and the level's grid and ring by LevelText) and a prompt; between frames it reads the commands
// typed (without ever waiting for them, so the game and its log go on): a number presses that button through
// the pointer events, a word traces it over the ring's orbs the same way, "back" presses the back key, "quit"
// (or the end of the input) leaves through the game's own quit.
class TerminalClient final : public FrameHost {
public:
    TerminalClient(int input, std::FILE* output);

    void BeforeFrame() override;
    void AfterFrame() override;

private:
    // Reads what has arrived on the input without waiting; false at its end.
    bool ReadAvailable();
    void Run(const std::string& command);
    void Press(int number);
    void Trace(const std::string& word);
    void Answer(const std::string& line);

    int input_;
    std::FILE* output_;
    std::string pending_;
    std::optional<std::string> shown_;
    PointerDriver pointer_;
    QuitRequest quit_;
    bool inputEnded_ = false;
};
