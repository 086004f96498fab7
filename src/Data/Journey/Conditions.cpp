/*
 * Decides each configured condition from the server clock, the player's saved state or the task
 * being tested. The timed kinds also work out a wait in milliseconds, which is 0 both when nothing
 * is left to wait for and when no wait can be worked out, so IsConditionMet is the answer to rely
 * on. Two kinds remember a value they looked up, the account's creation time and the event, and
 * ask again while it is still missing. The finished and not-finished task kinds share one test.
 */
#include "Data/Journey/Conditions.h"

#include <algorithm>
#include <limits>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsManager.h"
#include "Platform/Json/RecordCodec.h"

namespace {

// A moment already past gives 0 rather than a negative wait: until 5000 at now 3000 leaves 2000,
// at now 6000 leaves 0.
int64_t Remaining(int64_t until, int64_t now) { return std::max<int64_t>(0, SaturatingSubtract(until, now)); }

}  // namespace

// A creation time of 0 means the sign-in has not told us yet; the account's age is then unknown and the
// condition waits its whole time rather than counting from 1970.
int64_t TimeSincePlayerCreatedCondition::Elapsed() {
    if (m_PlayerCreatedMs == 0) {
        m_PlayerCreatedMs = ServerClock::InstallDate();
    }
    // The creation time is tested again because InstallDate may still have returned 0.
    if (m_PlayerCreatedMs == 0 || !ServerClock::IsKnown()) {
        return 0;
    }
    return ServerClock::Now() - m_PlayerCreatedMs;
}

int64_t TimeSincePlayerCreatedCondition::TimeLeft(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    // Elapsed must run before m_PlayerCreatedMs is read, because it is what fills it in. With ms
    // 10000 and 4000 elapsed, 6000 is left.
    const int64_t elapsed = Elapsed();
    return m_PlayerCreatedMs == 0 ? std::max<int64_t>(0, ms) : Remaining(ms, elapsed);
}

bool TimeSincePlayerCreatedCondition::IsConditionMet(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    const int64_t elapsed = Elapsed();
    // Without the first test, an ms of 0 would be met while the account's age is still unknown.
    return m_PlayerCreatedMs != 0 && elapsed >= ms;
}

int64_t DateCondition::TimeLeft(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    return ServerClock::IsKnown() ? Remaining(date, ServerClock::Now()) : 0;
}

// Zero left counts as met, so the condition holds from the exact millisecond of the date.
bool DateCondition::IsConditionMet(const UserData& user, const PlayerTask* pTask) { return TimeLeft(user, pTask) <= 0; }

int64_t DateRangesCondition::TimeLeft(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    const int64_t now = ServerClock::Now();
    // The maximum stands for no range found. Ended ranges are skipped and the nearest start wins:
    // with ranges 100 to 200 and 500 to 600, now 300 gives 200, now 550 gives 0 as the range is
    // open, and now 700 gives 0 as all have ended.
    int64_t left = std::numeric_limits<int64_t>::max();
    for (const DateRange& range : dates) {
        if (range.end <= 0 || range.end > now) {
            left = std::min(left, Remaining(range.start, now));
        }
    }
    return left == std::numeric_limits<int64_t>::max() ? 0 : left;
}

bool DateRangesCondition::IsConditionMet(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    const int64_t now = ServerClock::Now();
    return std::any_of(dates.begin(), dates.end(), [now](const DateRange& range) {
        // The start belongs to the range and the end does not. The default list holds one range of
        // 0 to 0, which is open from time 0 on.
        return now >= range.start && (range.end <= 0 || now < range.end);
    });
}

std::shared_ptr<EventConfig> EventCondition::Event() {
    // Only a found event is kept, so a missing one is looked up again on the next call.
    if (m_Event == nullptr) {
        m_Event = EventsConfig::Get(eventId);
    }
    return m_Event;
}

int64_t EventCondition::TimeLeft(const UserData& /*user*/, const PlayerTask* /*pTask*/) {
    const auto event = ServerClock::IsKnown() ? Event() : nullptr;
    if (event == nullptr) {
        return 0;
    }
    const int64_t now = ServerClock::Now();
    // The wait runs to the early opening, not the start itself: start 10000 with offset 2000 at
    // now 5000 leaves 3000.
    return Remaining(SaturatingSubtract(event->CurrentStartDate(now), offsetMs), now);
}

