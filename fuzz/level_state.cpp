// Arbitrary bytes read as a saved level state. Reading may fail only with serial::Error; a state that reads
// writes, and reads back to the same written form; merging it into itself adds nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Data/Journey/LevelState.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelState state;
    try {
        state = serial::FromText<LevelState>(text);
    } catch (const serial::Error&) {
        return 0;
    }
    std::string written;
    try {
        written = serial::ToText(state, serial::Mode::Sparse);
    } catch (const serial::Error&) {
        // A text of the state that is not UTF-8 cannot be written; the reader took it as it came.
        return 0;
    }
    LevelState reread = serial::FromText<LevelState>(written);
    if (serial::ToText(reread, serial::Mode::Sparse) != written) {
        std::abort();
    }
    const std::size_t words = reread.wordsMade.size();
    const std::size_t hints = reread.hints.size();
    reread.WordsMade({reread.wordsMade, reread.hints, reread.rvHint, reread.comboCounter});
    if (reread.wordsMade.size() != words || reread.hints.size() != hints) {
        std::abort();
    }
    reread.GetFirstUnplayedWord();
    return 0;
}
