#pragma once

namespace engine {

// The kinds of forced crash the engine offers for testing crash reports.
enum class ForcedCrashCategory { Abort };

// The engine's crash-report test: ends the process at once, the way a fatal fault would. Nothing is saved on
// the way out; what the game wrote before is on disk whole, as every save replaces its file in one rename.
class Diagnostics {
public:
    [[noreturn]] static void ForceCrash(ForcedCrashCategory category);
};

}  // namespace engine
