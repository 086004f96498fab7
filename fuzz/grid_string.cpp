// Arbitrary bytes decoded as a crossword grid: two bytes of width (negative ones too), the rest the grid
// string. A grid that decodes gives entries that fit it, and encoding them decodes to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Data/Config/MissionData.h"
#include "Platform/Engine/StaticState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    int16_t width = 0;
    std::memcpy(&width, data, sizeof width);
    const std::string_view grid(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto entries = MissionData::GridString2WordList(grid, width);
    if (entries) {
        for (const CrosswordWord& entry : *entries) {
            if (!MissionData::FitsGrid(entry, width) || entry.word.size() < MissionData::kMinEntryLength) {
                std::abort();
            }
        }
        if (!entries->empty()) {
            const auto encoded = MissionData::WordList2GridString(*entries, width);
            if (!encoded || MissionData::GridString2WordList(*encoded, width) != entries) {
                std::abort();
            }
        }
    }
    engine::StaticState::ResetAll();
    return 0;
}
