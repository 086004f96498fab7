#include "ScriptSession.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Drawing.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "LevelText.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "TrimmedLine.h"

namespace {

// Taps and key presses hold for one frame and lift in the next, and the step after looks at the frame
// that followed the lift.
constexpr int kFramesOfAPress = 2;

const ScriptSession::StepKind* KindOf(std::string_view verb) {
    for (const ScriptSession::StepKind& kind : ScriptSession::StepKinds()) {
        if (kind.verb == verb) {
            return &kind;
        }
    }
    return nullptr;
}

ui::Button* ButtonAt(const std::string& pathOrLabel) {
    if (pathOrLabel.find('/') == std::string::npos) {
        return ScreenListing::OfCurrentScreens().ButtonLabelled(pathOrLabel);
    }
    engine::GameObject* object = ui::FindByPath(pathOrLabel);
    return object != nullptr ? object->GetComponent<ui::Button>() : nullptr;
}

}  // namespace

const std::vector<ScriptSession::StepKind>& ScriptSession::StepKinds() {
    static const std::vector<StepKind> kinds = {
        {"wait", &ScriptSession::Wait},
        {"tap", &ScriptSession::Tap},
        {"trace", &ScriptSession::Trace},
        {"back", &ScriptSession::Back},
        {"screenshot", &ScriptSession::Screenshot},
        {"expect", &ScriptSession::Expect},
    };
    return kinds;
}

std::vector<ScriptSession::Step> ScriptSession::Parse(std::string_view text, std::string& error) {
    std::vector<Step> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view line = TrimmedLine(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string_view verb = line.substr(0, space);
        if (KindOf(verb) == nullptr) {
            error = "line " + std::to_string(lineNumber) + ": no step \"" + std::string(verb) + "\"";
            return {};
        }
        const std::string_view argument = space == std::string_view::npos ? "" : TrimmedLine(line.substr(space));
        steps.push_back({std::string(verb), std::string(argument), lineNumber});
    }
    return steps;
}

std::vector<ScriptSession::Step> ScriptSession::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the session " + path;
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<Step> steps = Parse(text.str(), error);
    if (!error.empty()) {
        error = path + ", " + error;
    }
    return steps;
}

ScriptSession::ScriptSession(std::vector<Step> steps, std::FILE* transcript)
    : steps_(std::move(steps)), transcript_(transcript) {}

ScriptSession::~ScriptSession() = default;

void ScriptSession::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    pointer_.BeforeFrame();
    quit_.BeforeFrame();
    if (finished_) {
        return;
    }
    while (framesToRun_ == 0 && next_ < steps_.size()) {
        RunStep(steps_[next_++]);
    }
    if (framesToRun_ > 0) {
        --framesToRun_;
        return;
    }
    Finish();
}

void ScriptSession::RunStep(const Step& step) {
    const Outcome outcome = (this->*KindOf(step.verb)->run)(step.argument);
    framesToRun_ = outcome.frames;
    failures_ += outcome.ok ? 0 : 1;
    std::fprintf(transcript_, "step %d: %s%s%s: %s%s\n", step.line, step.verb.c_str(),
                 step.argument.empty() ? "" : " ", step.argument.c_str(), outcome.ok ? "ok" : "FAILED",
                 outcome.detail.empty() ? "" : (" (" + outcome.detail + ")").c_str());
    std::fflush(transcript_);
}

void ScriptSession::Finish() {
    finished_ = true;
    std::fprintf(transcript_, "session %s: %d of %zu steps failed\n", failures_ == 0 ? "passed" : "FAILED",
                 failures_, steps_.size());
    std::fflush(transcript_);
    quit_.Ask(failures_ == 0 ? 0 : kExitStepFailed);
}

ScriptSession::Outcome ScriptSession::Wait(const std::string& argument) {
    int frames = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), frames);
    if (error != std::errc() || end != argument.data() + argument.size() || frames < 0) {
        return {.ok = false, .detail = "not a number of frames", .frames = 0};
    }
    return {.ok = true, .detail = {}, .frames = frames};
}

ScriptSession::Outcome ScriptSession::Tap(const std::string& argument) {
    ui::Button* button = ButtonAt(argument);
    if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
        return {.ok = false, .detail = "no button to press there", .frames = 0};
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress};
}

// The finger is down for the first orb's frame, a frame on each orb after it, and lifts in the next; the
// step after looks at the frame that followed the lift.
ScriptSession::Outcome ScriptSession::Trace(const std::string& argument) {
    const auto points = RingWord::TracePoints(argument);
    if (!points.has_value()) {
        return {.ok = false, .detail = "the ring's letters \"" + RingWord::Letters() + "\" cannot spell it", .frames = 0};
    }
    pointer_.Trace(*points);
    return {.ok = true, .detail = {}, .frames = static_cast<int>(points->size()) + 1};
}

ScriptSession::Outcome ScriptSession::Back(const std::string&) {
    pointer_.Back();
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress};
}

ScriptSession::Outcome ScriptSession::Screenshot(const std::string& argument) {
    std::string refused;
    try {
        if (screenshots_ == nullptr) {
            screenshots_ = drawing::OpenScreenshots();
        }
        refused = screenshots_->DrawAndSave(argument);
    } catch (const std::runtime_error& failure) {
        return {.ok = false, .detail = failure.what(), .frames = 0};
    }
    return {.ok = refused.empty(), .detail = refused, .frames = 0};
}

ScriptSession::Outcome ScriptSession::Expect(const std::string& argument) {
    if (ScreenListing::OfCurrentScreens().Shows(argument) ||
        LevelText::Lines().find(argument) != std::string::npos) {
        return {};
    }
    return {.ok = false, .detail = "not on screen", .frames = 0};
}
