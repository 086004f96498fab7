#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FrameHost.h"
#include "PointerDriver.h"
#include "QuitRequest.h"

namespace drawing {
class Screenshots;
}

// A scripted session: steps replayed one after another over frames of a fixed step, so that a run is the same
// every time. A session file has one step a line ("verb argument"; blank lines and lines starting with # are
// skipped):
//   wait N            let N frames run
//   tap PATH|LABEL    tap a button: by its path from a scene root when the argument has a slash, else the
//                     first pressable button whose labels read exactly LABEL
//   trace WORD        trace the word over the level's ring of letters, down on its first letter's orb, a
//                     drag over the others and up
//   back              press the back key
//   screenshot FILE   write what the screens show as a PNG file
//   expect TEXT       a label or button on screen, or the level's text (LevelText), contains TEXT
// Each step's outcome goes to the transcript as it happens; when the steps are done the game quits through its
// own quit, with exit code 1 when a step failed.
class ScriptSession final : public FrameHost {
public:
    struct Step {
        std::string verb;
        std::string argument;
        int line = 0;
    };
    static constexpr int kExitStepFailed = 1;

    // Reads a session file; on a line that is no step, or a file that cannot be read, returns why in `error`.
    static std::vector<Step> Parse(std::string_view text, std::string& error);
    static std::vector<Step> Load(const std::string& path, std::string& error);

    ScriptSession(std::vector<Step> steps, std::FILE* transcript);
    ~ScriptSession() override;

    void BeforeFrame() override;
    bool failed() const { return failures_ > 0; }

    // What running a step did: whether it went as asked, a word on how, and the frames to let run after it.
    struct Outcome {
        bool ok = true;
        std::string detail;
        int frames = 0;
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
    Outcome Tap(const std::string& argument);
    Outcome Trace(const std::string& argument);
    Outcome Back(const std::string& argument);
    Outcome Screenshot(const std::string& argument);
    Outcome Expect(const std::string& argument);
    void RunStep(const Step& step);
    void Finish();

    std::vector<Step> steps_;
    std::FILE* transcript_;
    std::size_t next_ = 0;
    int framesToRun_ = 0;
    int failures_ = 0;
    bool finished_ = false;
    PointerDriver pointer_;
    QuitRequest quit_;
    std::unique_ptr<drawing::Screenshots> screenshots_;
};
