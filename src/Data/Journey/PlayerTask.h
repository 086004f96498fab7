#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/Condition.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TaskData.h"
#include "Data/Journey/TaskListItem.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Json/Record.h"

class FinishLevelResult;
class GameTypePlayerData;
class MissionTypeConfig;
class RegionPlayerData;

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
    SERIAL_RECORD(RequirementStatus);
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
    SERIAL_RECORD(TimerStatus);
};

// PlayerTask is defined in five files:
//   PlayerTask.cpp             linking, where and whether it can be played, goal, progress, rewards, events
//   PlayerTaskEarnings.cpp     the letter-power earnings of a won level
//   PlayerTaskFinish.cpp       the finish of a won level and of the task: progress, XP ration, distance ad
//   PlayerTaskLevelChoice.cpp  which level is played next: word sizes, least-played draw, level names
//   PlayerTaskTimers.cpp       time slots, the refresh and activation timers, the time lock, the skip cost

// The saved state of one task the player has unlocked: its progress, its time slot, the level being played
// in it and when it was unlocked. Linked at load to its definition from the region configuration. Kinds of
// task are saved with their class name under "Class"; a plain task carries none.
class PlayerTask : public TaskListItem, public std::enable_shared_from_this<PlayerTask> {
public:
    using SerialKindRoot = PlayerTask;

    // The journey's first task; a player who has not begun it is new.
    static constexpr std::string_view FirstTaskId = "lm1_1";
    // The music of a task that names none and stands nowhere with music of its own.
    static constexpr std::string_view DefaultBackgroundMusic = "mp_meadows_vacation";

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
    // Takes the definition (and its id when the task has none). `created` tells a task just made from one
    // loaded; the plain task does not care.
    virtual void LinkTaskData(std::shared_ptr<TaskData> taskData, bool created);
    virtual std::string BarIcon() const;
    // The task's own music, else the train's, else that of the landmark the train stands at, else that of the
    // travel's start or end, else the default; cross-faded in by the sound service when it is running.
    virtual void StartBackgroundMusic();
    // Clears the level state of a won level; the kinds add their own rewards.
    virtual ResourceList OnLevelWon();
    virtual bool IsFullyCompleted() const { return IsCompleted(); }
    // No definition, no goal, a goal met, or the task's region lists it as claimed.
    virtual bool IsCompleted() const;
    // A travel plays at its start; other tasks at the train or at the landmark the train stands at while no
    // travel is under way. Empty text when the task cannot be played where the train is.
    virtual std::string GetLandmarkWhereCanPlayNow() const;
    // What a won level earns, from the level's words that the player made: the basic progress (a collection
    // level's tracks, else each letter's progress gems), the extra progress (a collection level's extra tracks,
    // else in travels each letter's travel distance) and the XP ration of the letters' successful wallet rolls.
    struct Earnings {
        int32_t basic = 0;
        int32_t extra = 0;
        int32_t wallet = 0;
    };
    Earnings CalcEarnings() const;
    // A won level's progress, the level recorded as played, the time slot used.
    virtual void UpdateStatusValuesOnFinishLevel(int32_t basicProgressEarned, int32_t extraProgressEarned,
                                                 int32_t wordSizeFromLevel, const std::string& uniqueId);
    // The argument is not used.
    bool WidgetShouldBeActive(bool includeTravelState) override;

    // Decides which lock banners the task list animates away once the task opens.
    void PostLinkTask();
    // The region progress whose configuration defines the task, else the region the player is in.
    std::shared_ptr<::RegionPlayerData> RegionPlayerData() const;

    // Creates a level state for the level when the task has none; true only then.
    bool CreateLevelState(const std::string& levelId);

    // The level to play next: the next named task level, else the level being played, else a fresh level of
    // the player's word sizes, else the least played one. The draws repeat for the same task at the same total
    // distance. nullptr without a level catalogue or when no level can be played.
    std::shared_ptr<LevelData> FindCurrentLevelData();
    // The first of the task's named levels, from the one its won levels point at, that was never played.
    std::string FindTaskLevelName() const;
    // Only levels of 3 to 7 letters can be played; any other is recorded as played so it is not offered again.
    bool CheckLevel(const std::shared_ptr<LevelData>& level) const;

