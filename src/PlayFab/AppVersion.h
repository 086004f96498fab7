#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An app version "major.minor.build.revision"; missing parts read as 0.
struct AppVersion {
    std::array<std::int32_t, 4> parts{};

    // Nothing for a text that is not one to four dot-separated numbers.
    static std::optional<AppVersion> Parse(std::string_view text);
    // The version this build is, as it is sent with every call.
    static const AppVersion& Current();
    static const char* CurrentText();

    std::int32_t Major() const { return parts[0]; }
    std::string Text() const;
    auto operator<=>(const AppVersion&) const = default;
};
