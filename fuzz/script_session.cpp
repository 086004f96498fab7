// A scripted session file, as --script reads it: any bytes give steps or a clear error, never a crash.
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
    return 0;
}
