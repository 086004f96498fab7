/*
 * Turns an analytics event and its data into one readable line. `AnalyticsTesterLine` asks
 * `SummaryOf` for the values; that picks a format by event name from the `Summaries` table and
 * lets `Fill` put the texts in. `shop_item_bought` is handled apart, since its format depends on
 * the price.
 */
#include "GameSetup/AnalyticsTesterLine.h"

#include <string>
#include <vector>

#include "GameSetup/ServicesHandler.h"

namespace {

using Names = std::vector<std::string_view>;

// One format shared by the listed events. The position of a key is its placeholder number, so
// `keys` and `format` have to be changed together.
struct Summary {
    Names events;
    std::string_view format;
    Names keys;
};

// For example "-30 coins for hat", from an amount, a currency and an item in that order.
constexpr std::string_view kPaid = "-{0} {1} for {2}";

const auto& Summaries() {
    static const std::vector<Summary> summaries = {
        {{"letter_upgrade"}, "{0} => {1} (for {2} coins)", {"letter", "value_new", "coins_spend"}},
        {{"af_tutorial_completion"}, "{0}", {"af_content"}},
        {{"spent_currency"}, kPaid, {"amount", "currency", "item"}},
        {{"video_ad_completed", "video_ad_closed"}, "{0} +${1} @ {2}", {"placement", "revenue", "network"}},
        {{"avatar_changed"}, "{0} => {1}", {"old_avatar", "new_avatar"}},
        {{"story_started", "story_skipped"}, "{0} Journal: {1}", {"animation", "journal"}},
        {{"story_completed"}, "{0} Journal: {1} Skipped: {2}", {"animation", "journal", "skipped"}},
        {{"shop_item_start_buy"}, kPaid, {"pay_amount", "pay_currency", "item_id"}},
        {{"item_granted"}, "+{0} {1}", {"amount", "item"}},
        {{"rewarded_offer"}, "{0}: {1} (+{2} {3})", {"placement", "result", "reward_amount", "reward_currency"}},
        {{"video_ad_unavailable", "video_ad_loaded", "video_ad_started", "video_ad_button_shown"}, "{0}", {"placement"}},
        {{"level_started", "level_played"}, "{0}", {"level_name"}},
        {{"task_activated", "task_unlocked"}, "{0}", {"task_id"}},
        {{"task_finished"}, "{0} ({1})", {"task_id", "method"}},
        {{"click_stats"}, "{0} (from {1})", {"next_area", "area"}},
        {{"af_initiated_checkout", "af_purchase"}, "{0}", {"af_content_id"}},
        {{"af_tutorial_started"}, "{0}", {"tutorial"}},
        {{"level_up"}, "{0} = {1}", {"type", "new_level"}},
        {{"challenge_finished"}, "{0}.{1} #{2}.{3}: [{4}] {5}", {"event", "track", "run", "config", "index", "type"}},
        {{"event_run_finished"}, "{0}.{1} #{2}.{3}", {"event", "track", "run", "config"}},
        {{"piggybank_collected"}, "{0} ({1})", {"num_coins", "payment"}},
        {{"breadcrumb"}, "{0}", {"breadcrumb_name"}},
    };
    return summaries;
}

std::string ValueText(const sdk::attribution::TextPairs& texts, std::string_view key) {
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string() : found->second;
}

// "{n}" replaced by the n-th key's value; nothing else in the format is a placeholder.
std::string Fill(std::string_view format, const Names& keys,
                 const sdk::attribution::TextPairs& texts) {
    std::string line(format);
    std::size_t index = 0;
    for (const std::string_view key : keys) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        const std::string value = ValueText(texts, key);
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder cannot make the loop endless.
        for (std::size_t at = line.find(placeholder); at != std::string::npos;
             at = line.find(placeholder, at + value.size())) {
            line.replace(at, placeholder.size(), value);
        }
    }
    return line;
}

// True just for a value stored as a 64-bit integer above zero. A missing key, zero or a number
// held in another type gives false, and `SummaryOf` then writes the "FREE" form.
bool IsPositiveInteger(const AFData& data, const char* key) {
    const auto found = data.find(key);
    return found != data.end() && std::holds_alternative<std::int64_t>(found->second) &&
           std::get<std::int64_t>(found->second) > 0;
}

std::string SummaryOf(std::string_view eventName, const AFData& data) {
    const sdk::attribution::TextPairs texts = ServicesHandler::ToTextPairs(data);
    if (eventName == "shop_item_bought") {
        return IsPositiveInteger(data, "pay_amount") ? Fill(kPaid, {"pay_amount", "pay_currency", "item_id"}, texts)
                                                     : Fill("FREE {0}", {"item_id"}, texts);
    }
    // The first entry that lists the event wins; an event listed nowhere gets an empty summary.
    for (const Summary& summary : Summaries()) {
        for (const std::string_view event : summary.events) {
            if (event == eventName) {
                return Fill(summary.format, summary.keys, texts);
            }
        }
    }
    return {};
}

}  // namespace

std::string AnalyticsTesterLine(std::string_view eventName, const AFData& data) {
    const std::string summary = SummaryOf(eventName, data);
    // An empty summary also arises when a format is just "{0}" and its value is missing:
    // `breadcrumb` without a name gives "breadcrumb", with no colon.
    return summary.empty() ? std::string(eventName) : std::string(eventName) + ": " + summary;
}
