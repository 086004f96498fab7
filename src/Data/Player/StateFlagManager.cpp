/*
 * Keeps state flags as a list of keys with counts, where a key is a category followed by further
 * parts joined with the separator. Lookups scan the list by category prefix, and changes to it go
 * through methods that set a dirty flag shared by every object of the type. GetJson tidies the
 * list before writing the backend's section, while SaveToDisk writes a device copy together with
 * its owner. FromJson later chooses between the two by owner and by the server time stored in
 * each. The order of the list matters, because LimitFlags removes from its front.
 */
#include "Data/Player/StateFlagManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/ServerClock.h"
#include "Data/SharedDirtyFlag.h"
#include "Data/TitleData.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// The separator at the end keeps one category from matching another that starts with the same
// letters: with "+" as separator, "newtask+" does not match "newtasktype+t5".
std::string Prefix(std::string_view category) {
    std::string prefix(category);
    prefix += StateFlagManager::Separator;
    return prefix;
}

bool EndsWithTag(std::string_view key, std::string_view endTag, bool ignoreCase) {
    // The separator in front makes the tag match whole parts only: "newtask+t15" ends with the tag
    // "t15" but not with "5".
    std::string suffix(1, StateFlagManager::Separator);
    suffix += endTag;
    if (ignoreCase) {
        return Strings::ToLowercase(key).ends_with(Strings::ToLowercase(suffix));
    }
    return key.ends_with(suffix);
}

bool ContainsTag(std::string_view key, std::string_view tag, bool ignoreCase) {
    if (ignoreCase) {
        // The search covers the whole key, category included, so a tag that occurs in the
        // category's name matches every flag of that category.
        return Strings::ToLowercase(key).find(Strings::ToLowercase(tag)) != std::string::npos;
    }
    return key.find(tag) != std::string_view::npos;
}

std::size_t PartCount(std::string_view key) {
    // A key without a separator is one part; "newtask+r1+t5" is three.
    return 1 + static_cast<std::size_t>(std::count(key.begin(), key.end(), StateFlagManager::Separator));
}

// Keys an older build wrote with "_" in place of "+"; they mean nothing now.
bool IsOldFormatKey(std::string_view key) {
    static constexpr std::array<std::string_view, 4> kOldPrefixes = {"completedtask_", "newtask_", "newtasktype_",
                                                                     "completedsticker_"};
    // Exactly two underscores are required, and the prefix already holds one: "newtask_r1_t5" is
    // an old key, while "newtask_t5" is not.
    if (std::count(key.begin(), key.end(), '_') != 2 || key.find(StateFlagManager::Separator) != std::string::npos) {
        return false;
    }
    return std::any_of(kOldPrefixes.begin(), kOldPrefixes.end(),
                       [&](std::string_view prefix) { return key.starts_with(prefix); });
}

std::vector<StateFlagManager::Flag> ReadFlagMap(const serial::Doc& document) {
    if (!document.is_object()) {
        throw serial::Error("an object of flag counts was expected", "stateFlags");
    }
    // The flags are built apart from any manager, so a bad count throws before the caller has
    // replaced its own list.
    std::vector<StateFlagManager::Flag> flags;
    flags.reserve(document.size());
    for (const auto& [key, count] : document.items()) {
        // The time of writing sits among the flags in the same object and must not become a flag
        // itself.
        if (key == StateFlagManager::SavedAtMember) {
            continue;
        }
        if (!count.is_number_integer()) {
            throw serial::Error("a whole-number count was expected", key);
        }
        flags.emplace_back(key, serial::FromJson<std::int32_t>(count));
    }
    return flags;
}

