#pragma once

#include <cstdio>

// The run's log as one transcript: every line, whatever its level, to one stream (in place of the engine's
// own echo, which splits the levels over stdout and stderr).
class LogTranscript {
public:
    // Each line is flushed as it is written: someone watching the game, or a pipe it writes into, sees the
    // line at once rather than when a buffer fills or the run ends.
    static void WriteTo(std::FILE* stream);
};
