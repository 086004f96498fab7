#pragma once

#include <string>

// The backend the game speaks to: the server the command line names, else the one the environment variable
// RINGWORD_BACKEND names, else the embedded backend in process (an empty URL). Only an http:// or https://
// URL with a host names a server; anything else is refused with the reason, so that a mistyped setting
// stops the start instead of every later call failing.
struct BackendChoice {
    static constexpr const char* kEnvironmentVariable = "RINGWORD_BACKEND";

    std::string url;
    std::string refused;

    static BackendChoice Choose(const std::string& commandLine, const char* environment);
};