bool EventCondition::IsConditionMet(const UserData& /*user*/, const PlayerTask* pTask) {
    // This comes before the sticky tests, so even a sticky condition is unmet while events are
    // locked or the time is unknown.
    if (!EventsManager::IsFeatureUnlocked() || !ServerClock::IsKnown()) {
        return false;
    }
    const auto event = Event();
    if (event == nullptr) {
        return false;
    }
    const int64_t now = ServerClock::Now();
    const int64_t days = event->Days();
    for (const int64_t start : event->StartDates) {
        const int64_t opens = SaturatingSubtract(start, offsetMs);
        // The offset moves only the opening, not the end: start 1000, offset 200 and days 500 give
        // a window from 800 up to but not including 1500.
        if ((opens <= now && now < SaturatingAdd(start, days)) || IsStickyFor(pTask, opens, days)) {
            return true;
        }
    }
    // A played task keeps a sticky condition met whatever the event's dates are.
    return sticky && pTask != nullptr && pTask->TaskHasBeenPlayed();
}

// Every run keeps the tasks unlocked before its sticky time ends, a run still to come included.
bool EventCondition::IsStickyFor(const PlayerTask* pTask, int64_t opens, int64_t days) const {
    // An unlockMs of 0 or less never qualifies; without that test it would pass the upper bound of
    // ordinary runs.
    return sticky && pTask != nullptr && pTask->unlockMs > 0 && pTask->unlockMs < SaturatingAdd(opens, days);
}

bool VizurLevelCondition::IsConditionMet(const UserData& user, const PlayerTask* /*pTask*/) {
    return user.Progress->vizurLevel >= level;
}

bool FeatureUnlockedCondition::IsConditionMet(const UserData& user, const PlayerTask* /*pTask*/) {
    // The seen setting picks the source: the saved list of seen introductions, or the item held in
    // the inventory.
    return seen ? user.Features->IsSeen(feature) : user.Inventory->IsItemGranted(feature);
}

bool TaskCurrentAmountCondition::IsConditionMet(const UserData& /*user*/, const PlayerTask* pTask) {
    // Without a player task there is no progress to compare, so the condition is unmet.
    return pTask != nullptr && pTask->status.currentAmount >= amount;
}

bool TaskFinishedCondition::IsTaskFinished(const UserData& user) const {
    // A task that no region owns counts as not finished, which makes TaskNotFinishedCondition met
    // for it.
    const auto owner = user.Regions->GetForTask(taskId);
    return owner != nullptr && owner->HasCompletedTask(taskId);
}

bool TaskFinishedCondition::IsConditionMet(const UserData& user, const PlayerTask* /*pTask*/) {
    return IsTaskFinished(user);
}

// An unlocked instant task at one of the tested task's landmarks does not hold that task up.
bool TaskFinishedCondition::IsConditionMetSpecialCircumstances(const UserData& user, const PlayerTask* pTask) {
    const auto owner = user.Regions->GetForTask(taskId);
    if (owner == nullptr) {
        return false;
    }
    const auto instant = owner->GetPlayerTask(taskId);
    if (instant == nullptr || instant->Task == nullptr || !instant->Task->IsInstant() ||
        instant->Task->landmarks.empty() || pTask == nullptr || pTask->Task == nullptr) {
        return false;
    }
    const auto& landmarks = pTask->Task->landmarks;
    // Only the instant task's first landmark is looked up: if it has A and B and the tested task
    // has B and C, the answer is false.
    return std::find(landmarks.begin(), landmarks.end(), instant->Task->landmarks.front()) != landmarks.end();
}

bool TaskNotFinishedCondition::IsConditionMet(const UserData& user, const PlayerTask* /*pTask*/) {
    // TaskID and the special circumstance are inherited unchanged from the finished kind.
    return !IsTaskFinished(user);
}

bool StickerCollectedCondition::IsConditionMet(const UserData& user, const PlayerTask* /*pTask*/) {
    const auto collection = user.Collections->GetActiveCollection(collectionId);
    // Returning here also means StickerID is asked only for a sticker that HasSticker has
    // confirmed.
    if (!collection || !collection->HasSticker(pageIdx, stickerIdx)) {
        return true;
    }
    const std::string stickerId = collection->StickerID(pageIdx, stickerIdx);
    return !user.StateFlags->GetFlagThatContains(StateFlagManager::CompletedSticker, stickerId, true);
}

// Each record declared in Conditions.h has its line here; a new kind needs one too.
SERIAL_DEFINE(TimeSincePlayerCreatedCondition)
SERIAL_DEFINE(DateCondition)
SERIAL_DEFINE(DateRangesCondition::DateRange)
SERIAL_DEFINE(DateRangesCondition)
SERIAL_DEFINE(EventCondition)
SERIAL_DEFINE(VizurLevelCondition)
SERIAL_DEFINE(FeatureUnlockedCondition)
SERIAL_DEFINE(TaskCurrentAmountCondition)
SERIAL_DEFINE(TaskFinishedCondition)
SERIAL_DEFINE(TaskNotFinishedCondition)
SERIAL_DEFINE(StickerCollectedCondition)
