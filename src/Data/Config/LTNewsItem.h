#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

// One news popup of the title data (the "news" lists of "newsConfig" and "deepLinkConfig"): when and to
// whom it shows, what it grants, and its body texts per language. Dates are date-time texts in the
// configuration (a text without a zone is UTC) and epoch milliseconds here; 0 means none.
class LTNewsItem : public IDItem {
public:
    // The language whose body a news item without per-language bodies carries at its top level.
    static constexpr std::string_view DefaultBodyLanguage = "en-US";

    std::int64_t timestamp = 0;
    ResourceList rewards;
    std::vector<std::int64_t> timestamps;
    std::int32_t every_years = 0;
    std::int32_t every_months = 0;
    std::int32_t every_days = 0;
    double duration_hours = 0;
    double duration_days = 0;
    std::int32_t duration_months = 0;
    std::int32_t players_until_app_version = 0;
    std::int32_t player_min_age_hours = 0;
    std::int32_t player_max_age_hours = 0;
    std::int32_t from_vizur_level = 0;
    std::string deeplink_id;
    bool only_on_install = false;
    std::vector<std::string> requires_items;
    std::string prefab = "default";
    bool logged_in = false;
    std::vector<std::string> oneOfsegments;
    // The item's whole object, with the object itself under "en-US" when it has no such member, so that
    // its top-level keys serve as the English body.
    serial::Json json = serial::Json::object();

    // The news comes back every so many years, months or days.
    bool Repeats() const { return every_years > 0 || every_months > 0 || every_days > 0; }

    // The body in the player's language, else the whole object (its keys are then the English body).
    const serial::Json& GetLocalizedBody() const;

    void PostDeserialization(const serial::Doc& raw);

    static auto SerialMembers() {
        using T = LTNewsItem;
        return serial::Members(
            serial::Field("id", &T::id), serial::Setter("timestamp", &T::SetTimestamp),
            serial::Field("rewards", &T::rewards), serial::Setter("timestamps", &T::SetTimestamps),
            serial::Field("every_years", &T::every_years), serial::Field("every_months", &T::every_months),
            serial::Field("every_days", &T::every_days), serial::Field("duration_hours", &T::duration_hours),
            serial::Field("duration_days", &T::duration_days), serial::Field("duration_months", &T::duration_months),
            serial::Field("players_until_app_version", &T::players_until_app_version),
            serial::Field("player_min_age_hours", &T::player_min_age_hours),
            serial::Field("player_max_age_hours", &T::player_max_age_hours),
            serial::Field("from_vizur_level", &T::from_vizur_level), serial::Field("deeplink_id", &T::deeplink_id),
            serial::Field("only_on_install", &T::only_on_install), serial::Field("requires_items", &T::requires_items),
            serial::Field("prefab", &T::prefab), serial::Field("logged_in", &T::logged_in),
            serial::Field("oneOfsegments", &T::oneOfsegments));
    }
    SERIAL_RECORD(LTNewsItem);

    void SetTimestamp(std::string date);
    void SetTimestamps(std::vector<std::string> dates);
};
