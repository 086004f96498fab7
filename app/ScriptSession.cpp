#include "ScriptSession.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Drawing.h"
#include "GameLoader.h"
#include "Gameplay/LevelManager.h"
#include "InputHolds.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Slider.h"
#include "LevelText.h"
#include "PlayStatus.h"
#include "Progression/LevelWonScreen.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "TrimmedLine.h"
#include "TypedText.h"
#include "UI/UIController.h"

namespace {

// Taps and key presses hold for one frame and lift in the next, and the step after looks at the frame
// that followed the lift.
constexpr int kFramesOfAPress = 2;
// A traced word's answer comes in the frame the finger lifts; one frame more is left for it.
constexpr int kFramesToAnswer = 1;
// The frames a back press has to change the screen.
constexpr int kBackAnswerFrames = 10;
// `wait level`: the ring holds still this long once the level plays; `wait screen`: the screen's listing.
constexpr int kStillFrames = 30;

const ScriptSession::StepKind* KindOf(std::string_view verb) {
    for (const ScriptSession::StepKind& kind : ScriptSession::StepKinds()) {
        if (kind.verb == verb) {
            return &kind;
        }
    }
    return nullptr;
}

ui::Button* ButtonAt(const ScriptSession::TapTarget& target) {
    if (target.path.empty()) {
        return ScreenListing::OfCurrentScreens().ButtonLabelled(target.label, target.nth);
    }
    engine::GameObject* object = ui::FindByPath(target.path);
    return object != nullptr ? object->GetComponent<ui::Button>() : nullptr;
}

// A whole decimal number from 1, without sign or leading zero.
std::optional<int> CountFrom1(std::string_view digits) {
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || digits.front() == '0' || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return count;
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

// "grid TEXT", "ring LETTERS", "screen TEXT" or plain TEXT, which means the screen.
bool Shown(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string scope = argument.substr(0, space);
    const std::string rest =
        space == std::string::npos ? std::string() : std::string(TrimmedLine(argument.substr(space)));
    if (scope == "grid") {
        return LevelText::GridLines().find(rest) != std::string::npos && !LevelText::GridLines().empty();
    }
    if (scope == "ring") {
        const std::string ring = Upper(RingWord::Letters());
        return !ring.empty() && ring.find(Upper(rest)) != std::string::npos;
    }
    const std::string text = scope == "screen" ? rest : argument;
    return ScreenListing::OfCurrentScreens().Shows(text) || PlayStatus::JourneyLine().find(text) != std::string::npos;
}

std::string NotShownDetail(const std::string& argument) {
    const std::string scope = argument.substr(0, argument.find(' '));
    return scope == "grid" || scope == "ring" ? "not in the " + scope : "not on screen";
}

// Why a traced word got no answer.
std::string IgnoredBecause() {
    const std::string why = InputHolds::WhyTheRingTakesNoWord();
    return why.empty() ? "ignored" : "ignored: " + why;
}

// The input blocker is held, or the clouds of a change of scene cover the screen.
bool GameHoldsInput() {
    const UIController* hub = UIController::Instance();
    const engine::Animator* clouds = hub != nullptr ? hub->CloudTransition() : nullptr;
    return UIController::IsInputBlocked() || (clouds != nullptr && clouds->gameObject()->activeInHierarchy());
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

// The boot is done, no cover hides the scene, and the screen lists what it listed last frame.
bool ScreenAtRest(std::string& listedBefore) {
    std::string listed = ScreenListing::OfCurrentScreens().Lines();
    const bool still = listed == listedBefore;
    listedBefore = std::move(listed);
    return still && !GameLoader::IsLoading() && !SceneCovered();
}

// A wait that ends once `atRest` has held for kStillFrames frames in a row, failing with `missing` past its limit.
template <typename Probe>
ScriptSession::Outcome WaitAtRest(Probe atRest, const char* missing) {
    return {.ok = true,
            .detail = {},
            .frames = 0,
            .verdict = [atRest, missing, waited = 0, still = 0]() mutable -> std::optional<ScriptSession::Outcome> {
                still = atRest() ? still + 1 : 0;
                if (still >= kStillFrames) {
                    return ScriptSession::Outcome{};
                }
                if (++waited >= ScriptSession::kLevelWaitFrames) {
                    return ScriptSession::Outcome{.ok = false, .detail = missing, .frames = 0, .verdict = {}};
                }
                return std::nullopt;
            }};
}

}  // namespace

const std::vector<ScriptSession::StepKind>& ScriptSession::StepKinds() {
    static const std::vector<StepKind> kinds = {
        {"wait", &ScriptSession::Wait},     {"tap", &ScriptSession::Tap},
        {"trace", &ScriptSession::Trace},   {"trace-invalid", &ScriptSession::TraceInvalid},
        {"back", &ScriptSession::Back},     {"screenshot", &ScriptSession::Screenshot},
        {"expect", &ScriptSession::Expect}, {"quit", &ScriptSession::Quit},
        {"expect-gone", &ScriptSession::ExpectGone},
        {"swipe", &ScriptSession::Swipe},   {"slide", &ScriptSession::Slide},
        {"type", &ScriptSession::Type},     {"doubletap", &ScriptSession::DoubleTap},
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

ScriptSession::ScriptSession(std::vector<Step> steps, std::FILE* transcript)
    : steps_(std::move(steps)), transcript_(transcript), clipboard_([this](const std::string& line) {
          std::fprintf(transcript_, "%s\n", line.c_str());
          std::fflush(transcript_);
      }) {
    // The quit taken ends the run: no frame follows to report it in.
    quittingToken_ = engine::Application::quitting().Subscribe([this] {
        if (QuitRequest::Current() == QuitRequest::Outcome::Forced) {
            ReportQuitRefused();
        } else if (!quitting_) {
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
    while (true) {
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

std::optional<ScriptSession::WaitFor> ScriptSession::ReadWait(std::string_view argument) {
    if (argument == "level") {
        return WaitFor{.kind = WaitFor::Kind::Level, .frames = 0, .text = {}};
    }
    if (argument == "screen") {
        return WaitFor{.kind = WaitFor::Kind::Screen, .frames = 0, .text = {}};
    }
    constexpr std::string_view kUntil = "until";
    if (argument.starts_with(kUntil) && (argument.size() == kUntil.size() || argument[kUntil.size()] == ' ')) {
        const std::string_view text = TrimmedLine(argument.substr(kUntil.size()));
        if (text.empty()) {
            return std::nullopt;
        }
        return WaitFor{.kind = WaitFor::Kind::Until, .frames = 0, .text = std::string(text)};
    }
    int frames = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), frames);
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || frames < 0) {
        return std::nullopt;
    }
    return WaitFor{.kind = WaitFor::Kind::Frames, .frames = frames, .text = {}};
}

std::optional<ScriptSession::TapTarget> ScriptSession::ReadTapTarget(std::string_view argument) {
    if (argument.find('/') != std::string_view::npos) {
        return TapTarget{.path = std::string(argument), .label = {}, .nth = 1};
    }
    TapTarget target{.path = {}, .label = std::string(argument), .nth = 1};
    const auto hash = argument.rfind('#');
    const std::string_view after = hash == std::string_view::npos ? std::string_view{} : argument.substr(hash + 1);
    if (!after.empty() && std::all_of(after.begin(), after.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::optional<int> nth = CountFrom1(after);
        if (!nth.has_value()) {
            return std::nullopt;
        }
        target.label = std::string(argument.substr(0, hash));
        target.nth = *nth;
    }
    if (target.label.empty()) {
        return std::nullopt;
    }
    return target;
}

ScriptSession::Outcome ScriptSession::WaitUntil(const std::string& text) {
    return {.ok = true,
            .detail = {},
            .frames = 0,
            .verdict = [text, waited = 0]() mutable -> std::optional<Outcome> {
                if (Shown(text)) {
                    return Outcome{.ok = true, .detail = "after " + std::to_string(waited) + " frames", .frames = 0, .verdict = {}};
                }
                if (++waited >= kUntilWaitFrames) {
                    return Outcome{.ok = false,
                                   .detail = NotShownDetail(text) + " after " + std::to_string(kUntilWaitFrames) + " frames",
                                   .frames = 0,
                                   .verdict = {}};
                }
                return std::nullopt;
            }};
}

ScriptSession::Outcome ScriptSession::Wait(const std::string& argument) {
    const std::optional<WaitFor> wait = ReadWait(argument);
    if (!wait.has_value()) {
        return {.ok = false,
                .detail = "not a number of frames, \"level\", \"screen\" or \"until TEXT\"",
                .frames = 0,
                .verdict = {}};
    }
    if (wait->kind == WaitFor::Kind::Until) {
        return WaitUntil(wait->text);
    }
    if (wait->kind == WaitFor::Kind::Level) {
        return WaitAtRest([orbs = std::vector<engine::Vector2>()]() mutable { return LevelAtRest(orbs); },
                          "no level came to play");
    }
    if (wait->kind == WaitFor::Kind::Screen) {
        return WaitAtRest([listed = std::string()]() mutable { return ScreenAtRest(listed); },
                          "the screen never held still after boot");
    }
    return {.ok = true, .detail = {}, .frames = wait->frames, .verdict = {}};
}

ScriptSession::Outcome ScriptSession::Tap(const std::string& argument) {
    const std::optional<TapTarget> target = ReadTapTarget(argument);
    if (!target.has_value()) {
        return {.ok = false, .detail = "not a path, a label or LABEL#N with N from 1", .frames = 0, .verdict = {}};
    }
    if (std::optional<Outcome> pressed = PressIfThere(*target)) {
        return *pressed;
    }
    if (!GameHoldsInput()) {
        return {.ok = false, .detail = "no button to press there", .frames = 0, .verdict = {}};
    }
    // The game holds all input while it animates (a list revealing its rows, a play leaving the list, the
    // clouds over a change of scene): the player waits for it to let go, then taps.
    return {.ok = true,
            .detail = {},
            .frames = 0,
            .verdict = [this, target = *target, waited = 0]() mutable -> std::optional<Outcome> {
                if (GameHoldsInput() && ++waited < kUntilWaitFrames) {
                    return std::nullopt;
                }
                if (std::optional<Outcome> pressed = PressIfThere(target)) {
                    pressed->detail = "after " + std::to_string(waited) + " frames of the game holding input";
                    return pressed;
                }
                return Outcome{.ok = false, .detail = "no button to press there", .frames = 0, .verdict = {}};
            }};
}

std::optional<ScriptSession::Outcome> ScriptSession::PressIfThere(const TapTarget& target) {
    ui::Button* button = ButtonAt(target);
    if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
        return std::nullopt;
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
    return Outcome{.ok = true, .detail = {}, .frames = kFramesOfAPress, .verdict = {}};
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

// The back key closes or opens something; a press that changed nothing on the screen fails. What it opens
// may come a few frames later (a screen made on first use is handed over the next frame).
ScriptSession::Outcome ScriptSession::Back(const std::string&) {
    const std::string before = ScreenListing::OfCurrentScreens().Lines();
    pointer_.Back();
    return {.ok = true,
            .detail = {},
            .frames = kFramesOfAPress,
            .verdict = [before, waited = 0]() mutable -> std::optional<Outcome> {
                if (ScreenListing::OfCurrentScreens().Lines() != before) {
                    return Outcome{};
                }
                if (++waited < kBackAnswerFrames) {
                    return std::nullopt;
                }
                return Outcome{.ok = false, .detail = "nothing on the screen changed", .frames = 0, .verdict = {}};
            }};
}

// The text typed into the field that has the focus; fails when none has it or the field took nothing.
ScriptSession::Outcome ScriptSession::Type(const std::string& argument) {
    if (!typed_text::TypeIntoFocusedField(argument)) {
        return {.ok = false, .detail = "no field took it", .frames = 0, .verdict = {}};
    }
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress, .verdict = {}};
}

// The slider of that label set to the value; fails when none takes a finger or it does not stand there after.
ScriptSession::Outcome ScriptSession::Slide(const std::string& argument) {
    const auto space = argument.rfind(' ');
    float value = 0.0F;
    const char* end = argument.data() + argument.size();
    if (space == std::string::npos ||
        std::from_chars(argument.data() + space + 1, end, value).ptr != end || !std::isfinite(value)) {
        return {.ok = false, .detail = "not LABEL VALUE", .frames = 0, .verdict = {}};
    }
    const std::string label = argument.substr(0, space);
    ui::Slider* slider = ScreenListing::OfCurrentScreens().SliderLabelled(label);
    if (slider == nullptr) {
        return {.ok = false, .detail = "no slider to move there", .frames = 0, .verdict = {}};
    }
    slider->SetValue(value);
    if (slider->value() != value) {
        return {.ok = false, .detail = fmt::format("it stands at {:g}", slider->value()), .frames = 0, .verdict = {}};
    }
    return {.ok = true, .detail = {}, .frames = kFramesOfAPress, .verdict = {}};
}

// A drag over the screen; the step fails when nothing on the screen moved for it.
ScriptSession::Outcome ScriptSession::Swipe(const std::string& argument) {
    const std::string before = ScreenListing::OfCurrentScreens().Lines();
    if (!pointer_.Swipe(argument)) {
        return {.ok = false, .detail = "not left or right", .frames = 0, .verdict = {}};
    }
    return {.ok = true,
            .detail = {},
            .frames = PointerDriver::kSwipeFrames + kFramesOfAPress,
            .verdict = [before]() -> std::optional<Outcome> {
                if (ScreenListing::OfCurrentScreens().Lines() == before) {
                    return Outcome{.ok = false, .detail = "nothing moved", .frames = 0, .verdict = {}};
                }
                return Outcome{};
            }};
}

ScriptSession::Outcome ScriptSession::Screenshot(const std::string& argument) {
    std::string refused;
    try {
        if (screenshots_ == nullptr) {
            screenshots_ = drawing::OpenScreenshots();
        }
        refused = screenshots_->DrawAndSave(argument);
    } catch (const std::runtime_error& failure) {
        return {.ok = false, .detail = failure.what(), .frames = 0, .verdict = {}};
    }
    return {.ok = refused.empty(), .detail = refused, .frames = 0, .verdict = {}};
}

ScriptSession::Outcome ScriptSession::Expect(const std::string& argument) {
    if (Shown(argument)) {
        return {};
    }
    return {.ok = false, .detail = NotShownDetail(argument), .frames = 0, .verdict = {}};
}

// What the game took away (a row stamped out of a list): the text is nowhere on the screen.
ScriptSession::Outcome ScriptSession::ExpectGone(const std::string& argument) {
    if (!Shown(argument)) {
        return {};
    }
    return {.ok = false, .detail = "still on screen", .frames = 0, .verdict = {}};
}

// The player's own quit, asked again each frame while the game refuses it; the game taking it ends the run
// (reported by the `quitting` event), and so does the frame loop once the game has refused it past the bound.
ScriptSession::Outcome ScriptSession::Quit(const std::string& argument) {
    if (!argument.empty()) {
        return QuitBy(argument);
    }
    quitting_ = true;
    quit_.Ask(failures_ == 0 ? 0 : kExitStepFailed);
    return {.ok = true, .detail = {}, .frames = 0, .verdict = [] { return std::optional<Outcome>{}; }};
}

// The game's own quit (its quit dialog's yes): the game asks the run's quit itself, and its refusal past the
// bound fails the step as the player's own quit does. A game that does not ask lets the session go on to its
// end, which quits as the player would.
ScriptSession::Outcome ScriptSession::QuitBy(const std::string& label) {
    const std::optional<TapTarget> target = ReadTapTarget(label);
    if (!target.has_value()) {
        return {.ok = false, .detail = "not a path, a label or LABEL#N with N from 1", .frames = 0, .verdict = {}};
    }
    if (!PressIfThere(*target).has_value()) {
        return {.ok = false, .detail = "no button to press there", .frames = 0, .verdict = {}};
    }
    quitting_ = true;
    return {.ok = true,
            .detail = {},
            .frames = kFramesOfAPress,
            .verdict = [this, waited = 0]() mutable -> std::optional<Outcome> {
                if (QuitRequest::Current() != QuitRequest::Outcome::NotAsked || ++waited < kQuitAnswerFrames) {
                    return std::nullopt;
                }
                quitting_ = false;
                return Outcome{.ok = false, .detail = "the game did not quit", .frames = 0, .verdict = {}};
            }};
}

// The frame loop ended a run whose quit the game kept refusing: the quit step (or the end of the steps) fails.
void ScriptSession::ReportQuitRefused() {
    engine::Application::Quit(kExitStepFailed);
    const std::string refused = fmt::format("the game refused the quit for {} s",
                                            std::chrono::duration<double>(QuitRequest::kBound).count());
    if (pending_.has_value()) {
        Report(*pending_, {.ok = false, .detail = refused, .frames = 0, .verdict = {}});
    } else {
        endFailed_ = true;
        std::fprintf(transcript_, "%s after the last step\n", refused.c_str());
    }
}

// The second tap goes down once the first has lifted, a few frames later: well inside the show's double tap.
ScriptSession::Outcome ScriptSession::DoubleTap(const std::string& argument) {
    if (!argument.empty()) {
        return {.ok = false, .detail = "takes no argument", .frames = 0, .verdict = {}};
    }
    const LevelWonScreen* screen = LevelWonScreen::Instance();
    if (!LevelWonScreen::IsActive() || !screen->IsLevelEndAnimationPlaying()) {
        return {.ok = false, .detail = "no level-won show plays", .frames = 0, .verdict = {}};
    }
    const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2.0F,
                                 static_cast<float>(engine::Screen::height()) / 2.0F};
    pointer_.Tap(middle);
    return {.ok = true,
            .detail = {},
            .frames = 0,
            .verdict = [this, middle, second = false]() mutable -> std::optional<Outcome> {
                if (!pointer_.ready()) {
                    return std::nullopt;
                }
                if (!std::exchange(second, true)) {
                    pointer_.Tap(middle);
                    return std::nullopt;
                }
                const LevelWonScreen* shown = LevelWonScreen::Instance();
                if (shown != nullptr && shown->IsLevelEndAnimationPlaying()) {
                    return Outcome{.ok = false, .detail = "the show went on", .frames = 0, .verdict = {}};
                }
                return Outcome{.ok = true, .detail = "the show was skipped", .frames = 0, .verdict = {}};
            }};
}
