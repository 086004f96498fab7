// A scripted session file, as --script reads it: any bytes give steps or a clear error, never a crash; and
// every step's argument reads as its step reads it (the waits, the taps by path, label or LABEL#N) without one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ScriptSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto steps = ScriptSession::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!error.empty() && !steps.empty()) {
        __builtin_trap();
    }
    for (const ScriptSession::Step& step : steps) {
        if (step.verb == "wait") {
            const auto wait = ScriptSession::ReadWait(step.argument);
            if (wait.has_value() && wait->kind == ScriptSession::WaitFor::Kind::Until && wait->text.empty()) {
                __builtin_trap();
            }
        } else if (step.verb == "tap") {
            const auto target = ScriptSession::ReadTapTarget(step.argument);
            if (target.has_value() && (target->nth < 1 || (target->path.empty() && target->label.empty()))) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
