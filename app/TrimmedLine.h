#pragma once

#include <string_view>

// A typed or read line without the spaces, tabs and carriage return around it.
inline std::string_view TrimmedLine(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}
