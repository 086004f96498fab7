#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What the device tells about itself.
class SystemInfo {
public:
    // The device's own identifier: made once and kept in the persistent data folder, so it survives
    // restarts of the app (as the platform's identifier does).
    static std::string deviceUniqueIdentifier();
    // The memory the system could give the app now, and the free room of the persistent data folder's disk,
    // in whole MiB; -1 when the system does not say.
    static std::int64_t availableMemoryMB();
    static std::int64_t availableDiskSpaceMB();
};

}  // namespace engine
