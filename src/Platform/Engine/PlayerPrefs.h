#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Small device preferences: each key holds one int, float or string (setting another kind replaces it;
// reading a key as the wrong kind gives the default). They are read from one file in the persistent data
// folder on first use and written back by `Save` (and when the application quits): the new content goes to
// a temporary file that is flushed to disk and then renamed over the old one, so a crash mid-save leaves
// either the old or the new preferences. Of a file that cannot be read whole (it cannot be opened, something
// other than a file is in its place, its text is broken, an entry is malformed) every entry that can be read
// is kept; the file itself is moved beside the new one as "playerprefs.json.bad", and the log says so.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static std::filesystem::path FilePath();
};

}  // namespace engine
