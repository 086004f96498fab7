#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "FrameHost.h"
#include "PointerDriver.h"
#include "QuitRequest.h"
#include "ClipboardLines.h"
#include "WordAnswers.h"

// The game in a terminal. Once what the screens show has held still for a moment after a change, it prints
// them: the journey line, the top bar on one line, the screens' labels and buttons ("[1] Shuffle"; what holds
// the player's input among them, PlayStatus), the level's grid and ring ("ring S E A T"), a line of help and
// the prompt. Between frames it reads the commands typed, never waiting for them (so the game goes on): a number
// presses that button through the pointer events, a word traces it over the ring's orbs the same way and the
// game's answer comes back as a line ("sate: found", "tse: not a word", or why it was ignored), "back" presses
// the back key, "screenshot" the screenshot key (each screenshot the game asks for is told as not written),
// "help" explains the commands, "quit" (or the end of the input) leaves through the game's own quit.
class TerminalClient final : public FrameHost {
public:
    // How long, on the frame clock, the screens must hold still before they are printed again. The clock and
    // not a count of frames: a screen shown for a while (the won card) holds still for the same time on a slow
    // machine, whose frames are fewer and longer, and is printed there too.
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr const char* kHelpLine = "type a word, [n] for a button, back, quit or help";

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
    void SayAnswers();
    void SayScreenshots();
    void PrintSettledScreen();

    int input_;
    std::FILE* output_;
    std::string pending_;
    std::optional<std::string> shown_;
    std::string lastSeen_;
    float stillSeconds_ = 0;
    PointerDriver pointer_;
    QuitRequest quit_;
    WordAnswers answers_;
    ClipboardLines clipboard_;
    // The word traced last, until its answer comes or the frames for it have run.
    std::string traced_;
    int framesToAnswer_ = 0;
    bool inputEnded_ = false;
    // The screenshot key, pressed by the command for one frame.
    bool screenshotKeyHeld_ = false;
};
