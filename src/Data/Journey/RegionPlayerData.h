#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Data/Journey/ClaimTaskResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Journey/TreasurePlayerTask.h"
#include "Platform/Engine/Generator.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Json/Record.h"

class CollectionsPlayerData;
class FinishLevelResult;

// RegionPlayerData is defined in six files:
//   RegionPlayerData.cpp           the current landmark, the completed list and broken state, unlocked-task lookups
//   RegionPlayerDataClaim.cpp      claiming a task, a travel or a sticker; the login check's claims and completions
//   RegionPlayerDataLifecycle.cpp  loading and linking, the active task, giving up a travel, unlocking tasks
//   RegionPlayerDataQueries.cpp    the read-only questions of the task list, the maps and the journals
//   RegionPlayerDataRepair.cpp     the repairs of broken saved progress that every sign-in runs
//   RegionPlayerDataRoutes.cpp     routes over the connections, reachability and the treasure chests

// The player's progress in one region: where the train stands, which task is active, the travel under way,
// the claimed tasks, the unlocked player tasks and the broken state of the landmarks that the claimed tasks
// drive. One element of the saved section "regionsData".
class RegionPlayerData {
public:
    using Route = RegionConfig::Route;
    using TaskPtr = std::shared_ptr<TaskData>;
    using PlayerTaskPtr = std::shared_ptr<PlayerTask>;
    using TaskList = std::vector<PlayerTaskPtr>;

    static constexpr std::string_view FirstTaskName = "lm1_1";
    static constexpr std::string_view FirstLandmark = "lm1";
    static constexpr std::string_view FirstTravelLandmark = "lm2";
    static constexpr int32_t MaxLandmarksBetweenTreasure = 4;

    std::string id;
    std::string currentActiveTask;
    // Never "train".
    std::string currentLandmark;
    // The travel under way, or a finished travel not yet replaced.
    std::shared_ptr<TravelPlayerTask> travelTask;
    // Ids of the claimed tasks, in the order of claiming, without repeats.
    std::vector<std::string> completedTasks;
    // The unlocked player tasks not yet purged, in the order of unlocking.
    TaskList unlockedTasks;
    // Player tasks whose definition left the configuration, kept unchanged.
    TaskList removedTasks;
    // Landmarks of recently opened treasure chests, oldest first.
    std::vector<std::string> lastTreasureLandmarks;

    // Never saved.
    PlayerTaskPtr ActiveTask;
    std::shared_ptr<RegionConfig> Region;
    std::shared_ptr<::CollectionsPlayerData> CollectionsPlayerData;
    std::shared_ptr<LandmarkConfig> CurrentLandmarkData;
    // The definitions of the completed ids, in completed order, without repeats.
    std::vector<TaskPtr> CompletedTasksData;

    RegionPlayerData() = default;
    explicit RegionPlayerData(std::string regionId) : id(std::move(regionId)) {}

    // Loading and linking: the unlocked tasks are linked to the region's definitions (those whose definition
    // is gone move to the removed list), the saved active task is taken up again and the broken state rebuilt.
    void Load(std::shared_ptr<RegionConfig> regionData, std::shared_ptr<::CollectionsPlayerData> collectionsPlayerData);
    // Links the task to `taskData`, or to the region's definition of its id; false when there is none.
    bool LinkPlayerTask(const PlayerTaskPtr& pTask, TaskPtr taskData, bool created);
    // The travel task when its id matches, else the unlocked task with that id, or nullptr.
    PlayerTaskPtr GetPlayerTask(std::string_view taskId) const;
    // False only for a configured task whose landmark list is empty.
    bool CheckTaskIntegrity(const PlayerTask& pTask) const;

    // Landmarks.
    void SetCurrentLandmark(std::string_view landmarkName);
    // The current landmark, else the travel's start, else "lm1".
    std::string GetLandmarkForMap() const;
    std::shared_ptr<LandmarkConfig> GetLandmark(std::string_view landmarkName) const;
    bool IsNewLandmark(std::string_view landmarkId) const;
    bool LandmarkHasHadTasks(std::string_view landmarkId) const;
    // A travel task exists and is not completed.
    bool HasTravelTask() const;
    // The current landmark, or while a travel is under way its destination.
    std::string TaskListShortcutLandmarkID() const;
    // The current landmark's data, else the active task's first landmark, else "lm1", else the first landmark.
    std::shared_ptr<LandmarkConfig> GetActiveLandmarkData() const;

    // The active task.
    void SetActiveTask(const PlayerTaskPtr& pTask, bool changeLandmark);
    void SetTaskActive(const PlayerTaskPtr& pTask);
    // Makes sure an active task id and object are set; true when a new id had to be chosen.
    bool CorrectActiveTask();
    // The player picks a task; false, with nothing changed or sent, when it cannot be played now or is
    // already the active task and not finished.
    bool ActivateTaskAndPurgeCompleted(const PlayerTaskPtr& pTask);
    // Gives the travel up: the train goes back to its start and another task becomes active.
    void CancelTravelTask();