// When a copy of the flags was written, in server time; a copy from before copies carried it (or one
// whose time is not a whole number) counts as the oldest.
std::int64_t SavedAtOf(const serial::Doc& document) {
    if (!document.is_object()) {
        return 0;
    }
    const auto found = document.find(StateFlagManager::SavedAtMember);
    return found != document.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// The section is written with its keys in alphanumeric order, as every saved object is.
std::string WriteSection(const std::vector<StateFlagManager::Flag>& flags, std::int64_t savedAt) {
    serial::Json written = serial::Json::object();
    for (const auto& [key, count] : flags) {
        // Flags with a count of 0 are left out of the section, although the device copy does write
        // them.
        if (count != 0) {
            written[key] = count;
        }
    }
    // Set after the flags, so the time wins should a flag ever have the same key.
    written[std::string(StateFlagManager::SavedAtMember)] = savedAt;
    return serial::DumpText(written);
}

// The device copy keeps the order the flags were added in, which the oldest-first limits rely on.
std::string WriteDeviceCopy(const std::vector<StateFlagManager::Flag>& flags, std::int64_t savedAt) {
    serial::Doc written = serial::Doc::object();
    for (const auto& [key, count] : flags) {
        written[key] = count;
    }
    written[std::string(StateFlagManager::SavedAtMember)] = savedAt;
    return written.dump();
}

// The copy and its owner go together, so that no owner entry is left to vouch for a copy it was
// not written with.
void DeleteDeviceCopy() {
    engine::PlayerPrefs::DeleteKey(StateFlagManager::StateFlagsPlayerPrefsKey);
    engine::PlayerPrefs::DeleteKey(StateFlagManager::StateFlagsOwnerPlayerPrefsKey);
}

}  // namespace

// One dirty flag for every flag set: the backend client asks the type, not an object.
bool StateFlagManager::IsDirty() { return SharedDirtyFlag<StateFlagManager>().IsSet(); }
void StateFlagManager::SetDirty(bool dirty) { SharedDirtyFlag<StateFlagManager>().Assign(dirty); }
int StateFlagManager::TitleDataFlag() { return IsDirty() ? static_cast<int>(TitleData::StateFlags) : 0; }

void StateFlagManager::MarkSent() {
    SetDirty(false);
    DeleteDeviceCopy();
}

// The part after the last separator, or the whole key when there is none: "newtask+r1+t5" gives
// "t5". The result is a view into `key` and lasts only as long as the key's text.
std::string_view StateFlagManager::IdOf(std::string_view key) {
    const auto last = key.rfind(Separator);
    return last == std::string_view::npos ? key : key.substr(last + 1);
}

std::string_view StateFlagManager::CategoryOf(std::string_view key) { return key.substr(0, key.find(Separator)); }

// Gives end() when the key is absent. Adding or erasing flags can invalidate the iterator, so use
// it at once.
std::vector<StateFlagManager::Flag>::iterator StateFlagManager::Find(std::string_view key) {
    return std::find_if(m_StateFlags.begin(), m_StateFlags.end(), [&](const Flag& flag) { return flag.first == key; });
}

bool StateFlagManager::Contains(std::string_view key) const {
    return std::any_of(m_StateFlags.begin(), m_StateFlags.end(), [&](const Flag& flag) { return flag.first == key; });
}

void StateFlagManager::AddFlag(std::string_view category, std::string_view endTag) {
    std::string key = Prefix(category);
    key += endTag;
    // A flag that is already there keeps its count and its place in the list, yet the set is
    // marked dirty all the same.
    if (!Contains(key)) {
        m_StateFlags.emplace_back(std::move(key), 1);
    }
    SetDirty(true);
}

bool StateFlagManager::RemoveFlag(std::optional<std::string_view> key, bool ignoreCase) {
    if (!key) {
        return false;
    }
    // Compares the whole key, not a category or a tag. Without regard to case, one call can remove
    // several flags that differ only in case.
    const std::string wanted = ignoreCase ? Strings::ToLowercase(*key) : std::string(*key);
    const auto removed = std::erase_if(m_StateFlags, [&](const Flag& flag) {
        return ignoreCase ? Strings::ToLowercase(flag.first) == wanted : flag.first == wanted;
    });
    if (removed > 0) {
        SetDirty(true);
    }
    return removed > 0;
}

