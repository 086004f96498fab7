#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class LTNewsItem;

// The saved section "news": when the player read each news item, by news id, in epoch ms. Saved in whole
// minutes. Its dirty flag is one for the whole program.
class ReadNewsData {
public:
    std::map<std::string, std::int64_t> m_ReadNews;

    static bool IsDirty();
    static void SetDirty(bool dirty);
    // 8192 while the read news are dirty.
    static int TitleDataFlag();

    // Marks the news read at `newTimestamp` (epoch ms) and marks the section dirty; true when it did. An
    // existing mark stays when it is at least as late, or whatever its date when `anyDate` is set.
    bool TimestampRead(const std::string& newsId, std::int64_t newTimestamp, bool anyDate);
    // The mark of the news in epoch ms, or 0 when it has none: true exactly when it has one.
    bool GetMaxReadTimestamp(const std::string& newsId, std::int64_t& date) const;
    // Drops the marks of news no longer configured (marking the section dirty when any went).
    void RemoveItemsNotIn(const std::vector<const LTNewsItem*>& items);

    // Reads the saved marks: the map of minutes, or the older form {"readNewsIds":[{"id":..,"t":..}]},
    // which is converted (and so marked dirty). The map is emptied first; a text that holds no object
    // leaves it empty. A malformed text throws serial::Error and changes nothing.
    void FromJson(std::string_view json);
    std::string GetJson(bool clearDirtyFlag) const;
};
