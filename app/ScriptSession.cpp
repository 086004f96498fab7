#include "ScriptSession.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Gameplay/LevelManager.h"
#include "InputHolds.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "LevelText.h"
#include "PlayStatus.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "TrimmedLine.h"

namespace {

// Taps and key presses hold for one frame and lift in the next, and the step after looks at the frame
// that followed the lift.
constexpr int kFramesOfAPress = 2;
// A traced word's answer comes in the frame the finger lifts; one frame more is left for it.
constexpr int kFramesToAnswer = 1;
// `wait level`: the ring holds still this long once the level plays.
constexpr int kStillFrames = 30;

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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Why a traced word got no answer.
std::string IgnoredBecause() {
    const std::string why = InputHolds::WhyTheRingTakesNoWord();
    return why.empty() ? "ignored" : "ignored: " + why;
}

bool SceneCovered() {
    const std::vector<InputHold> holds = InputHolds::Current();
    return std::any_of(holds.begin(), holds.end(),
                       [](const InputHold& hold) { return hold.kind == InputHold::Kind::Cover; });
}

// A level not yet solved is at play (its tutorial may be showing), the scene's cover is gone, and the ring's
// orbs stand where they stood last frame.
bool LevelAtRest(std::vector<engine::Vector2>& orbsBefore) {
    const LevelManager* level = LevelManager::Instance();
    std::vector<engine::Vector2> orbs = RingWord::OrbPoints();
    const bool still = !orbs.empty() && orbs == orbsBefore;
    orbsBefore = std::move(orbs);
    return still && level != nullptr && level->IsLevelPlaying() && !level->IsMissionAtEnd() && !SceneCovered();
}

}  // namespace

const std::vector<ScriptSession::StepKind>& ScriptSession::StepKinds() {
    static const std::vector<StepKind> kinds = {
        {"wait", &ScriptSession::Wait},     {"tap", &ScriptSession::Tap},
        {"trace", &ScriptSession::Trace},   {"trace-invalid", &ScriptSession::TraceInvalid},
        {"back", &ScriptSession::Back},     {"screenshot", &ScriptSession::Screenshot},
        {"expect", &ScriptSession::Expect}, {"quit", &ScriptSession::Quit},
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
        if (!steps.empty() && steps.back().verb == "quit") {
            error = "line " + std::to_string(lineNumber) + ": no step runs after quit";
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

ScriptSession::ScriptSession(std::vector<Step> steps, std::FILE* transcript, Clock now)
    : steps_(std::move(steps)), transcript_(transcript), now_(std::move(now)) {
    // The quit taken ends the run: no frame follows to report it in.
    quittingToken_ = engine::Application::quitting().Subscribe([this] {
        if (stopped_) {
            return;
        }
        if (!quitting_) {
            endFailed_ = true;
            std::fprintf(transcript_, "the run ended before the session did\n");
        } else if (pending_.has_value()) {
            Report(*pending_, {.ok = true, .detail = "the game quit", .frames = 0, .verdict = {}});
        }
        pending_.reset();
        Summarise();
    });
}

ScriptSession::~ScriptSession() { engine::Application::quitting().Unsubscribe(quittingToken_); }

void ScriptSession::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    pointer_.BeforeFrame();
    quit_.BeforeFrame();
    while (!stopped_) {
        if (framesToRun_ > 0) {
            --framesToRun_;
            return;
        }
        if (verdict_) {
            std::optional<Outcome> outcome = verdict_();
            if (!outcome.has_value()) {
                return;
            }
            verdict_ = nullptr;
            if (pending_.has_value()) {
                const Step step = *std::exchange(pending_, std::nullopt);
                Report(step, *outcome);
            }
            if (stopped_) {
                Summarise();
                return;
            }
            framesToRun_ = outcome->frames;
            continue;
        }
        if (quitting_) {
            return;
        }
        if (next_ < steps_.size()) {
            Start(steps_[next_++]);
            continue;
        }
        // The end of the steps quits as the player would.
        verdict_ = Quit({}).verdict;
        return;
    }
}

void ScriptSession::Start(const Step& step) {
    Outcome outcome = (this->*KindOf(step.verb)->run)(step.argument);
    framesToRun_ = outcome.frames;
    if (outcome.verdict) {
        pending_ = step;
        verdict_ = std::move(outcome.verdict);
        return;
    }
    Report(step, outcome);
}

void ScriptSession::Report(const Step& step, const Outcome& outcome) {
    failures_ += outcome.ok ? 0 : 1;
    std::fprintf(transcript_, "step %d: %s%s%s: %s%s\n", step.line, step.verb.c_str(), step.argument.empty() ? "" : " ",
                 step.argument.c_str(), outcome.ok ? "ok" : "FAILED",
                 outcome.detail.empty() ? "" : (" (" + outcome.detail + ")").c_str());
    std::fflush(transcript_);
}

void ScriptSession::Summarise() {
    std::fprintf(transcript_, "session %s: %d of %zu steps failed\n", failed() ? "FAILED" : "passed", failures_,
                 steps_.size());
    std::fflush(transcript_);
}

ScriptSession::Outcome ScriptSession::Wait(const std::string& argument) {
    if (argument == "level") {
        return {.ok = true,
                .detail = {},
                .frames = 0,
                .verdict = [this, waited = 0, orbs = std::vector<engine::Vector2>(),
                            still = 0]() mutable -> std::optional<Outcome> {
                    still = LevelAtRest(orbs) ? still + 1 : 0;
                    if (still >= kStillFrames) {
                        return Outcome{};
                    }
                    if (++waited >= kLevelWaitFrames) {
                        return Outcome{.ok = false, .detail = "no level came to play", .frames = 0, .verdict = {}};
                    }
                    return std::nullopt;
                }};
    }
    int frames = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), frames);
    if (error != std::errc() || end != argument.data() + argument.size() || frames < 0) {
        return {.ok = false, .detail = "not a number of frames or \"level\"", .frames = 0, .verdict = {}};
    }
    return {.ok = true, .detail = {}, .frames = frames, .verdict = {}};
}

