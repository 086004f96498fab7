/*
 * Holds one read time per news id in milliseconds and turns it into whole minutes for saving and
 * back again on loading. TimestampRead, RemoveItemsNotIn and the conversion of the older saved
 * form change the marks and set the dirty flag, which TitleDataFlag turns into the section's bit.
 * The marks belong to the object but the flag is shared by the whole kind, so loading or clearing
 * through one object shows in every other.
 */
#include "Data/Player/ReadNewsData.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "Data/Config/LTNewsItem.h"
#include "Data/SharedDirtyFlag.h"
#include "Data/TitleData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Timing.h"

namespace {

// One entry of the older saved form.
struct ReadNewsMark {
    std::string id;
    std::int64_t t = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &ReadNewsMark::id), serial::Field("t", &ReadNewsMark::t));
    }
    SERIAL_RECORD(ReadNewsMark);
};
SERIAL_DEFINE(ReadNewsMark)

struct OldReadNews {
    std::vector<ReadNewsMark> readNewsIds;

    static auto SerialMembers() { return serial::Members(serial::Field("readNewsIds", &OldReadNews::readNewsIds)); }
    SERIAL_RECORD(OldReadNews);
};
SERIAL_DEFINE(OldReadNews)

// Saved minutes far beyond any date would overflow as milliseconds; they stop at the largest time.
std::int64_t MinutesToMilliseconds(std::int64_t minutes) {
    // Dividing the largest value by the factor first keeps the product in range, for negative
    // minutes as well.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / Timing::MINUTE;
    return std::clamp(minutes, -kLimit, kLimit) * Timing::MINUTE;
}

}  // namespace

bool ReadNewsData::IsDirty() { return SharedDirtyFlag<ReadNewsData>().IsSet(); }

void ReadNewsData::SetDirty(bool dirty) { SharedDirtyFlag<ReadNewsData>().Assign(dirty); }

int ReadNewsData::TitleDataFlag() { return IsDirty() ? static_cast<int>(TitleData::News) : 0; }

bool ReadNewsData::TimestampRead(const std::string& newsId, std::int64_t newTimestamp, bool anyDate) {
    const auto found = m_ReadNews.find(newsId);
    const std::int64_t mark = found != m_ReadNews.end() ? found->second : 0;
    // A stored mark of 0 or less counts as none and is overwritten. With a mark of 5000, a new
    // time of 4000 is refused, 6000 is stored, and 6000 with `anyDate` is refused.
    if (mark > 0 && (mark >= newTimestamp || anyDate)) {
        return false;
    }
    m_ReadNews[newsId] = newTimestamp;
    SetDirty(true);
    return true;
}

bool ReadNewsData::GetMaxReadTimestamp(const std::string& newsId, std::int64_t& date) const {
    const auto found = m_ReadNews.find(newsId);
    date = found != m_ReadNews.end() && found->second > 0 ? found->second : 0;
    return date > 0;
}

void ReadNewsData::RemoveItemsNotIn(const std::vector<const LTNewsItem*>& items) {
    // The set holds views of the items' ids, so the items have to stay alive until the erase below
    // is done. An empty list of items drops every mark.
    std::set<std::string_view> configured;
    for (const LTNewsItem* item : items) {
        if (item != nullptr) {
            configured.insert(item->id);
        }
    }
    const std::size_t removed =
        std::erase_if(m_ReadNews, [&configured](const auto& mark) { return !configured.contains(mark.first); });
    if (removed > 0) {
        SetDirty(true);
    }
}

void ReadNewsData::FromJson(std::string_view json) {
    const serial::Doc document = serial::ParseText(json);
    // The marks are gathered in a local map, so an error thrown while reading leaves m_ReadNews as
    // it was.
    std::map<std::string, std::int64_t> marks;
    if (document.is_object() && document.contains("readNewsIds")) {
        for (const auto& mark : serial::FromJson<OldReadNews>(document).readNewsIds) {
            auto& kept = marks[mark.id];
            // The older list may name an id twice; the latest time wins. A new entry starts at 0,
            // so a negative time ends as 0 here.
            kept = std::max(kept, MinutesToMilliseconds(mark.t));
        }
        m_ReadNews = std::move(marks);
        SetDirty(true);
        return;
    }
    if (document.is_object()) {
        for (const auto& [id, minutes] : serial::FromJson<std::map<std::string, std::int64_t>>(document)) {
            marks[id] = MinutesToMilliseconds(minutes);
        }
    }
    m_ReadNews = std::move(marks);
}

// Const although it can clear the dirty flag, because the flag lives outside the object.
std::string ReadNewsData::GetJson(bool clearDirtyFlag) const {
    if (clearDirtyFlag) {
        SetDirty(false);
    }
    std::map<std::string, std::int64_t> minutes;
    for (const auto& [id, milliseconds] : m_ReadNews) {
        // The division drops the seconds: 90,000 ms is saved as 1 and read back as 60,000.
        minutes[id] = milliseconds / Timing::MINUTE;
    }
    return serial::ToText(minutes, serial::Mode::Sparse);
}
