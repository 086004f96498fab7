/*
 * Reads a dotted version text into four numbers and formats them back, and holds this build's own
 * version, parsed once on first use.
 */
#include "PlayFab/AppVersion.h"

#include <fmt/format.h>

#include <charconv>

namespace {
constexpr const char* kCurrentVersion = "15.0.0.0";
}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    std::size_t part = 0;
    while (true) {
        // Checked again after each dot, so a fifth part and a trailing dot are refused like an
        // empty text.
        if (part == version.parts.size() || text.empty()) {
            return std::nullopt;
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version.parts[part]);
        // from_chars accepts a minus sign, hence the check for negatives; a part above 2147483647
        // comes back as an error.
        if (error != std::errc() || end == text.data() || version.parts[part] < 0) {
            return std::nullopt;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        ++part;
        if (text.empty()) {
            // "1.2" returns here in the second round as 1.2.0.0.
            return version;
        }
        if (text.front() != '.') {
            return std::nullopt;
        }
        text.remove_prefix(1);
    }
}

const AppVersion& AppVersion::Current() {
    static const AppVersion current = *Parse(kCurrentVersion);
    return current;
}

const char* AppVersion::CurrentText() { return kCurrentVersion; }

std::string AppVersion::Text() const { return fmt::format("{}.{}.{}.{}", parts[0], parts[1], parts[2], parts[3]); }
