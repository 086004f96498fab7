/*
 * Converts a news item's dates to numbers while it is read, and keeps its whole object so that a
 * body can be looked up by language.
 */
#include "Data/Config/LTNewsItem.h"

#include <utility>

#include "Data/Player/UserData.h"
#include "Meta/EventConfig.h"
#include "Platform/Json/RecordCodec.h"

namespace {

// A blank date stands for none, as the default date does.
std::int64_t EpochOf(const std::string& date) { return date.empty() ? 0 : EventConfig::ParseDateTime(date); }

}  // namespace

void LTNewsItem::PostDeserialization(const serial::Doc& raw) {
    json = serial::Json(raw);
    if (json.is_object() && !json.contains(DefaultBodyLanguage)) {
        // Copied before the member is added, so the nested body holds only the original keys.
        serial::Json body = json;
        json[std::string(DefaultBodyLanguage)] = std::move(body);
    }
}

const serial::Json& LTNewsItem::GetLocalizedBody() const {
    if (json.is_object()) {
        // The player's language is looked up on each call, so a language change takes effect at
        // once.
        const auto found = json.find(UserData::Language());
        if (found != json.end()) {
            return *found;
        }
    }
    return json;
}

void LTNewsItem::SetTimestamp(std::string date) { timestamp = EpochOf(date); }

void LTNewsItem::SetTimestamps(std::vector<std::string> dates) {
    // A second call replaces the earlier dates; blank ones stay as 0, keeping positions.
    timestamps.clear();
    for (const std::string& date : dates) {
        timestamps.push_back(EpochOf(date));
    }
}

SERIAL_DEFINE(LTNewsItem)