bool StateFlagManager::RemoveFlags(std::string_view category, std::string_view endTag, bool ignoreCase) {
    const std::string prefix = Prefix(category);
    const auto removed = std::erase_if(m_StateFlags, [&](const Flag& flag) {
        // An empty `endTag` removes the whole category. `ignoreCase` applies to the tag only; the
        // category has to match exactly.
        return flag.first.starts_with(prefix) && (endTag.empty() || EndsWithTag(flag.first, endTag, ignoreCase));
    });
    if (removed > 0) {
        SetDirty(true);
    }
    return removed > 0;
}

std::optional<std::vector<std::string>> StateFlagManager::LimitFlags(std::string_view category, std::size_t maximum) {
    const std::string prefix = Prefix(category);
    const auto inCategory = static_cast<std::size_t>(std::count_if(
        m_StateFlags.begin(), m_StateFlags.end(), [&](const Flag& flag) { return flag.first.starts_with(prefix); }));
    if (inCategory <= maximum) {
        return std::nullopt;
    }
    // With five flags in the category and a maximum of 3, the first two in list order go and are
    // returned in that order. A maximum of 0 empties the category.
    std::size_t toRemove = inCategory - maximum;
    std::vector<std::string> removed;
    // The predicate counts down as it goes and captures the counter by reference, so a copy of it
    // made by the algorithm still shares the same count.
    std::erase_if(m_StateFlags, [&](const Flag& flag) {
        if (toRemove == 0 || !flag.first.starts_with(prefix)) {
            return false;
        }
        --toRemove;
        removed.push_back(flag.first);
        return true;
    });
    SetDirty(true);
    return removed;
}

bool StateFlagManager::RemoveDuplicates() {
    return RemoveDuplicates(TaskCheck{});
}

StateFlagManager::TaskCheck StateFlagManager::LastingTaskOf(const RegionsConfig& regions) {
    // The check refers to `regions` without owning it and must not outlive it. It is false both
    // for a task that is not configured and for an instant one, so flags of either kind are
    // dropped.
    return [&regions](std::string_view taskId) {
        const auto task = regions.GetTask(taskId);
        return task != nullptr && !task->IsInstant();
    };
}

bool StateFlagManager::RemoveDuplicates(const TaskCheck& isLastingTask) {
    // An empty check becomes nullptr here, which tells TidyCategory to skip the task test instead
    // of calling it.
    const TaskCheck* taskCheck = isLastingTask ? &isLastingTask : nullptr;
    bool changed = TidyCategory(CompletedTask, taskCheck);
    // The call stands on the left of `||` so that it runs even when an earlier category has
    // already changed.
    changed = TidyCategory(NewTask, taskCheck) || changed;
    changed = TidyCategory(NewCollection, nullptr) || changed;
    changed = TidyCategory(NewLandmarkByFeature, nullptr) || changed;
    return changed;
}

// Leaves at most one two-part flag per id of the category. Without a task check (no configuration to ask)
// no flag is dropped for its task.
bool StateFlagManager::TidyCategory(std::string_view category, const TaskCheck* isLastingTask) {
    // The loop below erases and renames flags, so it walks a copy of the keys instead of the list
    // itself.
    std::vector<std::string> snapshot;
    for (const auto& flag : m_StateFlags) {
        if (CategoryOf(flag.first) == category) {
            snapshot.push_back(flag.first);
        }
    }
    std::unordered_map<std::string, std::string> keptKeyById;
    bool changed = false;
    for (const std::string& key : snapshot) {
        const std::string id(IdOf(key));
        const auto kept = keptKeyById.find(id);
        const bool unknownTask = isLastingTask && !(*isLastingTask)(id);
        // A flag goes when its task fails the check or when another key was already kept for its
        // id. After "newtask+t5" is kept, "newtask+r1+t5" is erased here.
        if (unknownTask || (kept != keptKeyById.end() && kept->second != key)) {
            m_StateFlags.erase(Find(key));
            changed = true;
            continue;
        }
        // Reached with an entry for the id only when this very key is the kept one, as happens
        // when a longer key earlier in the list gave way to it. Keys of one or two parts are
        // already short enough and stay as they are.
        if (kept != keptKeyById.end() || PartCount(key) <= 2) {
            keptKeyById.emplace(id, key);
            continue;
        }
        // A longer key is cut to category and id: "newtask+r1+t5" becomes "newtask+t5". If the
        // short key exists anywhere in the list, the long one is erased instead, so no key appears
        // twice.
        std::string shortKey = Prefix(category) + id;
        if (Contains(shortKey)) {
            m_StateFlags.erase(Find(key));
        } else {
            *Find(key) = Flag(shortKey, 1);
        }
        keptKeyById.emplace(id, std::move(shortKey));
        changed = true;
    }
    if (changed) {
        SetDirty(true);
    }
    return changed;
}

