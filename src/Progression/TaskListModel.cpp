/*
 * Turns a region's unlocked tasks and the player's markers into ordered sections, then decides per
 * task whether a row shows and what it reveals. Build refreshes the region and hands over to
 * Sections, where SectionBuild walks the tasks once, files them under section records and ranks
 * the quests, with the event and travel blocks put ahead of its result. The marker store is
 * shared, mutable state: the walk changes it for a held-back quest, and ClassifyForReveal uses up
 * the markers that ShowsRow and the ranking read, so classification has to come after both.
 */
#include "Progression/TaskListModel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/ServerClock.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsManager.h"

namespace {

// Quest sections are ranked by what they have to show: a completion or the active task first, then a new
// task, a task playable now, an active row, a task at the train's landmark, anything else.
constexpr std::size_t kGroups = 6;
// The values index `groups_`, so their order here is the order on screen. A value added here needs
// `kGroups` raised with it.
enum Group : std::size_t { Completion, NewTask, PlayableNow, ActiveRow, AtCurrentLandmark, Other };

bool HasMarker(const StateFlagManager& flags, std::string_view category, std::string_view id) {
    return !id.empty() && flags.HasFlag(category, id, false);
}

void RemoveMarker(StateFlagManager& flags, std::string_view category, std::string_view id) {
    if (!id.empty()) {
        flags.RemoveFlag(flags.GetFlagID(category, id, false), false);
    }
}

// Null landmarks in the task are skipped, and a task without landmarks stands nowhere.
bool StandsAt(const PlayerTask& task, std::string_view landmarkId) {
    return std::any_of(task.Landmarks.begin(), task.Landmarks.end(),
                       [&](const auto& landmark) { return landmark != nullptr && landmark->id == landmarkId; });
}

// The first match wins: a task that is playable now and also stands at the train's landmark ranks
// as PlayableNow. Completion and NewTask are not returned here, since they depend on markers that
// RankQuest checks beforehand.
Group QuestGroupOf(PlayerTask& task, const RegionPlayerData& region) {
    if (task.CanPlayNow()) {
        return PlayableNow;
    }
    if (task.WidgetShouldBeActive(true)) {
        return ActiveRow;
    }
    return !region.currentLandmark.empty() && StandsAt(task, region.currentLandmark) ? AtCurrentLandmark : Other;
}

// The walk over the region's tasks that places each in its section and ranks the quest sections.
class SectionBuild {
public:
    // The order of these calls is the fallback order of the sections: quests as the region lists
    // them, then the train's landmark, then "train". Without a current landmark that section does
    // not exist.
    SectionBuild(RegionPlayerData& region, StateFlagManager& flags) : region_(region), flags_(flags) {
        for (const std::string& questId : region.GetAllActiveQuestIds()) {
            AddRecord(TaskListSectionData::Kind::Quest, questId);
        }
        if (!region.currentLandmark.empty()) {
            AddRecord(TaskListSectionData::Kind::Landmark, region.currentLandmark);
        }
        AddRecord(TaskListSectionData::Kind::Train, TaskListModel::TrainSection);
    }

    // Must run before InRankOrder, which reads the groups this fills.
    void Walk(TaskListModel& model) {
        // A copy: the walk reads the list while the markers change, never the list itself.
        const RegionPlayerData::TaskList tasks = region_.unlockedTasks;
        for (const auto& task : tasks) {
            if (task != nullptr && IsEligible(*task)) {
                Place(task, model);
            }
        }
    }

    // Lists the ranked quests group by group, then whatever is in `order_`, keeping the first
    // mention of each record. With quests 0 and 1, landmark 2 and train 3, where quest 1 has a new
    // task and quest 0 ranks as Other, the order is 1, 0, 0, 1, 2, 3 and the result 1, 0, 2, 3. A
    // quest that no task ranked follows the ranked ones.
    std::vector<TaskListSectionData> InRankOrder() {
        std::vector<std::size_t> order;
        for (const auto& group : groups_) {
            order.insert(order.end(), group.begin(), group.end());
        }
        order.insert(order.end(), order_.begin(), order_.end());
        std::vector<TaskListSectionData> sections;
        std::vector<bool> taken(records_.size(), false);
        for (const std::size_t index : order) {
            if (!taken[index]) {
                taken[index] = true;
                // The records are moved out, so this can be called only once per build.
                sections.push_back(std::move(records_[index]));
            }
        }
        return sections;
    }

private:
    void AddRecord(TaskListSectionData::Kind kind, std::string id) {
        // The first record with an id wins, so a repeated id keeps its first kind and place.
        if (FindInOrder(id) != order_.end()) {
            return;
        }
        records_.push_back({.kind = kind, .SectionId = std::move(id), .PlayerTasks = {}});
        order_.push_back(records_.size() - 1);
    }

    std::vector<std::size_t>::iterator FindInOrder(std::string_view id) {
        return std::find_if(order_.begin(), order_.end(), [&](std::size_t index) { return records_[index].SectionId == id; });
    }

