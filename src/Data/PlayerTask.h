#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Condition.h"
#include "Data/LandmarkConfig.h"
#include "Data/RegionConfig.h"
#include "Data/Resource.h"
#include "Data/TaskData.h"
#include "Data/TaskListItem.h"
#include "Gameplay/LevelState.h"
#include "Platform/Json/Serial.h"

// How far a player task has come toward its goal.
class RequirementStatus {
public:
    // Progress toward the goal: gems, distance or collected amount.
    int32_t currentAmount = 0;
    // Levels won in the task.
    int32_t levelsPlayed = 0;

    void ResetAmount() { currentAmount = 0; }
    void AddProgress(int32_t amount) { currentAmount += amount; }
    void SetProgress(int32_t amount) { currentAmount = amount; }

    static auto SerialMembers() {
        using C = RequirementStatus;
        return serial::Members(serial::Field("a", &C::currentAmount),
                               serial::Field("currentAmount", &C::currentAmount, serial::ReadOnly),
                               serial::Field("l", &C::levelsPlayed),
                               serial::Field("levelsPlayed", &C::levelsPlayed, serial::ReadOnly));
    }
};

// The time slot of a task whose definition limits the levels per slot.
class TimerStatus {
public:
    // Levels that may still be played before the next slot; -1 until the timer is first filled.
    int32_t levelsLeft = -1;
    // Server time at which the next slot starts; 0 while the timer has not started.
    int64_t unlockedTimestamp = 0;

    // A levelsLeft of 0 is written although saved sections leave zeros out: read back as the constructor's -1 it
    // would hand the player a level that was already used up.
    static auto SerialMembers() {
        using C = TimerStatus;
        return serial::Members(serial::Field("l", &C::levelsLeft, serial::Always),
                               serial::Field("levelsLeft", &C::levelsLeft, serial::ReadOnly),
                               serial::Field("u", &C::unlockedTimestamp),
                               serial::Field("unlockedTimestamp", &C::unlockedTimestamp, serial::ReadOnly));
    }
};

// The saved state of one task the player has unlocked: its progress, its time slot, the level being played
// in it and when it was unlocked. Linked at load to its definition from the region configuration. Kinds of
// task are saved with their class name under "Class"; a plain task carries none.
class PlayerTask : public TaskListItem {
public:
    using SerialKindRoot = PlayerTask;

    RequirementStatus status;
    // Only for tasks whose definition has a refresh duration.
    std::shared_ptr<TimerStatus> timerStatus;
    std::shared_ptr<LevelState> levelState;
    // Server time when the task was unlocked; 0 until set.
    int64_t unlockMs = 0;

    // Never saved. A copy of the status taken before a level's progress is shown, and the goal at that moment
    // (collection tasks only).
    std::optional<RequirementStatus> PreviousStatus;
    std::shared_ptr<Condition> PreviousGoal;
    // The linked definition.
    std::shared_ptr<TaskData> Task;
    // The definition's landmarks resolved in the region, in the definition's order; nullptr for an id the region
    // does not hold.
    std::vector<std::shared_ptr<LandmarkConfig>> Landmarks;
    bool IsPrimedToShowVizurLevelBannerRemove = false;
    bool IsPrimedToShowLockedBannerRemove = false;

    ~PlayerTask() override = default;

    // A task with an empty definition and no id, for a level played outside the journey.
    static std::shared_ptr<PlayerTask> CreateDummy();

    virtual bool IsTravelTask() const { return false; }
    virtual bool IsTreasureTask() const { return false; }
    // Takes the id when the task has none and links the region's definition of that id while none is linked.
    virtual void PrelinkTask(const RegionConfig& region, const std::string& taskId);
    virtual std::string BarIcon() const;
    // Clears the level state of a won level; the kinds add their own rewards.
    virtual ResourceList OnLevelWon();

    // Creates a level state for the level when the task has none; true only then.
    bool CreateLevelState(const std::string& levelId);

    // Activate conditions. Blocking ones count as met under their special circumstances too.
    bool HasMetBlockingActivateConditions() const;
    bool HasMetActivateConditions() const;

    // Time slots: a definition with a refresh duration allows its level amount per slot of that many minutes.
    void UpdateTimerValues();
    // A fresh slot from now with the full level amount (the player paid to skip the wait).
    void ResetTimeLock();
    // The first slot start strictly after `now` (0 without a refresh duration).
    int64_t GetNextTimeSlotStartTime(int64_t now);
    int64_t TimeUntilNextUnlockMiliseconds();
    bool ExceededEndOfSlotFromUnlockedTimestamp() const;
    bool IsInActiveTimeslot();
    bool HasTimerActive() const;
    bool HasActivateConditionTimer() const;
    int64_t GetMillisecondsUntilActivate() const;
    int64_t GetMillisecondsUntilRefresh();
    int64_t GetTimeToDisplay();
    // The price of skipping a wait of that length: the start price plus the price of each whole hour.
    static ResourcePtr GetSkipCost(int64_t periodMs);

    // The landmark entry of that id, else the first entry, else nullptr.
    std::shared_ptr<LandmarkConfig> GetLandmark(std::string_view currentLandmark) const;
    bool IsStarted() const;
    // The definition's start story while the task is untouched; empty text afterwards.
    std::string StartStoryId() const;
    void ClearPrevStatus();

    static auto SerialMembers() {
        using C = PlayerTask;
        return serial::Members(
            serial::Field("id", &C::id), serial::Field("s", &C::status),
            serial::Field("status", &C::status, serial::ReadOnly), serial::Field("t", &C::timerStatus),
            serial::Field("timerStatus", &C::timerStatus, serial::ReadOnly), serial::Field("l", &C::levelState),
            serial::Field("levelState", &C::levelState, serial::ReadOnly), serial::Field("u", &C::unlockMs),
            serial::Field("unlockMs", &C::unlockMs, serial::ReadOnly));
    }

protected:
    // Rounds half to even after holding the value inside the 32-bit range, for prices taken in single precision.
    static int64_t RoundHalfEvenClamped(float value);

private:
    bool HasRefreshDuration() const;
    int32_t SlotMinutes() const;
    int64_t SlotLength() const;
};

inline const bool kPlayerTaskRegistered = serial::RegisterKind<PlayerTask>("PlayerTask");
