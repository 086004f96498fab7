#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The saved section "news": when the player read each news item, by news id, in epoch ms. Saved in whole
// minutes. Its dirty flag is one for the whole program.
class ReadNewsData {
public:
    std::map<std::string, std::int64_t> m_ReadNews;

    static bool IsDirty();
    static void SetDirty(bool dirty);
    // 8192 while the read news are dirty.
    static int TitleDataFlag();

    // Reads the saved marks: the map of minutes, or the older form {"readNewsIds":[{"id":..,"t":..}]},
    // which is converted (and so marked dirty). The map is emptied first; a text that holds no object
    // leaves it empty. A malformed text throws serial::Error and changes nothing.
    void FromJson(std::string_view json);
    std::string GetJson(bool clearDirtyFlag) const;
};