    // A task passes only if its section is still in `order_`. Place relies on this when it
    // dereferences its search result, and it also means that erasing a section from `order_` turns
    // away its later tasks in the same walk.
    bool IsEligible(const PlayerTask& task) const {
        if (task.Task == nullptr || task.Task->IsInstant() || !region_.CheckTaskIntegrity(task)) {
            return false;
        }
        const std::string sectionId = task.GetTaskListSectionLandmarkID();
        const bool listed = !task.Task->questTaskId.empty() || sectionId == TaskListModel::TrainSection ||
                            (!region_.currentLandmark.empty() && sectionId == region_.currentLandmark);
        return listed && std::find_if(order_.begin(), order_.end(), [&](std::size_t index) {
                             return records_[index].SectionId == sectionId;
                         }) != order_.end();
    }

    // A quest enters a group once however many of its tasks qualify, at the place of the first
    // one. It may sit in several groups; InRankOrder then uses the highest.
    void PutInGroup(Group group, std::size_t record) {
        auto& members = groups_[group];
        if (std::find(members.begin(), members.end(), record) == members.end()) {
            members.push_back(record);
        }
    }

    void Place(const std::shared_ptr<PlayerTask>& task, TaskListModel& model) {
        const auto inOrder = FindInOrder(task->GetTaskListSectionLandmarkID());
        const std::size_t record = *inOrder;
        // A finished last task whose completion marker is gone has already been revealed, so its
        // quest leaves the order. While the marker remains, the section stays to show the
        // completion.
        if (task->IsCompleted() && task->IsLastQuestTask() &&
            !HasMarker(flags_, StateFlagManager::CompletedTask, task->id)) {
            order_.erase(inOrder);
            return;
        }
        // Ranking comes before listing, so the task that gets its quest held back is not added to
        // the rows.
        if (records_[record].IsQuest() && !RankQuest(task, record, inOrder, model)) {
            return;
        }
        auto& listed = records_[record].PlayerTasks;
        if (std::find(listed.begin(), listed.end(), task) == listed.end()) {
            listed.push_back(task);
        }
        // The active task lifts its quest into the top group even when RankQuest put it lower, as
        // with an active task that is merely playable.
        if (!task->Task->questTaskId.empty() && region_.currentActiveTask == task->id) {
            PutInGroup(Completion, record);
        }
    }

    // False when the task's quest was just unlocked: the quest is held back from this build.
    bool RankQuest(const std::shared_ptr<PlayerTask>& task, std::size_t record,
                   std::vector<std::size_t>::iterator inOrder, TaskListModel& model) {
        // The completion marker is tested first, so a task that is both new and completed ranks
        // its quest as a completion.
        if (HasMarker(flags_, StateFlagManager::CompletedTask, task->id)) {
            PutInGroup(Completion, record);
        } else if (!HasMarker(flags_, StateFlagManager::NewTask, task->id)) {
            PutInGroup(QuestGroupOf(*task, region_), record);
        } else if (task->Task->IsFirstTaskInQuest()) {
            HoldBackNewQuest(task, records_[record].SectionId, model);
            // `inOrder` is still valid here because nothing since the search has changed `order_`;
            // the group vectors are separate.
            order_.erase(inOrder);
            return false;
        } else {
            PutInGroup(NewTask, record);
        }
        return true;
    }

    void HoldBackNewQuest(const std::shared_ptr<PlayerTask>& first, const std::string& questId, TaskListModel& model) {
        for (const auto& questTask : region_.GetAllUnlockedTasksForQuest(questId)) {
            if (questTask != nullptr) {
                RemoveMarker(flags_, StateFlagManager::NewTask, questTask->id);
            }
        }
        // Covers the first task even if the region's list for the quest does not contain it. With
        // the "newtask" markers gone, the next build ranks the quest by QuestGroupOf instead of
        // holding it back again.
        RemoveMarker(flags_, StateFlagManager::NewTask, first->id);
        model.newQuestUnlockedTask = first;
        if (!HasMarker(flags_, StateFlagManager::NewQuest, questId)) {
            flags_.AddFlag(StateFlagManager::NewQuest, questId);
        }
    }

    RegionPlayerData& region_;
    StateFlagManager& flags_;
    // Records are added but not removed, which keeps the indexes in `order_` and `groups_` valid.
    // Dropping a section means erasing its index from `order_`.
    std::vector<TaskListSectionData> records_;
    // The records still in the section order, by index into `records_`.
    std::vector<std::size_t> order_;
    std::array<std::vector<std::size_t>, kGroups> groups_;
};

bool TravelSectionShown(const RegionPlayerData& region) {
    return region.HasTravelTask() && UnlockedFeatures::IsUnlocked("default_explore");
}

// A perpetual event lives in the events screen alone.
std::vector<std::shared_ptr<EventConfig>> EventsToShow() {
    if (!EventsManager::IsFeatureUnlocked()) {
        return {};
    }
    std::vector<std::shared_ptr<EventConfig>> events = EventsConfig::GetPlayableEvents(ServerClock::Now());
    std::erase_if(events, [](const auto& event) { return event->IsPerpetual(); });
    return events;
}

}  // namespace

