#pragma once

#include <cstdint>

// The publisher framework's measure of the room the device has left: memory and disk, in MiB (-1 where the
// system does not say).
class MemoryInfoTest {
public:
    // Measures the available memory now and keeps it for GetAvailableRAMSpaceInMB.
    static std::int64_t CalculateAvailableRAMSpace();
    // The memory measured last; measured now when it never was.
    static std::int64_t GetAvailableRAMSpaceInMB();
    static std::int64_t GetAvailableDiskSpaceInMB();
};
