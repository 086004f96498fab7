#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

// Lists and records kept in the device preferences store.
class LVPlayerPrefs {
public:
    // Stored joined by line feeds; no list removes the key, so that it reads back as no list.
    static void SetStrings(const std::string& key, const std::optional<std::vector<std::string>>& strings);
    // Split at line feeds, empty parts kept; nothing when the key holds no text.
    static std::optional<std::vector<std::string>> GetStrings(const std::string& key);

    // Every member is written (nothing, zeros, false, empty texts and collections too), enumerations by name.
    template <class T>
    static void Serialize(const std::string& key, const T& obj) {
        engine::PlayerPrefs::SetString(key, serial::ToText(obj, serial::Mode::All));
    }
    // The default value (nullptr for shared records) when the key holds no text; a text that cannot be read
    // is reported and gives the default value too.
    template <class T>
    static T Deserialize(const std::string& key) {
        const std::string text = engine::PlayerPrefs::GetString(key);
        if (text.empty()) {
            return T{};
        }
        try {
            return serial::FromText<T>(text);
        } catch (const serial::Error& error) {
            LVDebug::LogError(LogTag::System, "The preference \"" + key + "\" cannot be read: " + error.what());
            return T{};
        }
    }
};
