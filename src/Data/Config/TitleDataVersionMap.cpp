/*
 * Converts a version between its text and its four numbers, orders two versions, and records
 * whether the source document carried keys.
 */
#include "Data/Config/TitleDataVersionMap.h"

#include <charconv>

#include <fmt/format.h>
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

std::string TitleDataVersionMap::VersionText() const {
    return fmt::format("{}.{}.{}.{}", version[0], version[1], version[2], version[3]);
}

void TitleDataVersionMap::SetVersionText(const std::string& text) {
    std::array<std::int32_t, 4> parts{};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < parts.size() && cursor < end; ++i) {
        const auto [next, error] = std::from_chars(cursor, end, parts[i]);
        if (error != std::errc() || (next < end && *next != '.')) {
            throw serial::Error("a version of the form major.minor.build.revision was expected", "version");
        }
        cursor = next < end ? next + 1 : next;
    }
    // Text left over after the fourth part is refused, as with the 5 in "1.2.3.4.5".
    if (cursor < end) {
        throw serial::Error("a version has at most four parts", "version");
    }
    version = parts;
}

std::int32_t TitleDataVersionMap::CompareVersions(const TitleDataVersionMap& a, const TitleDataVersionMap& b,
                                                  bool skipRevisions) {
    const std::size_t compared = skipRevisions ? 3 : 4;
    for (std::size_t i = 0; i < compared; ++i) {
        if (a.version[i] != b.version[i]) {
            return a.version[i] < b.version[i] ? -1 : 1;
        }
    }
    return 0;
}

// An empty "keys" object still counts as present; the parsed map alone could not tell it from a
// missing one.
void TitleDataVersionMap::PostDeserialization(const serial::Doc& raw) {
    hasKeys = raw.contains("keys") && !raw["keys"].is_null();
}

SERIAL_DEFINE(VersionKey)
SERIAL_DEFINE(TitleDataVersionMap)
