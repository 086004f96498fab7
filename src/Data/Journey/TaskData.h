#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/Journey/Condition.h"
#include "Data/Journey/TaskAnimationReference.h"
#include "LetterPowers/VariationType.h"
#include "Platform/Json/Record.h"

class CollectionConfig;
class CollectionPlayerData;
class CollectionsPlayerData;
class MissionTypeConfig;
class UserData;

// The length of a task's time slot.
struct TimeOffset {
    int32_t durationInMinutes = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("durationInMinutes", &TimeOffset::durationInMinutes));
    }
    SERIAL_RECORD(TimeOffset);
};

// TaskData is defined in two files:
//   TaskData.cpp          localisation terms, unlock and level locks, mission type, collection and goal
//   TaskDataSpoilers.cpp  spoilers: the first task of a quest, spoiler texts, the spoiler-free title

// The read-only definition of one step of the journey, from a region's "tasks" list.
class TaskData {
public:
    static constexpr std::string_view TravelType = "travel";
    static constexpr std::string_view InstantType = "instant";
    static constexpr std::string_view StickerType = "sticker";
    static constexpr std::string_view StoryType = "story";
    static constexpr std::string_view PickupType = "pickup";
    static constexpr std::string_view DropOffType = "dropoff";
    static constexpr std::string_view TreasureType = "treasure";
    static constexpr std::string_view FriendsType = "friends";

    // What few tasks set: held apart, and only by the tasks that set any of it, so that the thousands of tasks
    // of a journey do not each carry it.
    struct RareMembers {
        std::optional<std::string> backgroundMusic;
        std::string startStoryId;
        std::string endStoryId;
        bool skipGameBackgroundInJournal = false;
        bool sequentialBackground = false;
        bool blockProgressComplete = false;
        bool reloadBackgroundAnimationOnComplete_hack = false;
        bool cantTravel = false;
        TaskAnimationReferences backgroundAnimationReference;
        std::shared_ptr<TimeOffset> refreshDuration;
        std::optional<std::string> levelsMask;
        std::optional<std::string> altQuestId;
        std::string bannerImage;
        std::vector<std::string> tileStates;
        std::optional<std::vector<std::string>> breaksLandmarks;
        std::optional<std::vector<std::string>> fixesLandmarks;
    };

private:
    // A rarely set member read and written in its place in the record's text. Reading its default value leaves
    // a task without rare members as it is.
    template <class V>
    static auto RareField(std::string_view key, V RareMembers::*member) {
        return serial::Property(
            key, [member](const TaskData& task) -> const V& { return task.Rare().*member; },
            [member](TaskData& task, V value) {
                if (task.m_Rare != nullptr || !(value == V{})) {
                    task.EditRare().*member = std::move(value);
                }
            });
    }

public:
    std::string id;
    std::string type;
    std::vector<std::string> landmarks;
    std::string collectionId;
    ResourceList rewards;
    int32_t levelAmount = -1;
    int32_t maxLevelAmount = -1;
    std::string missionType;
    VariationType variation = VariationType::Default;
    std::string questTaskId;
    bool spoiler = false;
    std::shared_ptr<Condition> goal;
    std::vector<std::shared_ptr<Condition>> unlockConditions;
    std::vector<std::shared_ptr<Condition>> activateConditions;

    // The rarely set members; their defaults when the task sets none.
    const RareMembers& Rare() const;
    // The rarely set members to change; a copied task shares them until one side changes them.
    RareMembers& EditRare();

    // Dependency order over all tasks, set by RegionsConfig::SortTasks; never saved.
    int32_t OrderingIndex = 0;
    // The player's record of the task's collection, set when the region progress links the player task;
    // never saved.
    std::shared_ptr<::CollectionPlayerData> CollectionPlayerData;

    // The older single-landmark key: a task played at one landmark.
    void SetLandmark(const std::string& landmark) { landmarks = {landmark}; }

    bool IsInstant() const { return type == InstantType; }
    bool IsStickerType() const { return type == StickerType; }
    bool IsTreasureType() const { return type == TreasureType; }
    bool IsTravelType() const { return type == TravelType; }
    bool IsCollectionType() const { return IsStickerType() || IsTreasureType(); }
    std::string_view BarIcon() const;
    // Every unlock condition holds for the player before any player task exists.
    bool IsTaskUnlockable(const UserData& user) const;

    static std::string RawTitleLocalizationTerm(std::string_view taskId);
    std::string TitleLocalizationTerm() const;
    static std::string GetSpoilerLocalizationTerm(std::string_view taskId);
    static std::string GetCantTravelLocalizationTerm(std::string_view taskId);
    static std::string GetDefaultCantTravelLocalizationTerm();
    static std::string GetCantTravelHeaderLocalizationTerm();
    static std::string GetDummyLocalizationTerm(bool atLocation);
    static std::string RawQuestLocaTerm(std::string_view questId);
    // The quest's title term; while the quest's opening task of the player's region still hides its title,
    // the quest's own dummy title, else the general one.
    static std::string GetQuestLocalizationTerm(std::string_view questId);
    const std::string& JournalQuestID() const;
    // The translated title on one line ("<br>" becomes a space).
    std::string GetNameText() const;

