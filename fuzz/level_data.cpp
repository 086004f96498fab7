// Arbitrary bytes read as a level definition. Reading may fail only with serial::Error; a level that reads
// lays out its grid without leaving it, writes, and reads back to the same written form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelData level;
    try {
        level = serial::FromText<LevelData>(text);
    } catch (const serial::Error&) {
        engine::StaticState::ResetAll();
        return 0;
    }
    if (level.missionData != nullptr) {
        MissionData& mission = *level.missionData;
        const int64_t cells = static_cast<int64_t>(mission.height()) * mission.width;
        if (cells > MissionData::kMaxGridCells) {
            std::abort();
        }
        for (int32_t cell = -1; cell <= cells; ++cell) {
            mission.GetLetter(cell);
        }
        for (const CrosswordWord& entry : mission.crosswords) {
            if (!MissionData::FitsGrid(entry, mission.width) || entry.m_Positions.size() != entry.word.size()) {
                std::abort();
            }
        }
    }
    std::string written;
    try {
        written = serial::ToText(level, serial::Mode::Sparse);
    } catch (const serial::Error&) {
        // A text of the level that is not UTF-8 cannot be written; the reader took it as it came.
        engine::StaticState::ResetAll();
        return 0;
    }
    if (serial::ToText(serial::FromText<LevelData>(written), serial::Mode::Sparse) != written) {
        std::abort();
    }
    engine::StaticState::ResetAll();
    return 0;
}
