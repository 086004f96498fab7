#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Generator.h"

class RegionsConfig;

// The player's markers ("this task is new", "this tutorial is done"): keys made of a category, "+" and an
// id (sometimes more "+"-parts), each with a count, kept in the order they were added. Saved as the
// section "stateFlags"; between cloud calls a copy can be kept in the device preferences so that a marker
// set just before the app closes survives until the next call.
class StateFlagManager {
public:
    using Flag = std::pair<std::string, std::int32_t>;
    // Answers whether a task id names a configured task that is not instant; flags of other tasks are
    // dropped by tidying.
    using TaskCheck = std::function<bool(std::string_view taskId)>;

    static constexpr std::string_view Generic = "generic";
    static constexpr std::string_view CompletedTask = "completedtask";
    static constexpr std::string_view NewTask = "newtask";
    static constexpr std::string_view NewTaskType = "newtasktype";
    static constexpr std::string_view NewQuest = "newquest";
    static constexpr std::string_view NewJournalEntry = "newjournalentry";
    static constexpr std::string_view NewJournal = "newjournal";
    static constexpr std::string_view NewAvatar = "newavatar";
    static constexpr std::string_view NewLandmarkByFeature = "newlandmarkf";
    static constexpr std::string_view NewLandmarkByTask = "newlandmarkt";
    static constexpr std::string_view NewCollection = "newCollection";
    static constexpr std::string_view CompletedSticker = "completedsticker";
    static constexpr std::string_view Tutorial = "tutorial";
    static constexpr std::string_view NewLetterPowerType = "newletterpowertype";
    static constexpr char Separator = '+';

    std::vector<Flag> m_StateFlags;

    static bool IsDirty();
    static void SetDirty(bool dirty);
    static int TitleDataFlag();
    // The backend holds the flags: the flag is cleared and the device copy, kept until then, goes.
    static void MarkSent();

    void AddFlag(std::string_view category, std::string_view endTag);
    bool RemoveFlag(std::optional<std::string_view> key, bool ignoreCase);
    bool RemoveFlags(std::string_view category, std::string_view endTag, bool ignoreCase);
    // Removes the oldest keys of the category so that at most `maximum` remain; the removed keys, or
    // nothing when the category was within its limit.
    std::optional<std::vector<std::string>> LimitFlags(std::string_view category, std::size_t maximum);

    // Tidies completed-task, new-task, new-collection and new-landmark flags; true when anything changed.
    bool RemoveDuplicates();
    bool RemoveDuplicates(const TaskCheck& isLastingTask);
    // The check over every region's tasks: a task flag stays while some region configures its task and the
    // task is not instant, whichever region the player is in.
    static TaskCheck LastingTaskOf(const RegionsConfig& regions);

    // The device copy wins when it was written for `playerId` and is not older than the section; otherwise
    // the section text is read (null keeps the flags). A text that is not a map of counts throws
    // serial::Error and changes nothing.
    void FromJson(std::string_view json, std::string_view playerId);
    std::string GetJson(bool clearDirtyFlag);
    void SaveToDisk(std::string_view playerId) const;

    std::optional<std::string> GetFlagID(std::string_view category, std::string_view endTag, bool ignoreCase) const;
    bool HasFlag(std::string_view category, std::string_view endTag, bool ignoreCase) const;
    std::optional<std::string> GetFlagThatContains(std::string_view category, std::string_view tag,
                                                   bool ignoreCase) const;
    // Lazy walks over the live map: the flags must not change while one is being walked.
    engine::Generator<std::string> GetFlagsThatContain(std::string category, std::string tag, bool ignoreCase) const;
    engine::Generator<Flag> GetCategoryItems(std::string category) const;
    engine::Generator<std::string> GetCategoryFlags(std::string category) const;
    bool HasCategoryFlags(std::string_view category) const;
    std::int32_t GetCategorySum(std::string_view category) const;

    // A key's id (after its last "+") and category (before its first "+").
    static std::string_view IdOf(std::string_view key);
    static std::string_view CategoryOf(std::string_view key);

    static constexpr std::string_view StateFlagsPlayerPrefsKey = "Lumvale/StateFlags";
    // The player the device copy was written for, kept beside it.
    static constexpr std::string_view StateFlagsOwnerPlayerPrefsKey = "Lumvale/StateFlagsOwner";
    // The member of the section and of the device copy that says when it was written (server time, epoch
    // ms), so that loading keeps the newer of the two.
    static constexpr std::string_view SavedAtMember = "savedAt";

private:
    std::vector<Flag>::iterator Find(std::string_view key);
    bool Contains(std::string_view key) const;
    bool TidyCategory(std::string_view category, const TaskCheck* isLastingTask);
    bool TakeDeviceCopy(std::string_view playerId, std::int64_t sectionSavedAt);
    void DropOldFormatKeys();
};