// An unreadable section still gives way to a newer device copy; otherwise its failure is raised.
void StateFlagManager::FromJson(std::string_view json, std::string_view playerId) {
    std::optional<serial::Doc> section;
    std::optional<serial::Error> unreadable;
    try {
        section = serial::ParseText(json);
    } catch (const serial::Error& error) {
        // The error is held back because the device copy has yet to be tried. Until then the
        // unreadable section counts as written at time 0.
        unreadable = error;
    }
    // This comes before the test for null, so a device copy can be taken even when the section
    // holds nothing.
    if (TakeDeviceCopy(playerId, section ? SavedAtOf(*section) : 0)) {
        return;
    }
    if (unreadable) {
        throw *unreadable;
    }
    // Null leaves the present flags alone, whereas an empty object replaces them with none.
    if (section->is_null()) {
        return;
    }
    m_StateFlags = ReadFlagMap(*section);
    DropOldFormatKeys();
}

// The copy holds what this device changed after its last call, so it wins over the section it was based
// on, but not over a section written after it (the player went on on another device): that copy is stale
// and dropped. A copy written for another player (an account switch on this device) is left for that
// player; an unreadable copy is reported and dropped, and the backend's section is read instead.
bool StateFlagManager::TakeDeviceCopy(std::string_view playerId, std::int64_t sectionSavedAt) {
    const std::string copy = engine::PlayerPrefs::GetString(StateFlagsPlayerPrefsKey);
    if (copy.empty() || engine::PlayerPrefs::GetString(StateFlagsOwnerPlayerPrefsKey) != playerId) {
        return false;
    }
    // The copy is read into locals, so a failure halfway leaves the manager's flags untouched.
    std::vector<Flag> flags;
    std::int64_t savedAt = 0;
    try {
        const serial::Doc document = serial::ParseText(copy);
        flags = ReadFlagMap(document);
        savedAt = SavedAtOf(document);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayerData, std::string("Unreadable device copy of the state flags: ") + error.what());
        DeleteDeviceCopy();
        return false;
    }
    // From here the copy is used up whichever way the comparison goes: it is either dropped or
    // moved into memory.
    DeleteDeviceCopy();
    // Equal times favour the device copy. One written at 500 loses to a section of 600, while one
    // written at 600 is taken.
    if (savedAt < sectionSavedAt) {
        LVDebug::Log(LogTag::PlayerData, "The device copy of the state flags is older than the backend's: dropped");
        return false;
    }
    m_StateFlags = std::move(flags);
    // The flags taken from the copy are marked dirty because the backend's section does not hold
    // them yet.
    SetDirty(true);
    return true;
}

void StateFlagManager::DropOldFormatKeys() {
    std::erase_if(m_StateFlags, [](const Flag& flag) { return IsOldFormatKey(flag.first); });
}

// Task flags are tidied against every region the title data configures; without a configuration, or with
// one of no region at all, no flag is dropped for its task (there is nothing to tell a gone task by).
std::string StateFlagManager::GetJson(bool clearDirtyFlag) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // This pointer also keeps the configuration alive while the check made by LastingTaskOf refers
    // to it.
    const std::shared_ptr<RegionsConfig> regions = titleData ? titleData->RegionsConfig() : nullptr;
    if (regions && !regions->regions.empty()) {
        RemoveDuplicates(LastingTaskOf(*regions));
    } else {
        RemoveDuplicates();
    }
    // Clearing has to follow the tidying, which sets the dirty flag itself whenever it changes
    // something.
    if (clearDirtyFlag) {
        SetDirty(false);
        DeleteDeviceCopy();
    }
    return WriteSection(m_StateFlags, ServerClock::Now());
}

