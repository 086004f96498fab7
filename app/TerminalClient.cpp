/*
 * Plays the game through lines of text. Before a frame, bytes waiting on the input are gathered in
 * `pending_`, and once the pointer is ready one finished line is taken off and turned into a
 * pointer gesture, a key press, typed text or a quit. After the frame come the word answers, then
 * the screenshot requests, then the screen if it has changed and settled. A traced word links the
 * two halves: `Trace` leaves it in `traced_` with a countdown, and `SayAnswers` clears it when an
 * answer comes or the count runs out.
 */
#include "TerminalClient.h"

#include "TypedText.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <utility>

#include "InputHolds.h"
#include "LevelText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/ScreenCapture.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayStatus.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "TrimmedLine.h"

namespace {

// The last line has no newline because `Answer` adds one before the prompt.
constexpr const char* kHelp =
    "  WORD   trace the word over the ring; the game answers found, bonus word, already found, not a word...\n"
    "  N      press the button shown as [N]\n"
    "  back   press the back key\n"
    "  screenshot   press the screenshot key (F12 in the window; a developer build's)\n"
    "  swipe left|right   drag across the screen (a road of rewards scrolls)\n"
    "  type TEXT   type into the field that has the focus (a code to redeem)\n"
    "  quit   leave the game (so does the end of the input, Ctrl-D)\n"
    "  help   this help";

// The frames a traced word's answer may take after the lift.
constexpr int kAnswerFrames = 2;

}  // namespace

// The clipboard callback captures `this`, so the client must stay at the same address for as long
// as `clipboard_` can call it.
TerminalClient::TerminalClient(int input, std::FILE* output)
    : input_(input), output_(output), clipboard_([this](const std::string& line) { Answer(line); }) {}

void TerminalClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    pointer_.BeforeFrame();
    // A screenshot key pressed by `Run` stays down through one frame and is let go here, before
    // the next command is looked at.
    if (std::exchange(screenshotKeyHeld_, false)) {
        engine::Input::ReleaseKey(engine::KeyCode::F12);
    }
    quit_.BeforeFrame();
    // Input is read even while the pointer is busy, so lines typed during a gesture queue up in
    // `pending_`. Once the end is seen, the descriptor is not read again.
    if (!inputEnded_ && !ReadAvailable()) {
        inputEnded_ = true;
    }
    if (!pointer_.ready()) {
        return;
    }
    // At most one command runs a frame, and only text closed by a newline counts as one. With
    // piped input the end may be seen on the first frame, yet the quit waits until the queued
    // lines have run.
    if (const auto newline = pending_.find('\n'); newline != std::string::npos) {
        const std::string command(TrimmedLine(std::string_view(pending_).substr(0, newline)));
        pending_.erase(0, newline + 1);
        Run(command);
    } else if (inputEnded_ && !quit_.asked()) {
        quit_.Ask();
    }
}