ScriptSession::Outcome ScriptSession::Tap(const std::string& argument) {
    ui::Button* button = ButtonAt(argument);
    if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
        return {.ok = false, .detail = "no button to press there", .frames = 0, .verdict = {}};
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress, .verdict = {}};
}

// The finger is down for the first orb's frame, a frame on each orb after it, and lifts in the next, where the
// game answers; the verdict looks at the frame after that. The step goes as asked when the game took the word
// (`taken`) or, for a deliberate miss, answered that it does not take it; a word it ignored fails either way.
ScriptSession::Outcome ScriptSession::TraceExpecting(const std::string& word, bool taken) {
    const auto points = RingWord::TracePoints(word);
    if (!points.has_value()) {
        return {.ok = false,
                .detail = "the ring's letters \"" + RingWord::Letters() + "\" cannot spell it",
                .frames = 0,
                .verdict = {}};
    }
    answers_.Take();
    pointer_.Trace(*points);
    return {.ok = true,
            .detail = {},
            .frames = static_cast<int>(points->size()) + 1 + kFramesToAnswer,
            .verdict = [this, word = Lower(word), taken]() -> std::optional<Outcome> {
                const std::vector<WordAnswers::Answer> heard = answers_.Take();
                if (heard.empty()) {
                    return Outcome{.ok = false, .detail = IgnoredBecause(), .frames = 0, .verdict = {}};
                }
                const WordAnswers::Answer& answer = heard.back();
                std::string detail = WordAnswers::NameOf(answer.result);
                if (answer.word != word) {
                    detail += ", as \"" + answer.word + "\"";
                }
                return Outcome{.ok = WordAnswers::Accepted(answer.result) == taken,
                               .detail = std::move(detail),
                               .frames = 0,
                               .verdict = {}};
            }};
}

ScriptSession::Outcome ScriptSession::Trace(const std::string& argument) { return TraceExpecting(argument, true); }

ScriptSession::Outcome ScriptSession::TraceInvalid(const std::string& argument) {
    return TraceExpecting(argument, false);
}

ScriptSession::Outcome ScriptSession::Back(const std::string&) {
    pointer_.Back();
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress, .verdict = {}};
}

ScriptSession::Outcome ScriptSession::Screenshot(const std::string& argument) {
    try {
        if (renderer_ == nullptr) {
            renderer_ = std::make_unique<render::SurfaceRenderer>();
        }
        renderer_->DrawFrame();
    } catch (const std::runtime_error& failure) {
        return {.ok = false, .detail = failure.what(), .frames = 0, .verdict = {}};
    }
    const std::string refused = renderer_->SavePng(argument);
    return {.ok = refused.empty(), .detail = refused, .frames = 0, .verdict = {}};
}

// "grid TEXT", "ring LETTERS", "screen TEXT" or plain TEXT, which means the screen.
ScriptSession::Outcome ScriptSession::Expect(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string scope = argument.substr(0, space);
    const std::string rest =
        space == std::string::npos ? std::string() : std::string(TrimmedLine(argument.substr(space)));
    bool shown = false;
    if (scope == "grid") {
        shown = LevelText::GridLines().find(rest) != std::string::npos && !LevelText::GridLines().empty();
    } else if (scope == "ring") {
        const std::string ring = Upper(RingWord::Letters());
        shown = !ring.empty() && ring.find(Upper(rest)) != std::string::npos;
    } else {
        const std::string text = scope == "screen" ? rest : argument;
        shown = ScreenListing::OfCurrentScreens().Shows(text) || PlayStatus::TopLine().find(text) != std::string::npos;
    }
    if (shown) {
        return {};
    }
    return {.ok = false,
            .detail = scope == "grid" || scope == "ring" ? "not in the " + scope : "not on screen",
            .frames = 0,
            .verdict = {}};
}

// The player's own quit, asked again each frame while the game refuses it; the game taking it ends the run
// (reported by the `quitting` event).
ScriptSession::Outcome ScriptSession::Quit(const std::string&) {
    quitting_ = true;
    quitFrames_ = 0;
    quitAsked_ = now_();
    quit_.Ask(failures_ == 0 ? 0 : kExitStepFailed);
    return {.ok = true, .detail = {}, .frames = 0, .verdict = [this] { return QuitVerdict(); }};
}

std::optional<ScriptSession::Outcome> ScriptSession::QuitVerdict() {
    if (++quitFrames_ < kQuitBoundFrames || now_() - quitAsked_ < kQuitBound) {
        return std::nullopt;
    }
    // Past the bound the session gives up on the game: the run stops with the failure.
    stopped_ = true;
    engine::Application::Quit(kExitStepFailed);
    const std::string refused = "the game refused the quit for " + std::to_string(kQuitBound.count()) + " s";
    if (!pending_.has_value()) {
        endFailed_ = true;
        std::fprintf(transcript_, "%s after the last step\n", refused.c_str());
    }
    return Outcome{.ok = false, .detail = refused, .frames = 0, .verdict = {}};
}
