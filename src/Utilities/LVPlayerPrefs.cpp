/*
 * Keeps a list of strings as one text in the preferences store: {"a", "", "b"} is stored as
 * "a\n\nb", and reading cuts it back into the same three parts.
 */
#include "Utilities/LVPlayerPrefs.h"

void LVPlayerPrefs::SetStrings(const std::string& key, const std::optional<std::vector<std::string>>& strings) {
    if (!strings) {
        engine::PlayerPrefs::DeleteKey(key);
        return;
    }
    std::string joined;
    for (std::size_t i = 0; i < strings->size(); ++i) {
        joined += (i == 0 ? "" : "\n") + (*strings)[i];
    }
    engine::PlayerPrefs::SetString(key, joined);
}

std::optional<std::vector<std::string>> LVPlayerPrefs::GetStrings(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = engine::PlayerPrefs::GetString(key);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The part after the last line feed; a text without one gives a single part, the whole text.
    parts.push_back(text.substr(start));
    return parts;
}
