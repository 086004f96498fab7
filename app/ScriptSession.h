#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameHost.h"
#include "PointerDriver.h"
#include "QuitRequest.h"
#include "ClipboardLines.h"
#include "WordAnswers.h"

namespace drawing {
class Screenshots;
}

// A scripted session: steps replayed one after another over frames of a fixed step, so that a run is the same
// every time. A session file has one step a line ("verb argument"; blank lines and lines starting with # are
// skipped):
//   wait N              let N frames run
//   wait level          let frames run until a level not yet solved is at play and its ring holds still
//   wait until TEXT     let frames run until the screen shows TEXT (as `expect` looks); fails past
//                       kUntilWaitFrames
//   tap PATH|LABEL      tap a button: by its path from a scene root when the argument has a slash, else the
//                       first pressable button whose labels read exactly LABEL; LABEL#N the N-th of them
//   trace WORD          trace the word over the level's ring of letters, down on its first letter's orb, a
//                       drag over the others and up; fails unless the game takes the word (found or bonus)
//   trace-invalid WORD  the same, for a deliberate miss: fails unless the game answers that it does not take it
//   doubletap           two quick taps at the middle of the screen, which skip the level-won show; fails
//                       when no show plays or the show goes on after them
//   back                press the back key; fails when nothing on the screen changed for it
//   type TEXT           type the text into the field that has the focus; fails when no field takes it
//   slide LABEL VALUE   set the slider whose labels read LABEL to VALUE; fails unless it then stands there
//   screenshot FILE     write what the screens show as a PNG file
//   expect TEXT         the screen (its labels, buttons and journey line) shows TEXT; "expect grid TEXT" looks in
//                       the level's grid, "expect ring LETTERS" in the ring's letters, "expect screen TEXT" is
//                       the scope-less form
//   quit                quit as the player does; fails when the game refuses the quit past its bound
//   quit LABEL          tap the game's own quit button (as `tap` finds it) and let the game quit; fails when
//                       the game does not ask to quit within kQuitAnswerFrames, or refuses past its bound
// Each step's outcome goes to the transcript as it is known, a word's with the game's answer. When the steps are
// done the session quits as the `quit` step does, with exit code 1 when a step failed; a quit the game still
// refuses when the frame loop gives up on it (`QuitRequest::kBound`) fails the session.
class ScriptSession final : public FrameHost {
public:
    struct Step {
        std::string verb;
        std::string argument;
        int line = 0;
    };
    static constexpr int kExitStepFailed = 1;
    // How long `wait level` waits for a level, `wait screen` for the first screen, and `wait until` for its text.
    static constexpr int kLevelWaitFrames = 3600;
    static constexpr int kUntilWaitFrames = 900;
    // How long `quit LABEL` waits for the game to ask its quit once the button is tapped.
    static constexpr int kQuitAnswerFrames = 10;

    // What a `wait` asks for: a number of frames, a level at play, the first screen after boot holding still,
    // or a text on screen.
    struct WaitFor {
        enum class Kind { Frames, Level, Screen, Until };
        Kind kind = Kind::Frames;
        int frames = 0;
        std::string text;
    };
    // nullopt for an argument that is none of them.
    static std::optional<WaitFor> ReadWait(std::string_view argument);
    // What a `tap` names: a path from a scene root, or the `nth` (from 1) button of a label.
    struct TapTarget {
        std::string path;
        std::string label;
        int nth = 1;
    };
    // nullopt for an empty label or a "#N" that is no count from 1.
    static std::optional<TapTarget> ReadTapTarget(std::string_view argument);

    // Reads a session file; on a line that is no step, or a file that cannot be read, returns why in `error`.
    static std::vector<Step> Parse(std::string_view text, std::string& error);
    static std::vector<Step> Load(const std::string& path, std::string& error);

    ScriptSession(std::vector<Step> steps, std::FILE* transcript);
    ~ScriptSession() override;

    void BeforeFrame() override;
    bool failed() const { return failures_ > 0 || endFailed_; }

    // What running a step did: whether it went as asked, a word on how, and the frames to let run after it.
    // A step whose outcome is known only later leaves `verdict`, asked before each frame once those frames
    // have run, until it gives the outcome.
    struct Outcome {
        bool ok = true;
        std::string detail;
        int frames = 0;
        std::function<std::optional<Outcome>()> verdict;
    };
    using Action = Outcome (ScriptSession::*)(const std::string& argument);
    struct StepKind {
        std::string_view verb;
        Action run;
    };
    // Every step a session can take; a new kind of step is one more row.
    static const std::vector<StepKind>& StepKinds();

private:
    Outcome Wait(const std::string& argument);
    static Outcome WaitUntil(const std::string& text);
    Outcome Tap(const std::string& argument);
    // Taps the button when it takes a tap now; nothing otherwise.
    std::optional<Outcome> PressIfThere(const TapTarget& target);
    Outcome Trace(const std::string& argument);
    Outcome TraceInvalid(const std::string& argument);
    Outcome Back(const std::string& argument);
    Outcome Swipe(const std::string& argument);
    Outcome Slide(const std::string& argument);
    Outcome Type(const std::string& argument);
    Outcome DoubleTap(const std::string& argument);
    Outcome Screenshot(const std::string& argument);
    Outcome Expect(const std::string& argument);
    Outcome ExpectGone(const std::string& argument);
    Outcome Quit(const std::string& argument);
    Outcome QuitBy(const std::string& label);
    Outcome TraceExpecting(const std::string& word, bool taken);
    void ReportQuitRefused();
    void Start(const Step& step);
    void Report(const Step& step, const Outcome& outcome);
    void Summarise();

    std::vector<Step> steps_;
    std::FILE* transcript_;
    std::size_t next_ = 0;
    int framesToRun_ = 0;
    int failures_ = 0;
    // The step whose verdict is awaited.
    std::optional<Step> pending_;
    std::function<std::optional<Outcome>()> verdict_;
    PointerDriver pointer_;
    QuitRequest quit_;
    WordAnswers answers_;
    ClipboardLines clipboard_;
    std::unique_ptr<drawing::Screenshots> screenshots_;
    // The quit asked (by a `quit` step, or at the end of the steps), when and how many frames ago.
    bool quitting_ = false;
    std::uint64_t quittingToken_ = 0;
    // The session's end went wrong: the game refused the quit after the last step, or the run ended first.
    bool endFailed_ = false;
};