    // Unlocking.
    bool CheckForUnlockedTasks(bool addFlags);
    PlayerTaskPtr AddUnlockedPlayerTask(const TaskPtr& taskData);
    // A new player task of the definition's kind, linked, not added to any list; nullptr for a travel
    // definition, which only the travel's own constructor can make.
    PlayerTaskPtr CreatePlayerTaskFor(const TaskPtr& taskData);

    // The completed list.
    bool HasCompletedTask(std::string_view taskId) const;
    bool AddCompletedTask(std::string_view taskId);
    bool HasCompletedMainTasks() const;
    void BuildCompletedTaskDataState(bool onLoad);
    bool PurgeUnlockedTasksInCompletedTasksList();

    // The claim of a completed task: its rewards, the follow-up tasks, the collection's next sticker or the
    // travel's arrival. Nullptr, with nothing changed, for a task that is not completed, and for a second
    // claim of a task already in the completed list (it would pay again).
    std::shared_ptr<ClaimTaskResult> ClaimTask(const PlayerTaskPtr& pTask, bool addFlags,
                                               const FinishLevelResult* finishLevelResult, std::string_view method);

    // Login repairs.
    // Completes what should have been completed, places the chests, unlocks, collects owed item rewards (for
    // the caller to grant) and claims completed tasks (their granted rewards go to `allOtherRewards`); true
    // when anything changed.
    bool CheckDataIntegrityOnLogin(ResourceList& allRewardsToGrant, ResourceList& allOtherRewards);
    // Completes the tasks the player went past and collects the item rewards they owe.
    bool CheckForUnfinishedOldTasks(ResourceList& allRewardsToGrant);
    // Moves the train, and the ends of the travel, off landmarks that lie behind a broken landmark.
    bool FixPeopleBeingStuckBug();
    // A travel definition saved with another type or a collection id is made a plain travel again.
    bool FixVeryStrangeTravelBug();
    bool CheckTaskTimers() const { return false; }

    // Routes.
    Route SearchForShortestPath(std::string_view start, std::string_view end, bool tryUnbroken,
                                int32_t& shortestDistance) const;
    Route SearchForShortestPath(std::string_view start, std::string_view end, bool tryUnbroken) const;
    // The start, then both ends of each connection in route order, each landmark once.
    static std::vector<std::string> FlattenPath(std::string_view start, const Route& path);
    // The first broken landmark of the region on the route from `start` to `end`, or nullptr.
    std::shared_ptr<LandmarkConfig> GetBlockingLandmark(std::string_view start, std::string_view end) const;
    // The landmark closest to `targetLM` that the train reaches from "lm1" without passing a broken landmark:
    // the target itself when nothing is broken on the way, else the last usable landmark before the first
    // broken one ("lm1" when there is none). An empty `forbiddenLandmark` forbids nothing.
    std::string CheckReachability(std::string_view targetLM, std::string_view forbiddenLandmark) const;

    // Treasure chests.
    // Moves every chest that has no landmark, stands too far from the train or behind a broken landmark;
    // true when a chest was placed or moved. Nothing while the treasure feature is locked.
    bool SpawnTreasureChestTasks();
    // A landmark for a chest to move to: one the train reaches without passing a broken landmark, not the
    // train's nor the travel's, holding no other chest and not among the recently opened; near ones first.
    // The empty text when none qualifies.
    std::string GetNextLandmarkForTreasure(engine::SeededRandom& rng) const;
    // The opened chest's landmark becomes the newest of the recent ones; as many are kept as there are chests.
    void RetireTreasureChestAtLandmark(std::string_view landmark);

    // Quest queries.
    // False for an empty quest id; else every definition of the quest among `tasks` (the region's when
    // nullptr) is completed or has an unlocked task that is completed.
    bool IsQuestCompleted(std::string_view questId, const std::vector<TaskPtr>* tasks = nullptr) const;
    std::vector<std::string> GetAllActiveQuestIds() const;
    TaskPtr GetFirstQuestTask(std::string_view questId) const;
    // Unlocked tasks of the quest not completed and not instant, in list order.
    TaskList GetAllUnlockedTasksForQuest(std::string_view questId) const;
    int32_t GetNumQuestTasks(std::string_view questId) const;
    int32_t GetNumCompletedQuestTasks(std::string_view questId) const;
    // Unlocked tasks of the quest not completed, in list order.
    TaskList GetPlayerTasksForQuest(std::string_view questId) const;

    // Landmark and tile queries.
    std::set<std::string> GetAllUnlockedLandmarks() const;
    TaskList GetUnlockedTasksForLandmark(std::string_view landmarkId) const;
    std::vector<std::string> GetAllActiveTileStates() const;
    // The first unlocked, unfinished task here whose definition keeps the train from leaving and whose
    // activate conditions are met; nothing while the train may go.
    std::optional<std::string> GetTaskIdPreventingPlayerTravel() const;
    // Unlocked, unfinished tasks with their activate conditions met that repair the landmark.
    int32_t GetNumberOfTaskFixingLandmark(std::string_view landmarkId) const;
    // Read lazily while the caller walks it; the progress must not change meanwhile. Repeats stay.
    engine::Generator<std::string> EnumAllVisitedLandmarkNames() const;
    void GetDependingParents(std::set<std::string>& parents, const TaskPtr& start) const;

