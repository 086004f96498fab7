/*
 * Derives display values from a task's own fields: its bar icon, its localisation terms, the quest
 * its journal entry uses and whether it can be unlocked. The static term builders need only an id,
 * so a term can be made without a task object; the others read the object's type, id, quest ids or
 * conditions.
 */
#include "Data/TaskData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr auto kBarIcons = std::to_array<std::pair<std::string_view, std::string_view>>({
    {TaskData::StickerType, "bar_icon_collection"},
    {TaskData::StoryType, "bar_icon_journal"},
    {TaskData::PickupType, "bar_icon_passenger_on"},
    {TaskData::DropOffType, "bar_icon_passenger_off"},
    {TaskData::TreasureType, "bar_icon_purple_chest"},
    {TaskData::InstantType, "bar_icon_journal"},
});

// Reserves the full length first, so the appends need at most one allocation; the third part may
// be left out.
std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

}  // namespace

std::string_view TaskData::BarIcon() const {
    for (const auto& [taskType, icon] : kBarIcons) {
        if (taskType == type) {
            return icon;
        }
    }
    // A type without a row in the table gives an empty view, which callers must expect.
    return {};
}

std::string TaskData::RawTitleLocalizationTerm(std::string_view taskId) { return Concat("Tasks/taskTitle_", taskId); }

std::string TaskData::TitleLocalizationTerm() const {
    // Treasure tasks share one title whatever their id; another task with id "t7" gets
    // "Tasks/taskTitle_t7".
    return IsTreasureType() ? std::string("Tasks/taskTitle_treasure") : RawTitleLocalizationTerm(id);
}

std::string TaskData::GetSpoilerLocalizationTerm(std::string_view taskId) {
    return Concat("Tasks/taskTitle_", taskId, "_dummy");
}

std::string TaskData::GetCantTravelLocalizationTerm(std::string_view taskId) {
    return Concat("Tasks/taskTitle_", taskId, "_notravel");
}

std::string TaskData::GetDefaultCantTravelLocalizationTerm() { return "Tasks/taskTitle_notravel"; }

std::string TaskData::GetCantTravelHeaderLocalizationTerm() { return "Tasks/taskTitle_notravel_header"; }

std::string TaskData::GetDummyLocalizationTerm(bool atLocation) {
    return atLocation ? "Tasks/taskTitle_mystery" : "Tasks/taskTitle_travel_here";
}

std::string TaskData::RawQuestLocaTerm(std::string_view questId) { return Concat("Quests/questTitle_", questId); }

const std::string& TaskData::JournalQuestID() const {
    // An alternative id that is present but empty counts as absent. The result refers to a member,
    // so it must not outlive the task.
    return altQuestId.has_value() && !altQuestId->empty() ? *altQuestId : questTaskId;
}

bool TaskData::IsTaskUnlockable() const {
    return std::all_of(unlockConditions.begin(), unlockConditions.end(),
                       [](const std::shared_ptr<Condition>& condition) {
                           // A null condition counts as met, and a task without conditions is
                           // unlockable at once.
                           return condition == nullptr || condition->IsConditionMet(nullptr);
                       });
}

void TaskData::PostDeserialization() {
    if (IsInstant()) {
        backgroundAnimationReference.reset();
    }
}
