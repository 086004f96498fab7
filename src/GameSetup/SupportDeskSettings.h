#pragma once

#include <string_view>

// The publisher's support-desk account: deployment settings of each release, never written to the log.
struct SupportDeskSettings {
    static std::string_view PlatformId();
    static std::string_view Domain();
};
