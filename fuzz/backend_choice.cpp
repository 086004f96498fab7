// Arbitrary bytes as the backend setting of the command line or the environment, split at the first NUL: the
// choice takes a server URL or refuses with a reason, never both, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BackendChoice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    const std::string commandLine = split == std::string::npos ? text : text.substr(0, split);
    const std::string environment = split == std::string::npos ? std::string() : text.substr(split + 1);
    const BackendChoice chosen = BackendChoice::Choose(commandLine, environment.c_str());
    if (!chosen.url.empty() && !chosen.refused.empty()) {
        std::abort();
    }
    return 0;
}
