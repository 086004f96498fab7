#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EventConfig;
class PlayerTask;
class RegionPlayerData;
class StateFlagManager;

// One block of the task list as the build decides it: its id (a quest id, the landmark where the train
// stands, "train", "travel" or "events") and the tasks it lists, in list order; the events' block lists the
// running events instead.
struct TaskListSectionData {
    enum class Kind : std::uint8_t { Quest, Travel, Landmark, Train, Events };

    Kind kind = Kind::Train;
    std::string SectionId;
    std::vector<std::shared_ptr<PlayerTask>> PlayerTasks;
    std::vector<std::shared_ptr<EventConfig>> Events = {};

    bool IsQuest() const { return kind == Kind::Quest; }
};

// Which tasks the task list shows, under which section and in which order, worked out from the region's
// progress and the player's markers alone, so that it can be checked without a screen. The build also
// updates the list's markers: a quest whose first task was just unlocked is held back (its tasks lose
// "newtask", the quest gets "newquest") so that it can be announced before it joins the list.
struct TaskListModel {
    static constexpr const char* TrainSection = "train";
    static constexpr const char* TravelSection = "travel";
    static constexpr const char* EventsSection = "events";

    // What a row still has to show when the list opens: its lock banner going away, its completion stamped
    // out, itself unfolding as new; or nothing.
    enum class Reveal : std::uint8_t { None, BannerRemove, Completed, New };

    std::vector<TaskListSectionData> sections;
    // The first task of the quest held back by this build, or nullptr.
    std::shared_ptr<PlayerTask> newQuestUnlockedTask;

    // Lets the region unlock what became unlockable first (with "newtask" markers), as every opening does.
    static TaskListModel Build(RegionPlayerData& region, StateFlagManager& flags);
    // The sections of the region's tasks as they stand, unlocking nothing.
    static TaskListModel Sections(RegionPlayerData& region, StateFlagManager& flags);

    // Whether the list shows the task as a row of its section: a completion already shown, a chest while
    // chests are locked and a travel behind a broken landmark are left out.
    static bool ShowsRow(PlayerTask& task, const StateFlagManager& flags);
    // Sorts a row that is shown into what it reveals, once: its "newtask" and, for a finished task,
    // "completedtask" markers go, and a lock banner shown while the task was new is primed to be seen going
    // away at the first opening after its lock (the player's XP level, or the task's blocking conditions)
    // has gone.
    static Reveal ClassifyForReveal(PlayerTask& task, StateFlagManager& flags, std::int32_t playerLevel);
    std::size_t RowCount() const;
    // No section shows a task's row: the list then shows its message of no tasks instead.
    bool ShowsNoTaskRow(const StateFlagManager& flags) const;
};
