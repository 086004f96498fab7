#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerTask;
class RegionPlayerData;
class StateFlagManager;

// One block of the task list as the build decides it: its id (a quest id, the landmark where the train
// stands, "train" or "travel") and the tasks it lists, in list order.
struct TaskListSectionData {
    enum class Kind : std::uint8_t { Quest, Travel, Landmark, Train };

    Kind kind = Kind::Train;
    std::string SectionId;
    std::vector<std::shared_ptr<PlayerTask>> PlayerTasks;

    bool IsQuest() const { return kind == Kind::Quest; }
};

// Which tasks the task list shows, under which section and in which order, worked out from the region's
// progress and the player's markers alone, so that it can be checked without a screen. The build also
// updates the list's markers: a quest whose first task was just unlocked is held back (its tasks lose
// "newtask", the quest gets "newquest") so that it can be announced before it joins the list.
struct TaskListModel {
    static constexpr const char* TrainSection = "train";
    static constexpr const char* TravelSection = "travel";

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
    std::size_t RowCount() const;
};