    // The level scene's background for the active task: the default of the train's landmark without one, for
    // a finished task or a chest; for a travel one of the connection under the train, else one of the region's;
    // else one of the task's own at its progress. A reference naming no tile gives way to the
    // default of the task's landmark. Random choices use the engine's shared generator.
    std::shared_ptr<TaskAnimationReference> GetLevelBackgroundAnimationReference() const;
    // The level background of a task at a landmark: the task's own references, in step with its progress when
    // they are sequential, else one at random; the landmark's default without references of its own.
    static std::shared_ptr<TaskAnimationReference> GetAnimationReferenceForTask(const TaskData& task,
                                                                              const LandmarkConfig* taskLandmark,
                                                                              float progress);

    static auto SerialMembers() {
        using T = RegionPlayerData;
        return serial::Members(
            serial::Field("id", &T::id), serial::Field("currentActiveTask", &T::currentActiveTask),
            serial::Field("currentLandmark", &T::currentLandmark), serial::Field("travelTask", &T::travelTask),
            serial::Field("completedTasks", &T::completedTasks), serial::Field("unlockedTasks", &T::unlockedTasks),
            serial::Field("removedTasks", &T::removedTasks),
            serial::Field("lastTreasureLandmarks", &T::lastTreasureLandmarks));
    }
    SERIAL_RECORD(RegionPlayerData);

private:
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    // While an operation that asks about the completed list by the thousand runs (the sign-in repair, the
    // search for unlocked tasks), the list's ids are also held in a hash set. Only for the length of such an
    // operation: the list is a saved member that anyone may change between operations.
    class CompletedTasksLookup {
    public:
        explicit CompletedTasksLookup(RegionPlayerData& progress);
        ~CompletedTasksLookup();
        CompletedTasksLookup(const CompletedTasksLookup&) = delete;
        CompletedTasksLookup& operator=(const CompletedTasksLookup&) = delete;

    private:
        RegionPlayerData& progress_;
    };
    std::unordered_set<std::string, IdHash, std::equal_to<>> completedIds_;
    int completedLookups_ = 0;
    std::size_t RemoveCompletedTravels();

    std::shared_ptr<TaskAnimationReference> ActiveTaskBackground(PlayerTask& task, const LandmarkConfig* landmark) const;
    void LoadUnlockedTask(const PlayerTaskPtr& task);
    PlayerTaskPtr FindRemovedTask(std::string_view taskId) const;
    bool ActiveTaskIdStands() const;
    std::string ChooseActiveTaskId() const;
    void SendTaskActivatedEvent(PlayerTask& newTask) const;
    void AddUnlockFlags(const TaskData& definition) const;

    TaskPtr GetTaskData(std::string_view taskId) const;
    const std::vector<TaskPtr>& RegionTasks() const;
    PlayerTaskPtr GetUnlockedTask(std::string_view taskId) const;
    TaskList UnlockedTasksWhere(const std::function<bool(const PlayerTask&)>& keep) const;
    std::size_t CountUnlockedTreasureTasks() const;
    std::vector<TaskPtr> UnlockedChestDefinitions() const;
    bool IsTreasureCandidate(const LandmarkConfig& landmark, int32_t vizurLevel,
                             const std::vector<TaskPtr>& chests) const;
    bool IsBrokenLandmark(std::string_view landmarkId) const;
    bool HasBrokenLandmark(const std::vector<std::string>& landmarkIds) const;
    std::vector<std::string> LandmarkIds(bool unbrokenOnly) const;
    void ApplyBrokenState(const TaskPtr& completed);

    void ClaimSticker(PlayerTask& pTask, bool addFlags, ClaimTaskResult& result);
    std::shared_ptr<ClaimTaskResult> ClaimTravel(TravelPlayerTask& travel, bool addFlags,
                                                 const FinishLevelResult* finishLevelResult);
    static void GrantRewards(const TaskData& definition, ClaimTaskResult& result);
    bool IsOwedClaim(const PlayerTask& task) const;
    bool ClaimCompletedTasksOnLogin(ResourceList& allOtherRewards);
    bool InstaComplete(const TaskPtr& task, bool isActiveUnlocked, bool isMarkedComplete,
                       ResourceList& allRewardsToGrant);
    using TaskChildren = std::unordered_map<const TaskData*, std::vector<TaskPtr>>;
    // For each definition, the definitions whose unlock conditions name it directly.
    TaskChildren ChildrenOfTasks() const;
    TaskPtr FindSkippedPastTask(const std::vector<TaskPtr>& candidates, const TaskChildren& children) const;
    bool RemoveFlagsOfCompletedTasks();
    void SendMainTasksCompletedEvent() const;
};
