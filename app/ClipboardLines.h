#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the game puts on the clipboard (the profile's backend id), told by a front end as a line of its
// output while this lives: "copied to the clipboard: ID".
class ClipboardLines {
public:
    explicit ClipboardLines(std::function<void(const std::string&)> say);
    ~ClipboardLines();
    ClipboardLines(const ClipboardLines&) = delete;
    ClipboardLines& operator=(const ClipboardLines&) = delete;

    static std::string LineOf(const std::string& copied);

private:
    std::uint64_t token_ = 0;
};
