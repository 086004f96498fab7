#include "TerminalClient.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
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
    ui::Button* button = error == std::errc() && end == command.data() + command.size()
                             ? ScreenListing::OfCurrentScreens().ButtonNumbered(number)
                             : nullptr;
    if (button == nullptr) {
        std::fprintf(output_, "? type a button's number, back or quit\n> ");
        std::fflush(output_);
        return;
    }
    pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
}

void TerminalClient::AfterFrame() {
    std::string lines = ScreenListing::OfCurrentScreens().Lines();
    if (lines == shown_) {
        return;
    }
    shown_ = lines;
    std::fprintf(output_, "\n%s> ", lines.empty() ? "(nothing on screen)\n" : lines.c_str());
    std::fflush(output_);
}
