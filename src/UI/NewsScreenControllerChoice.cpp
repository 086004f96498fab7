/*
 * Narrows the configured news down to the due ones and starts the popups with them.
 * CheckNewsWithCallback hands the lists to FilterNews, which asks MustShowNews about each item:
 * first the audience rules, then the time rules. The time rules come down to CheckTimestamp, which
 * judges the window of one start; a repeating news is first moved to the start that is to be
 * judged. The checks have side effects: they can set a read mark and change the start on the
 * shared items, so a later check begins from the moved start. Dates are epoch milliseconds
 * throughout.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "Data/Config/LTNewsItem.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "UI/NewsScreenController.h"
#include "UI/UIController.h"
#include "Utilities/Timing.h"

// The choice of the due news: who sees an item (app version, age, XP level, catalogue, segments, deep link)
// and when (its start dates, repeats and durations, against the player's read marks).

namespace {

// Dates far outside the calendar's years (a broken configuration or install date) are held at its ends, so
// that the calendar arithmetic below stays defined.
constexpr std::int64_t kLatestDate = 253402300799000;  // 9999-12-31 23:59:59 UTC
constexpr std::int64_t kEarliestDate = -kLatestDate;

std::int64_t Clamped(std::int64_t date) { return std::clamp(date, kEarliestDate, kLatestDate); }

// Whole months later on the calendar, the day of the month kept where the month has it (31 January and one
// month is 28 or 29 February).
std::int64_t AddMonths(std::int64_t date, std::int64_t months) {
    using namespace std::chrono;
    // The date is split into its day and the time within that day; only the day goes through the
    // calendar, and the time of day is added back at the end.
    const sys_time<milliseconds> time{milliseconds(Clamped(date))};
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    constexpr std::int64_t kMonthsLimit = 12 * 20000;
    // Months are counted from year 0, so that a carry into another year is plain arithmetic.
    // January 2023 plus one month is 2023 * 12 + 0 + 1 = 24277, which divides back into year 2023
    // and month 24277 - 24276 + 1 = 2. The limit of 240000 months keeps the resulting year within
    // what std::chrono::year can hold.
    const std::int64_t index = std::int64_t{static_cast<int>(ymd.year())} * 12 +
                               static_cast<unsigned>(ymd.month()) - 1 + std::clamp(months, -kMonthsLimit, kMonthsLimit);
    // Integer division rounds towards zero, but years before 0 need rounding down. Index -1 gives
    // -((1 + 11) / 12) = -1, and the month below becomes -1 + 12 + 1 = 12, December of year -1.
    const std::int64_t whole = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const year targetYear{static_cast<int>(whole)};
    const month targetMonth{static_cast<unsigned>(index - whole * 12 + 1)};
    const year_month_day_last last{targetYear, month_day_last{targetMonth}};
    const year_month_day moved{targetYear, targetMonth, std::min(ymd.day(), last.day())};
    return Clamped((sys_days(moved) + (time - day)).time_since_epoch().count());
}

// The sum is made in double because spans may be fractions and a huge one would overflow an
// integer; the result is capped before it is cast back. Half an hour from 0 gives 1800000 ms.
std::int64_t AddSpan(std::int64_t date, double span, std::int64_t unit) {
    const double end = static_cast<double>(date) + span * static_cast<double>(unit);
    return end >= static_cast<double>(kLatestDate) ? kLatestDate : static_cast<std::int64_t>(end);
}

// The news's next start after `timestamp`: a year, a month or some days on, the first period set.
std::int64_t NextStart(const LTNewsItem& news, std::int64_t timestamp) {
    if (news.every_years > 0) {
        return AddMonths(timestamp, std::int64_t{news.every_years} * 12);
    }
    if (news.every_months > 0) {
        return AddMonths(timestamp, news.every_months);
    }
    // With no period set this returns `timestamp` itself, which AdvanceToCurrentOccurrence takes
    // as the sign to stop.
    return std::min(kLatestDate, timestamp + std::int64_t{news.every_days} * Timing::DAY);
}

// The shortest of the news's durations in ms (months counted long), or none: a start at least this long
// before the server time has certainly ended.
std::int64_t LongestPossibleWindow(const LTNewsItem& news) {
    // The maximum stands for no duration at all; SkipEndedDailyStarts tests for exactly this
    // value.
    std::int64_t window = std::numeric_limits<std::int64_t>::max();
    if (news.duration_hours > 0) {
        window = std::min(window, AddSpan(0, news.duration_hours, Timing::HOUR));
    }
    if (news.duration_days > 0) {
        window = std::min(window, AddSpan(0, news.duration_days, Timing::DAY));
    }
    if (news.duration_months > 0) {
        // 31 days a month is never shorter than the calendar's months: two months count as 62
        // days. An estimate that was too short could skip a start that is still running.
        window = std::min(window, std::int64_t{news.duration_months} * 31 * Timing::DAY);
    }
    return window;
}

// A daily or weekly news dated long ago skips the starts that have certainly ended in one step, so that an
// old date costs no more than a new one.
std::int64_t SkipEndedDailyStarts(const LTNewsItem& news, std::int64_t timestamp, std::int64_t serverDate) {
    if (news.every_years > 0 || news.every_months > 0 || news.every_days <= 0) {
        return timestamp;
    }
    const std::int64_t window = LongestPossibleWindow(news);
    // Without a duration no start is certain to have ended, and a start still inside the window
    // must not be skipped.
    if (window == std::numeric_limits<std::int64_t>::max() || serverDate - window <= timestamp) {
        return timestamp;
    }
    const std::int64_t period = std::int64_t{news.every_days} * Timing::DAY;
    // One start fewer than the count is skipped, and the exact loop in AdvanceToCurrentOccurrence
    // does the rest. For a weekly news of two days that began on day 0, on day 99: (99 - 2 - 0) /
    // 7 = 13, so the start moves to 12 * 7 = day 84; the loop then passes 84 and 91 and stops at
    // 98, which runs until day 100.
    const std::int64_t ended = (serverDate - window - timestamp) / period;
    return ended > 1 ? timestamp + (ended - 1) * period : timestamp;
}

// Moves a repeating news's start to its current or next occurrence (kept on the item for the rest of the run).
void AdvanceToCurrentOccurrence(LTNewsItem& news, std::int64_t serverDate) {
    std::string ignored;
    news.timestamp = SkipEndedDailyStarts(news, Clamped(news.timestamp), serverDate);
    // The read timestamp is given as 0 so that the player's mark does not push the start on: an
    // occurrence already read stays the current one, and PassesTime rules it out afterwards with
    // the real mark.
    while (serverDate > news.timestamp &&
           !NewsScreenController::CheckTimestamp(news, news.timestamp, serverDate, 0, ignored)) {
        const std::int64_t next = NextStart(news, news.timestamp);
        // A start that does not move forward, because no period is set or the latest date is
        // reached, would keep the loop running for ever.
        if (next <= news.timestamp) {
            break;
        }
        news.timestamp = next;
    }
}

bool ServerSwitch(std::optional<bool> ServerSettings::*member) {
    // Without a backend a switch counts as off.
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    return backend != nullptr && ServerSettings::Get(backend->CurrentServerSettings().*member);
}

std::int32_t PlayerXPLevel() {
    const UserData* user = UserData::GetInstance();
    // Without a user or progress the level is 0, so a news that asks for a higher level is held
    // back.
    return user != nullptr && user->Progress != nullptr ? user->Progress->vizurLevel : 0;
}

ReadNewsData* ReadMarks() {
    UserData* user = UserData::GetInstance();
    return user != nullptr ? user->ReadTitleNews.get() : nullptr;
}

bool InAnySegment(const std::vector<std::string>& segments) {
    const std::vector<std::string>& mine = PlayFabSegments::UserSegments();
    return std::any_of(segments.begin(), segments.end(), [&mine](const std::string& segment) {
        return std::find(mine.begin(), mine.end(), segment) != mine.end();
    });
}

bool DeepLinkWaits(const std::string& deepLinkId) {
    ServicesHandler* hub = ServicesHandler::Instance();
    return hub != nullptr && hub->DeepLinks().ShouldBeProcessed(deepLinkId);
}

bool Fail(std::string& reason, std::string why) {
    reason = std::move(why);
    return false;
}

// The rules run in order and the first failure ends the check with its reason. The version rule
// comes first, so its read mark is set whatever the later rules would say.
bool PassesAudience(LTNewsItem& news, std::int64_t serverDate, bool newUser, std::string& reason) {
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    const std::int32_t previousMajor = backend != nullptr ? backend->PrevMajorAppVersion() : 0;
    if (news.players_until_app_version > 0 && news.players_until_app_version < previousMajor) {
        if (ReadNewsData* marks = ReadMarks()) {
            marks->TimestampRead(news.id, serverDate, true);
        }
        return Fail(reason, "for players until app version " + std::to_string(news.players_until_app_version));
    }
    const std::int64_t installDate = backend != nullptr ? backend->InstallDate() : 0;
    // Whole hours, rounded down: at 24 h 59 min the age is 24, so a maximum of 24 still lets the
    // player through and a minimum of 25 does not. A limit of 0 or less is not applied.
    const std::int64_t ageHours = (serverDate - installDate) / Timing::HOUR;
    if ((news.player_min_age_hours > 0 && ageHours < news.player_min_age_hours) ||
        (news.player_max_age_hours > 0 && ageHours > news.player_max_age_hours)) {
        return Fail(reason, "player age " + std::to_string(ageHours) + " h");
    }
    if (PlayerXPLevel() < news.from_vizur_level) {
        return Fail(reason, "XP level below " + std::to_string(news.from_vizur_level));
    }
    // Each listed item must be in the catalogue, and without a backend none can be found; for the
    // segments below, one match is enough and an empty list sets no limit.
    for (const std::string& item : news.requires_items) {
        if (backend == nullptr || backend->CatalogItems().GetCatalogItem(item) == nullptr) {
            return Fail(reason, "catalogue item " + item + " missing");
        }
    }
    if (!news.oneOfsegments.empty() && !InAnySegment(news.oneOfsegments)) {
        return Fail(reason, "not in its segments");
    }
    // A news tied to a deep link needs that link to be waiting, and with `only_on_install` also a
    // new player.
    if (!news.deeplink_id.empty() && (!DeepLinkWaits(news.deeplink_id) || (!newUser && news.only_on_install))) {
        return Fail(reason, "deep link " + news.deeplink_id + " not pending");
    }
    return true;
}

bool PassesTime(LTNewsItem& news, std::int64_t serverDate, std::string& reason) {
    std::int64_t read = 0;
    const ReadNewsData* marks = ReadMarks();
    const bool hasMark = marks != nullptr && marks->GetMaxReadTimestamp(news.id, read);
    if (!news.timestamps.empty()) {
        return std::all_of(news.timestamps.begin(), news.timestamps.end(), [&](std::int64_t start) {
            return NewsScreenController::CheckTimestamp(news, start, serverDate, read, reason);
        });
    }
    const bool noStart = news.timestamp == 0;
    if (news.Repeats()) {
        if (noStart) {
            const PlayFabManager* backend = PlayFabManager::GetInstance();
            // A repeating news without a configured start counts its periods from the player's
            // install date.
            news.timestamp = backend != nullptr ? backend->InstallDate() : 0;
        }
        AdvanceToCurrentOccurrence(news, serverDate);
        // The advance can stop at a start in the future when the last window has ended and the
        // next has not begun. In the weekly example, day 101 lies between the end on day 100 and
        // the start on day 105.
        if (serverDate < news.timestamp) {
            return Fail(reason, "next occurrence still to come");
        }
    } else if (hasMark) {
        // A news that does not repeat shows once: a mark rules it out whenever it was set.
        return Fail(reason, "already read");
    }
    return noStart || NewsScreenController::CheckTimestamp(news, news.timestamp, serverDate, read, reason);
}

}  // namespace

bool NewsScreenController::CheckTimestamp(const LTNewsItem& newsContent, std::int64_t timestamp,
                                          std::int64_t serverDate, std::int64_t readTimestamp, std::string& reason) {
    if (serverDate < timestamp) {
        return Fail(reason, "not started");
    }
    // For a repeating news this allows one showing per occurrence: read on day 99, the start of
    // day 98 is ruled out, while the start of day 105 is later than the mark and passes.
    if (readTimestamp >= timestamp) {
        return Fail(reason, "read since its start");
    }
    // The end is exclusive, and each duration that is set must still hold, so the shortest
    // decides. 24 hours from 10:00 end at 10:00 sharp the next day.
    if (newsContent.duration_hours > 0 &&
        serverDate >= AddSpan(timestamp, newsContent.duration_hours, Timing::HOUR)) {
        return Fail(reason, "past its hours");
    }
    if (newsContent.duration_days > 0 && serverDate >= AddSpan(timestamp, newsContent.duration_days, Timing::DAY)) {
        return Fail(reason, "past its days");
    }
    // Months follow the calendar here, unlike the 31-day estimate used for skipping.
    if (newsContent.duration_months > 0 && serverDate >= AddMonths(timestamp, newsContent.duration_months)) {
        return Fail(reason, "past its months");
    }
    return true;
}

bool NewsScreenController::MustShowNews(LTNewsItem& newsContent, std::int64_t serverDate, bool newUser,
                                        std::string& reason) {
    // This switch bypasses the audience and time rules alike, and leaves `reason`, marks and start
    // untouched.
    if (ServerSwitch(&ServerSettings::showAllNews)) {
        return true;
    }
    // The order matters: PassesTime may move the item's start, and it is not reached for an item
    // its audience rules exclude.
    return PassesAudience(newsContent, serverDate, newUser, reason) && PassesTime(newsContent, serverDate, reason);
}

NewsScreenController::NewsList NewsScreenController::FilterNews(const NewsList& items, std::int64_t serverTime,
                                                                bool isNewUser) {
    NewsList due;
    std::string reason;
    for (const auto& item : items) {
        // Empty entries are dropped here, so the list handed to ShowNews holds only real items.
        if (item != nullptr && MustShowNews(*item, serverTime, isNewUser, reason)) {
            due.push_back(item);
        }
    }
    return due;
}

bool NewsScreenController::CheckNewsWithCallback(NewsScreenLocation location, std::function<void(bool)> callback) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (ServerSwitch(&ServerSettings::skipNews) || titleData == nullptr) {
        if (callback) {
            callback(false);
        }
        return false;
    }
    if (ReadNewsData* marks = ReadMarks()) {
        // Both lists are gathered before the marks are cleaned up; with only one of them, the news
        // of the other would count as no longer configured.
        std::vector<const LTNewsItem*> configured;
        for (const auto* list : {&titleData->TitleNewsItems(), &titleData->DeepLinkNewsItems()}) {
            for (const auto& item : *list) {
                configured.push_back(item.get());
            }
        }
        marks->RemoveItemsNotIn(configured);
    }
    const std::int64_t serverDate = PlayFabManager::ServerTime();
    const bool newPlayer = location == NewsScreenLocation::LoadingScreen_NewPlayer;
    // Deep link news come first, and a new player gets only those, without the title news.
    NewsList due = FilterNews(titleData->DeepLinkNewsItems(), serverDate, newPlayer);
    if (!newPlayer) {
        NewsList titleNews = FilterNews(titleData->TitleNewsItems(), serverDate, false);
        due.insert(due.end(), titleNews.begin(), titleNews.end());
    }
    if (due.empty()) {
        if (callback) {
            callback(false);
        }
        return false;
    }
    // Must come before ShowNews: when no popup can be made and there is nothing to present, the
    // chain can end inside that call, and its end sets the tutorial inactive again.
    UIController::SetOnboardingActive(true, NewsOnboardingName);
    // The callback gets true once the chain has ended, which may already be so when this method
    // returns.
    ShowNews(location, std::move(due), [callback = std::move(callback)] {
        if (callback) {
            callback(true);
        }
    });
    return true;
}
