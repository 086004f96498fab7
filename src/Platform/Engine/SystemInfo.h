#pragma once

#include <string>

namespace engine {

// What the device tells about itself.
class SystemInfo {
public:
    // The device's own identifier: made once and kept in the persistent data folder, so it survives
    // restarts of the app (as the platform's identifier does).
    static std::string deviceUniqueIdentifier();
};

}  // namespace engine
