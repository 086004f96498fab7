#include "TerminalClient.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "LevelText.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "TrimmedLine.h"

TerminalClient::TerminalClient(int input, std::FILE* output) : input_(input), output_(output) {}

void TerminalClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    pointer_.BeforeFrame();
    quit_.BeforeFrame();
    if (!inputEnded_ && !ReadAvailable()) {
        inputEnded_ = true;
    }
    if (!pointer_.ready()) {
        return;
    }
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
    int number = 0;
    const auto [end, error] = std::from_chars(command.data(), command.data() + command.size(), number);
    if (error == std::errc() && end == command.data() + command.size()) {
        Press(number);
        return;
    }
    Trace(command);
}

void TerminalClient::Press(int number) {
    ui::Button* button = ScreenListing::OfCurrentScreens().ButtonNumbered(number);
    if (button == nullptr) {
        Answer("? type a button's number, a word, back or quit");
        return;
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
}

void TerminalClient::Trace(const std::string& word) {
    const std::string ring = RingWord::Letters();
    const auto points = RingWord::TracePoints(word);
    if (ring.empty()) {
        Answer("? type a button's number, a word, back or quit");
    } else if (!points.has_value()) {
        Answer("? the ring's letters " + ring + " cannot spell " + word);
    } else {
        pointer_.Trace(*points);
    }
}

void TerminalClient::Answer(const std::string& line) {
    std::fprintf(output_, "%s\n> ", line.c_str());
    std::fflush(output_);
}

void TerminalClient::AfterFrame() {
    std::string lines = ScreenListing::OfCurrentScreens().Lines() + LevelText::Lines();
    if (lines == shown_) {
        return;
    }
    shown_ = lines;
    std::fprintf(output_, "\n%s> ", lines.empty() ? "(nothing on screen)\n" : lines.c_str());
    std::fflush(output_);
}
