#include "GameSetup/HXCore/MemoryInfoTest.h"

#include <optional>

#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/SystemInfo.h"

namespace {

std::optional<std::int64_t>& Measured() {
    struct Tag;
    return engine::StaticState::Fresh<std::optional<std::int64_t>, Tag>();
}

}  // namespace

std::int64_t MemoryInfoTest::CalculateAvailableRAMSpace() {
    Measured() = engine::SystemInfo::availableMemoryMB();
    return *Measured();
}

std::int64_t MemoryInfoTest::GetAvailableRAMSpaceInMB() {
    return Measured() ? *Measured() : CalculateAvailableRAMSpace();
}

std::int64_t MemoryInfoTest::GetAvailableDiskSpaceInMB() { return engine::SystemInfo::availableDiskSpaceMB(); }
