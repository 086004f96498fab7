#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "Platform/Json/Record.h"

// Where one configuration key's value is stored on the backend, and the tag that changes with the value.
class VersionKey {
public:
    std::string key;
    std::string tagVersion;

    static auto SerialMembers() {
        return serial::Members(serial::Field("key", &VersionKey::key), serial::Field("tagVersion", &VersionKey::tagVersion));
    }
    SERIAL_RECORD(VersionKey);
};

// The version of a title-data set and, per configuration key, where its value lives. The version is
// written as its text "major.minor.build.revision".
class TitleDataVersionMap {
public:
    std::array<std::int32_t, 4> version{};
    std::map<std::string, VersionKey> keys;
    bool hasKeys = false;  // a map read without "keys" is not a usable cache record

    std::string VersionText() const;
    // Parts that are missing read as 0; anything else than digits and dots throws serial::Error.
    void SetVersionText(const std::string& text);

    std::int32_t CompareTo(const TitleDataVersionMap& other) const { return CompareVersions(*this, other, false); }
    static std::int32_t CompareVersions(const TitleDataVersionMap& a, const TitleDataVersionMap& b, bool skipRevisions);

    void PostDeserialization(const serial::Doc& raw);

    static auto SerialMembers() {
        return serial::Members(
            serial::Property("version", &TitleDataVersionMap::VersionText, &TitleDataVersionMap::SetVersionText),
            serial::Field("keys", &TitleDataVersionMap::keys));
    }
    SERIAL_RECORD(TitleDataVersionMap);
};
