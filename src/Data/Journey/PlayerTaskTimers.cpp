/*
 * Runs the time slots that limit how many levels a task offers, and prices skipping a wait. The
 * shared state is timerStatus, whose unlockedTimestamp marks the end of the current slot in
 * milliseconds. UpdateTimerValues refills levels and moves that mark forward, whereas the time
 * queries only compute from it, creating the status if it is missing. Waiting for activation
 * conditions is measured separately, from the conditions' own timers.
 */
#include <algorithm>
#include <cmath>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"

namespace {

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 3600000;

}  // namespace

int64_t PlayerTask::RoundHalfEvenClamped(float value) {
    // Held inside the 32-bit range before the conversion, so that a hostile price cannot overflow it.
    constexpr float kLimit = 2147483648.0f;
    // In the default rounding mode, nearbyint takes halves to the even neighbour: 2.5 becomes 2
    // and 3.5 becomes 4.
    return static_cast<int64_t>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

int32_t PlayerTask::SlotMinutes() const {
    return Task != nullptr && Task->Rare().refreshDuration != nullptr ? Task->Rare().refreshDuration->durationInMinutes : 0;
}

bool PlayerTask::HasRefreshDuration() const { return Task != nullptr && Task->Rare().refreshDuration != nullptr; }

// kMinute is 64-bit, so the product is too; 40 days is already 3,456,000,000 ms, beyond 32 bits.
int64_t PlayerTask::SlotLength() const { return SlotMinutes() * kMinute; }

void PlayerTask::ResetTimeLock() {
    timerStatus = std::make_shared<TimerStatus>();
    timerStatus->levelsLeft = Task != nullptr ? Task->levelAmount : -1;
    timerStatus->unlockedTimestamp = ServerClock::Now() + SlotLength();
}

void PlayerTask::UpdateTimerValues() {
    if (!HasRefreshDuration()) {
        return;
    }
    if (timerStatus == nullptr || timerStatus->unlockedTimestamp == 0) {
        ResetTimeLock();
        // Puts the end of the slot at the present instead of one slot ahead, so the next update
        // already finds it reached.
        timerStatus->unlockedTimestamp -= SlotLength();
        return;
    }
    if (!HasMetActivateConditions() || SlotMinutes() < 1 || !ExceededEndOfSlotFromUnlockedTimestamp()) {
        return;
    }
    const int64_t now = ServerClock::Now();
    if (Task->levelAmount > 0) {
        // The slot that ended at the timestamp counts as well, hence the 1. With 60-minute slots
        // and 150 minutes past the mark, 3 slots have passed; 1 level left and 2 per slot give 7,
        // or 5 under a maximum of 5. The mark must move only after this, since the count is taken
        // from the old one.
        const int64_t slotsPassed = (now - timerStatus->unlockedTimestamp) / SlotLength() + 1;
        int64_t refilled = int64_t{timerStatus->levelsLeft} + int64_t{Task->levelAmount} * slotsPassed;
        // A maximum below 1 is not configured: only the level amount per slot limits the task then.
        if (Task->maxLevelAmount >= 1) {
            refilled = std::min<int64_t>(refilled, Task->maxLevelAmount);
        }
        timerStatus->levelsLeft = ClampToInt32(refilled);
    }
    timerStatus->unlockedTimestamp = GetNextTimeSlotStartTime(now);
}

int64_t PlayerTask::GetNextTimeSlotStartTime(int64_t now) {
    if (!HasRefreshDuration()) {
        return 0;
    }
    if (timerStatus == nullptr) {
        ResetTimeLock();
    }
    const int64_t start = timerStatus->unlockedTimestamp;
    const int64_t slot = SlotLength();
    if (now < start || slot <= 0) {
        return start;
    }
    // The result is later than now even exactly on a boundary: when now equals start, it is one
    // full slot ahead.
    return start + ((now - start) / slot + 1) * slot;
}

int64_t PlayerTask::TimeUntilNextUnlockMiliseconds() {
    const int64_t now = ServerClock::Now();
    return GetNextTimeSlotStartTime(now) - now;
}

bool PlayerTask::ExceededEndOfSlotFromUnlockedTimestamp() const {
    return timerStatus == nullptr || ServerClock::Now() >= timerStatus->unlockedTimestamp;
}

bool PlayerTask::IsInActiveTimeslot() {
    if (!HasRefreshDuration() || SlotMinutes() <= 0) {
        return true;
    }
    // The time query has to stay first, because it creates timerStatus when missing and the second
    // half dereferences it.
    return TimeUntilNextUnlockMiliseconds() > 0 && (Task->levelAmount <= 0 || timerStatus->levelsLeft > 0);
}

int64_t PlayerTask::GetMillisecondsUntilRefresh() { return SlotMinutes() >= 1 ? TimeUntilNextUnlockMiliseconds() : 0; }

int64_t PlayerTask::GetMillisecondsUntilActivate() const {
    int64_t longest = 0;
    if (Task == nullptr) {
        return longest;
    }
    const UserData& user = UserData::Instance();
    for (const auto& condition : Task->activateConditions) {
        if (condition != nullptr && condition->HasActiveTimer(user, this)) {
            // Timers run side by side, so the longest counts, not the sum: 10 and 40 seconds give
            // 40.
            longest = std::max(longest, condition->TimeLeft(user, this));
        }
    }
    return longest;
}

int64_t PlayerTask::GetTimeToDisplay() {
    return HasMetActivateConditions() ? GetMillisecondsUntilRefresh() : GetMillisecondsUntilActivate();
}

bool PlayerTask::HasActivateConditionTimer() const {
    if (Task == nullptr) {
        return false;
    }
    const UserData& user = UserData::Instance();
    const auto& conditions = Task->activateConditions;
    return std::any_of(conditions.begin(), conditions.end(), [this, &user](const auto& condition) {
        return condition != nullptr && condition->HasActiveTimer(user, this);
    });
}

bool PlayerTask::HasTimerActive() const {
    return HasMetActivateConditions() ? SlotMinutes() >= 1 : HasActivateConditionTimer();
}

ResourcePtr PlayerTask::GetSkipCost(int64_t periodMs) {
    const ConfigValues& values = CurrentConfigValues();
    const ResourcePtr& perHour = values.taskTimerUnlockPricePerHour;
    // A wait that is already over costs the start price only.
    const int64_t hours = std::max<int64_t>(periodMs, 0) / kHour;
    const float hourly = static_cast<float>(hours) * static_cast<float>(perHour->Amount);
    const int64_t amount = int64_t{values.taskTimeLockStartPriceAmount} + RoundHalfEvenClamped(hourly);
    return Resource::Make(perHour->Type(), ClampToInt32(amount), perHour->ID());
}