bool TerminalClient::ReadAvailable() {
    pollfd waiting{.fd = input_, .events = POLLIN, .revents = 0};
    // The zero timeout makes `poll` return at once, so a silent terminal does not hold up the
    // frame. At the end of the input `poll` still reports the descriptor, and `read` then gives 0;
    // a failed read is taken as the end too.
    while (poll(&waiting, 1, 0) > 0) {
        char buffer[512];
        const ssize_t count = read(input_, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

void TerminalClient::Run(const std::string& command) {
    if (command.empty()) {
        return;
    }
    if (command == "quit") {
        quit_.Ask();
        return;
    }
    if (command == "back") {
        pointer_.Back();
        return;
    }
    if (command.starts_with("swipe ")) {
        if (!pointer_.Swipe(TrimmedLine(std::string_view(command).substr(6)))) {
            Answer("? swipe left or swipe right: " + std::string(kHelpLine));
        }
        return;
    }
    if (command.starts_with("type ")) {
        if (!typed_text::TypeIntoFocusedField(TrimmedLine(std::string_view(command).substr(5)))) {
            Answer("? no field on screen takes typing");
        }
        return;
    }
    if (command == "help") {
        Answer(kHelp);
        return;
    }
    if (command == "screenshot") {
        engine::Input::PressKey(engine::KeyCode::F12);
        screenshotKeyHeld_ = true;
        return;
    }
    int number = 0;
    // The number must fill the whole command: "12" presses button 12, while "12a", or digits too
    // large for an int, go on to be traced as a word.
    const auto [end, error] = std::from_chars(command.data(), command.data() + command.size(), number);
    if (error == std::errc() && end == command.data() + command.size()) {
        Press(number);
        return;
    }
    Trace(command);
}

void TerminalClient::Press(int number) {
    // The number is looked up in a listing taken now, which may differ from the one last printed.
    ui::Button* button = ScreenListing::OfCurrentScreens().ButtonNumbered(number);
    if (button == nullptr) {
        Answer("? no button [" + std::to_string(number) + "]: " + kHelpLine);
        return;
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
}

void TerminalClient::Trace(const std::string& word) {
    const auto points = RingWord::TracePoints(word);
    if (RingWord::Letters().empty()) {
        Answer("? no ring on screen to trace " + word + " over: " + kHelpLine);
    } else if (!points.has_value()) {
        Answer("? the ring's letters " + LevelText::RingLine().substr(5) + " cannot spell " + word);
    } else {
        // Answers left from before are dropped, so that none of them is taken for this word's.
        answers_.Take();
        pointer_.Trace(*points);
        traced_ = word;
        // The wait grows with the gesture: five points give 5 + 2 = 7, and the seventh
        // `SayAnswers` without an answer reports the word as ignored.
        framesToAnswer_ = static_cast<int>(points->size()) + kAnswerFrames;
    }
}

void TerminalClient::Answer(const std::string& line) {
    std::fprintf(output_, "%s\n> ", line.c_str());
    // The prompt ends without a newline, so a line-buffered stream would hold it back without the
    // flush.
    std::fflush(output_);
}

void TerminalClient::AfterFrame() {
    // Answers go first so that a word's result is printed above the screen it changed.
    SayAnswers();
    SayScreenshots();
    PrintSettledScreen();
}

// The terminal draws no picture to write: each screenshot the game asked for is told as not written.
void TerminalClient::SayScreenshots() {
    for (const engine::ScreenCapture::Request& request : engine::ScreenCapture::TakeRequests()) {
        Answer("screenshot " + request.path + ": not written, the terminal draws no picture");
    }
}

// Each answer as it comes; a word that got none in time was ignored, and the line says what held it.
void TerminalClient::SayAnswers() {
    for (const WordAnswers::Answer& answer : answers_.Take()) {
        Answer(WordAnswers::LineOf(answer));
        traced_.clear();
    }
    // The count goes down only while a word is awaited, since an empty `traced_` ends the test
    // first.
    if (traced_.empty() || --framesToAnswer_ > 0) {
        return;
    }
    const std::string why = InputHolds::WhyTheRingTakesNoWord();
    Answer(traced_ + ": ignored" + (why.empty() ? std::string() : " (" + why + ")"));
    traced_.clear();
}

// The first screen at once; after that a changed screen once it has held still, so that an animation prints
// its end rather than every step of it.
void TerminalClient::PrintSettledScreen() {
    const std::string top = PlayStatus::JourneyLine();
    const std::string screen =
        (top.empty() ? std::string() : top + '\n') + ScreenListing::OfCurrentScreens().Lines() + LevelText::Lines();
    // Any difference from the previous frame restarts the count. Unscaled time keeps it running
    // when the game slows or stops its own clock.
    stillSeconds_ = screen == lastSeen_ ? stillSeconds_ + engine::Time::unscaledDeltaTime() : 0;
    lastSeen_ = screen;
    // An unset `shown_` lets the first screen through without waiting, even an empty one. A screen
    // that changes and returns to the one shown before settling prints nothing.
    if (screen == shown_ || (shown_.has_value() && stillSeconds_ < kSettleSeconds)) {
        return;
    }
    shown_ = screen;
    std::fprintf(output_, "\n%s%s\n> ", screen.empty() ? "(nothing on screen)\n" : screen.c_str(), kHelpLine);
    std::fflush(output_);
}
