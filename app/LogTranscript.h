#pragma once

#include <cstdio>

// The run's log: ordinary lines to one stream, warnings and errors to another (standard error), each marked
// with its level, so that a failure stands out and can be told apart by whatever reads the output; and every
// line to a third, the log file, where one is given. It takes the place of the engine's own echo.
class LogTranscript {
public:
    // Each line is flushed as it is written: someone watching the game, or a pipe it writes into, sees the
    // line at once rather than when a buffer fills or the run ends. Warnings read "warning: ...", errors,
    // failed assertions and exceptions "error: ...". A null stream takes nothing; a later call replaces the
    // streams of the one before.
    static void WriteTo(std::FILE* lines, std::FILE* problems, std::FILE* everything = nullptr);
};