// Both region updates come before Sections, because the walk reads the tasks and markers they
// leave behind.
TaskListModel TaskListModel::Build(RegionPlayerData& region, StateFlagManager& flags) {
    region.CheckForUnlockedTasks(true);
    region.BuildCompletedTaskDataState(true);
    return Sections(region, flags);
}

// Although it unlocks nothing, this can still change markers through a held-back quest, so it is
// not a pure query.
TaskListModel TaskListModel::Sections(RegionPlayerData& region, StateFlagManager& flags) {
    TaskListModel model;
    if (auto events = EventsToShow(); !events.empty()) {
        model.sections.push_back({.kind = TaskListSectionData::Kind::Events,
                                  .SectionId = EventsSection,
                                  .PlayerTasks = {},
                                  .Events = std::move(events)});
    }
    if (TravelSectionShown(region)) {
        model.sections.push_back(
            {.kind = TaskListSectionData::Kind::Travel, .SectionId = TravelSection, .PlayerTasks = {region.travelTask}});
    }
    SectionBuild build(region, flags);
    build.Walk(model);
    for (TaskListSectionData& section : build.InRankOrder()) {
        // Ranking places whole sections; the rows inside one are ordered here, after the walk has
        // gathered them.
        PlayerTask::SortTasks(section.PlayerTasks, &region, region.currentLandmark);
        model.sections.push_back(std::move(section));
    }
    return model;
}

// For a finished task the answer depends on its completion marker, which ClassifyForReveal
// removes. Asked afterwards, this returns false for that same task.
bool TaskListModel::ShowsRow(PlayerTask& task, const StateFlagManager& flags) {
    if (task.IsTreasureTask() && !UnlockedFeatures::IsUnlocked("default_treasures")) {
        return false;
    }
    if (task.IsFullyCompleted() && !HasMarker(flags, StateFlagManager::CompletedTask, task.id)) {
        return false;
    }
    auto* travel = dynamic_cast<TravelPlayerTask*>(&task);
    return travel == nullptr || travel->GetBlockingLandmark() == nullptr;
}

// Call it once per shown row and keep the result, since a second call finds the markers and flags
// used up. A task that is new while locked by level gives New, then None while the lock lasts,
// then BannerRemove on the first call after it lifts, then None.
TaskListModel::Reveal TaskListModel::ClassifyForReveal(PlayerTask& task, StateFlagManager& flags,
                                                       std::int32_t playerLevel) {
    const bool isNew = HasMarker(flags, StateFlagManager::NewTask, task.id);
    RemoveMarker(flags, StateFlagManager::NewTask, task.id);
    const bool lockedByLevel = task.Task != nullptr && task.Task->IsLockedByVizurLevel(playerLevel);
    // Completion outranks the other reveals and clears both primed flags, so a finished task has
    // no banner removal left to show.
    if (task.IsFullyCompleted()) {
        task.IsPrimedToShowVizurLevelBannerRemove = false;
        task.IsPrimedToShowLockedBannerRemove = false;
        RemoveMarker(flags, StateFlagManager::CompletedTask, task.id);
        return Reveal::Completed;
    }
    if (isNew) {
        task.IsPrimedToShowLockedBannerRemove = !task.HasMetBlockingActivateConditions();
        task.IsPrimedToShowVizurLevelBannerRemove = lockedByLevel;
        return Reveal::New;
    }
    if (!lockedByLevel && task.IsPrimedToShowVizurLevelBannerRemove) {
        task.IsPrimedToShowVizurLevelBannerRemove = false;
        // When both locks have gone by the same opening, one BannerRemove stands for both. If the
        // blocking conditions still hold the task, their flag stays primed and gives a second
        // removal later.
        if (task.HasMetBlockingActivateConditions()) {
            task.IsPrimedToShowLockedBannerRemove = false;
        }
        return Reveal::BannerRemove;
    }
    if (task.HasMetBlockingActivateConditions() && task.IsPrimedToShowLockedBannerRemove) {
        task.IsPrimedToShowLockedBannerRemove = false;
        return Reveal::BannerRemove;
    }
    return Reveal::None;
}

// Event entries and the travel section do not count as task rows, so a list holding only those
// still returns true, as does an empty one.
bool TaskListModel::ShowsNoTaskRow(const StateFlagManager& flags) const {
    return std::none_of(sections.begin(), sections.end(), [&](const TaskListSectionData& section) {
        return section.kind != TaskListSectionData::Kind::Travel &&
               std::any_of(section.PlayerTasks.begin(), section.PlayerTasks.end(), [&](const auto& task) {
                   return task != nullptr && (task->Task == nullptr || !task->Task->IsInstant()) &&
                          ShowsRow(*task, flags);
               });
    });
}

// Counts the listed tasks without asking ShowsRow, so it can exceed the number of rows on screen.
// Events add nothing.
std::size_t TaskListModel::RowCount() const {
    std::size_t rows = 0;
    for (const auto& section : sections) {
        rows += section.PlayerTasks.size();
    }
    return rows;
}