void StateFlagManager::SaveToDisk(std::string_view playerId) const {
    // The time comes from the same clock that GetJson stamps on the section, which is what makes
    // the two comparable in TakeDeviceCopy. The owner stored next lets that method pass over a
    // copy written for another player.
    engine::PlayerPrefs::SetString(StateFlagsPlayerPrefsKey, WriteDeviceCopy(m_StateFlags, ServerClock::Now()));
    engine::PlayerPrefs::SetString(StateFlagsOwnerPlayerPrefsKey, std::string(playerId));
}

std::optional<std::string> StateFlagManager::GetFlagID(std::string_view category, std::string_view endTag,
                                                       bool ignoreCase) const {
    const std::string prefix = Prefix(category);
    for (const auto& flag : m_StateFlags) {
        // The first match in list order wins. "newtask+r1+t5" is found by the tag "t5" and also by
        // "r1+t5", but not by "r1".
        if (flag.first.starts_with(prefix) && EndsWithTag(flag.first, endTag, ignoreCase)) {
            return flag.first;
        }
    }
    return std::nullopt;
}

bool StateFlagManager::HasFlag(std::string_view category, std::string_view endTag, bool ignoreCase) const {
    const auto key = GetFlagID(category, endTag, ignoreCase);
    return key && !key->empty();
}

std::optional<std::string> StateFlagManager::GetFlagThatContains(std::string_view category, std::string_view tag,
                                                                 bool ignoreCase) const {
    const std::string prefix = Prefix(category);
    for (const auto& flag : m_StateFlags) {
        // Unlike GetFlagID, this accepts the tag anywhere in the key, even as a fragment of a
        // part: "t1" also finds "newtask+t15".
        if (flag.first.starts_with(prefix) && ContainsTag(flag.first, tag, ignoreCase)) {
            return flag.first;
        }
    }
    return std::nullopt;
}

// The strings are taken by value because the coroutine is suspended between items and may outlast
// the caller's arguments. It walks the live list, so the manager must outlive it and no flag may
// be added or removed until the walk ends.
engine::Generator<std::string> StateFlagManager::GetFlagsThatContain(std::string category, std::string tag,
                                                                     bool ignoreCase) const {
    const std::string prefix = Prefix(category);
    for (const auto& flag : m_StateFlags) {
        if (flag.first.starts_with(prefix) && ContainsTag(flag.first, tag, ignoreCase)) {
            std::string key = flag.first;
            co_yield key;
        }
    }
}

engine::Generator<StateFlagManager::Flag> StateFlagManager::GetCategoryItems(std::string category) const {
    const std::string prefix = Prefix(category);
    for (const auto& flag : m_StateFlags) {
        if (flag.first.starts_with(prefix)) {
            // A copy is yielded, so changing the item does not change the stored flag.
            Flag item = flag;
            co_yield item;
        }
    }
}

engine::Generator<std::string> StateFlagManager::GetCategoryFlags(std::string category) const {
    // The inner generator lives in this coroutine's frame, so the limits on changing the list
    // during a walk hold here too.
    for (const Flag& item : GetCategoryItems(std::move(category))) {
        std::string key = item.first;
        co_yield key;
    }
}

bool StateFlagManager::HasCategoryFlags(std::string_view category) const {
    const std::string prefix = Prefix(category);
    return std::any_of(m_StateFlags.begin(), m_StateFlags.end(),
                       [&](const Flag& flag) { return flag.first.starts_with(prefix); });
}

std::int32_t StateFlagManager::GetCategorySum(std::string_view category) const {
    const std::string prefix = Prefix(category);
    // Summed wide and capped: saved counts are not trusted to stay small.
    std::int64_t sum = 0;
    for (const auto& flag : m_StateFlags) {
        if (flag.first.starts_with(prefix)) {
            sum += flag.second;
        }
    }
    // Two counts of 2,000,000,000 add up to 4,000,000,000 and come back as 2,147,483,647. A
    // category without flags gives 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
