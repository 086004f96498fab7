#pragma once

#include <exception>
#include <string>

class Systems {
public:
    // One line for an exception and its causes: "[Class] message" for each, joined without separator.
    // It never holds a NUL: an exception's message text ends at its first NUL.
    static std::string GetDescription(const std::exception& exception);
};