    // Spoilers: a task marked "spoiler" hides its title until it has started, and the first task of a quest
    // hides the quest's title too.
    // No other non-instant task of the quest is completed yet.
    bool IsFirstTaskInQuest() const;
    bool ShouldShowSpoilerTextForTask() const;
    bool ShouldShowSpoilerTextForQuest() const { return IsFirstTaskInQuest() && ShouldShowSpoilerTextForTask(); }
    // The title the player may see: the real one, or the spoiler text (the dummy one when there is none). An
    // `active` spoiler of the form "?hidden?rest" shows its hidden part highlighted.
    std::string SpoilerFreeTaskTitle(bool active) const;

    // The Vizur level the task needs: the highest level of its Vizur-level unlock conditions, or the XP road
    // level that grants one of its landmarks when that comes later (`byRoad`). Worked out once.
    int32_t LockedUntilVizurLevel(bool& byRoad) const;
    // The player's Vizur level is below the level the task needs; a lock by the road lifts once a landmark
    // is unlocked another way.
    bool IsLockedByVizurLevel(int32_t playerLevel) const;
    // The task has landmarks and none of them is unlocked by its feature.
    bool IsTaskLandmarkFeatureLocked() const;
    // The mission type of the player's language that the task plays, or nullptr.
    std::shared_ptr<MissionTypeConfig> MissionTypeData() const;
    // The configured collection of the task, or nullptr.
    std::shared_ptr<CollectionConfig> CollectionData() const;
    // Links a sticker or treasure task to the player's record of its collection, starting it when new.
    void UpdateCollectionData(CollectionsPlayerData& collectionsPlayerData);
    // The goal: for a collection task that of the sticker to earn next (nullptr when there is none).
    std::shared_ptr<Condition> GoalCondition() const;
    bool IsCollectionCompleted() const;
    // A completed treasure collection stays playable.
    bool CanPlayCollection() const;

    // Instant tasks show no background of their own.
    void PostDeserialization();
    // The desktop build pays in the forms it supports.
    void UpdateForWindows() { rewards = Resource::ReplaceForWindows(rewards); }

    // The developer menu's timer switch: it is handed to the sign-in's server switches, and never reads as on.
    static bool TimerCheatActive() { return false; }
    static void SetTimerCheatActive(bool value);

    static auto SerialMembers() {
        using T = TaskData;
        return serial::Members(
            serial::Field("id", &T::id), serial::Field("type", &T::type), serial::Field("landmarks", &T::landmarks),
            serial::Setter("landmark", &T::SetLandmark), RareField("backgroundMusic", &RareMembers::backgroundMusic),
            RareField("startStoryId", &RareMembers::startStoryId), RareField("endStoryId", &RareMembers::endStoryId),
            RareField("skipGameBackgroundInJournal", &RareMembers::skipGameBackgroundInJournal),
            serial::Field("collectionId", &T::collectionId), serial::Field("rewards", &T::rewards),
            RareField("sequentialBackground", &RareMembers::sequentialBackground),
            RareField("backgroundAnimationReference", &RareMembers::backgroundAnimationReference),
            RareField("refreshDuration", &RareMembers::refreshDuration), serial::Field("levelAmount", &T::levelAmount),
            serial::Field("maxLevelAmount", &T::maxLevelAmount), RareField("levelsMask", &RareMembers::levelsMask),
            serial::Field("missionType", &T::missionType), serial::Field("variation", &T::variation),
            serial::Field("questTaskId", &T::questTaskId), RareField("altQuestId", &RareMembers::altQuestId),
            serial::Field("spoiler", &T::spoiler), RareField("bannerImage", &RareMembers::bannerImage),
            RareField("tileStates", &RareMembers::tileStates),
            RareField("blockProgressComplete", &RareMembers::blockProgressComplete),
            RareField("reloadBackgroundAnimationOnComplete_hack", &RareMembers::reloadBackgroundAnimationOnComplete_hack),
            serial::Field("goal", &T::goal), serial::Field("unlockConditions", &T::unlockConditions),
            serial::Field("activateConditions", &T::activateConditions), RareField("cantTravel", &RareMembers::cantTravel),
            RareField("breaksLandmarks", &RareMembers::breaksLandmarks), RareField("fixesLandmarks", &RareMembers::fixesLandmarks));
    }
    SERIAL_RECORD(TaskData);

private:
    std::shared_ptr<RareMembers> m_Rare;

    struct VizurLock {
        int32_t level = 0;
        bool byRoad = false;
    };
    mutable std::optional<VizurLock> m_VizurLock;
};