    // Progress counts only toward a goal that is an amount above 0.
    void AddProgress(int32_t progressEarned);
    // The goal's amount, 0 unless the goal is an amount; `previousState` asks for the goal kept before the
    // level while there is one.
    int32_t GetGoalFromCondition(bool previousState) const;
    // Keeps the status once, before a level's progress is shown, and a collection task's goal every time.
    void UpdatePrevStatus();
    // A level state exists, progress was made, or the task's collection has moved on.
    bool TaskHasBeenPlayed() const;
    // Copies of the definition's rewards (the configuration keeps its own); a collection task adds the award
    // of the sticker it earns.
    ResourceList GetRewards() const;

    // The end of a won level: the level's XP ration granted, as much of it as covers the level's progress
    // turned into XP, and the task finished when its goal is reached.
    std::shared_ptr<FinishLevelResult> FinishLevel(int32_t basicProgressEarned, int32_t extraProgressEarned,
                                                   int32_t xpWalletEarned);
    // Pays XP ration for XP (never more than the ration held) and puts the XP on the player's level table, the
    // part beyond the last level's threshold on the VIP table; finishes the task once its goal is met.
    void OnRewardEnd(FinishLevelResult& finishLevelResult, int32_t xpEarned, const std::string& location);
    void FinishTask(FinishLevelResult& finishLevelResult);
    // The distance ad's extra distance and the bonus XP the ration still covers. Refused (false, nothing
    // changed or paid) once the task was finished for this result: finishing it again would count and reward
    // it a second time.
    bool FinishDistanceAd(FinishLevelResult& finishLevelResult, int32_t extraDistanceEarned, int32_t extraVizurXPEarned);

    // Analytics; nothing is sent for instant tasks. The completion names how the task was finished
    // ("played_level", "instant_arrive", "on_login", "fix_missing", ...).
    void SendTaskUnlockedBIEvent();
    void SendTaskCompletedBIEvent(const FinishLevelResult* finishLevelResult, const std::string& method);

    // Playability.
    bool CanPlay() const;
    bool CanPlayNow();
    bool CanSkipLevelTimerForPrice() const;
    bool IsIconVisibleInMap() const;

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

    // Every other definition of the task's quest in its region is done (false without a quest or region).
    bool IsLastQuestTask() const;
    // The task list shows the task under its quest, else under the landmark where it can be played now.
    std::string GetTaskListSectionLandmarkID() const;
    // The sprite of what the task collects: its collection's icon, the track for a travel, else the gem.
    std::string GetCurrencySpriteName() const;

    // The landmark entry of that id, else the first entry, else nullptr.
    std::shared_ptr<LandmarkConfig> GetLandmark(std::string_view currentLandmark) const;
    bool IsStarted() const;
    // The player has not begun the journey: the first task is not completed and no level of it was played
    // and no word made. Start-up plays the intro story for such a player.
    bool IsNewUser() const;
    // The task list's order: completed tasks first, then the region's active task while its widget is
    // active, then active tasks at `currentLandmarkId`, then story tasks, then the other active tasks.
    // `regionPlayerData` may be nullptr (no task is then the active one); nullptr entries go last.
    static void SortTasks(std::vector<std::shared_ptr<PlayerTask>>& list, const ::RegionPlayerData* regionPlayerData,
                          std::string_view currentLandmarkId);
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
    SERIAL_RECORD(PlayerTask);

protected:
    // Hands the music to the sound service (the default music for an empty id); nothing while the service is
    // not running.
    static void PlayBackgroundMusic(std::string musicId);
    // Rounds half to even after holding the value inside the 32-bit range, for prices taken in single precision.
    static int64_t RoundHalfEvenClamped(float value);

private:
    // The word sizes to offer, in order of preference.
    std::vector<int32_t> WordSizesToPlay(GameTypePlayerData& playRecord, engine::SeededRandom& rng) const;
    // The fallback once every fresh level was refused: the least played levels of the sizes (un-marking one
    // play of each when all were played), else any level of the catalogue.
    std::shared_ptr<LevelData> FindLeastPlayedLevel(const MissionTypeConfig& catalogue, GameTypePlayerData& playRecord,
                                                    const std::vector<int32_t>& sizes, engine::SeededRandom& rng) const;
    // Draws without putting back until CheckLevel accepts one; nullptr once every level was tried.
    std::shared_ptr<LevelData> DrawPlayableLevel(std::vector<std::shared_ptr<LevelData>> levels,
                                                 engine::SeededRandom& rng) const;
    // The linked definition's goal: a collection task's is that of the sticker to earn next.
    std::shared_ptr<Condition> CurrentGoal() const;
    bool IsCollectionTask() const { return Task != nullptr && Task->IsCollectionType(); }
    bool HasRefreshDuration() const;
    int32_t SlotMinutes() const;
    int64_t SlotLength() const;
};
