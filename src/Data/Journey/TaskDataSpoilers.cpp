/*
 * Decides when a task's title or a quest's name would give the story away, and picks the text to
 * show instead. SpoilerFreeTaskTitle relies on ShouldShowSpoilerTextForTask, which uses
 * IsFirstTaskInQuest to spot a quest's opening; GetQuestLocalizationTerm puts a similar question
 * to the player's tasks of a quest. Each call works its answer out afresh from the UserData
 * singleton, so a title can change as soon as a task is started or completed.
 */
#include "Data/Journey/TaskData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Localization/Localization.h"

namespace {

std::string Translate(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(""); }

bool IsFinishedTaskCondition(const Condition& condition) {
    return dynamic_cast<const TaskFinishedCondition*>(&condition) != nullptr;
}

bool IsInstantTask(const std::string& taskId) {
    const auto region = UserData::Instance().Regions->GetForTask(taskId);
    const auto task = region ? region->Region->GetTask(taskId) : nullptr;
    return task != nullptr && task->IsInstant();
}

// "?hidden?rest" shows as the highlighted hidden part followed by the rest; text before the first '?' and from
// a third '?' on is not shown. A text with fewer than two '?' stays as it is.
std::string HighlightSpoiler(const std::string& text) {
    // Starting with one empty piece makes n question marks give n + 1 pieces, so a size below 3
    // means fewer than two marks. "?Who? arrives" splits into "", "Who" and " arrives", and shows
    // as a highlighted "?Who?" followed by " arrives".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == '?') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (pieces.size() < 3) {
        return text;
    }
    return "<color=#FFF220>?" + pieces[1] + "?</color>" + pieces[2];
}

}  // namespace

bool TaskData::IsFirstTaskInQuest() const {
    if (questTaskId.empty()) {
        return false;
    }
    const auto region = UserData::Instance().Regions->GetForTask(id);
    // Without region data the task counts as the first. Completed instant tasks are passed over,
    // so a finished opening story does not stop the first playable task from being the first.
    return region == nullptr ||
           std::none_of(region->CompletedTasksData.begin(), region->CompletedTasksData.end(), [this](const auto& task) {
               return task->questTaskId == questTaskId && !task->IsInstant();
           });
}

bool TaskData::ShouldShowSpoilerTextForTask() const {
    if (!spoiler) {
        return false;
    }
    const auto region = UserData::Instance().Regions->GetForTask(id);
    // This test has to precede the lookup of the player task: a completed task that no longer has
    // one would otherwise count as hidden.
    if (region != nullptr && region->HasCompletedTask(id)) {
        return false;
    }
    const auto pTask = region ? region->GetPlayerTask(id) : nullptr;
    if (pTask == nullptr) {
        return true;
    }
    if (IsFirstTaskInQuest()) {
        // The story that opens a quest hides it until that instant task is done.
        const auto opening = std::find_if(activateConditions.begin(), activateConditions.end(), [](const auto& condition) {
            // The type test comes before TaskID() is dereferenced, so only a finished-task
            // condition is asked for its task.
            return condition && IsFinishedTaskCondition(*condition) && IsInstantTask(*condition->TaskID());
        });
        if (opening != activateConditions.end()) {
            // The opening condition alone decides here: once it is met the text is no longer
            // hidden, even if the task has not been started.
            return !(*opening)->IsConditionMet(UserData::Instance(), pTask.get());
        }
    }
    return !pTask->IsStarted();
}

std::string TaskData::SpoilerFreeTaskTitle(bool active) const {
    const auto region = UserData::Instance().Regions->GetForTask(id);
    const auto pTask = region ? region->GetPlayerTask(id) : nullptr;
    // A task without a player task shows its real title here, although
    // ShouldShowSpoilerTextForTask would hide it. A player task also implies a region, which the
    // landmark test below dereferences.
    if (pTask == nullptr || !ShouldShowSpoilerTextForTask()) {
        return Translate(TitleLocalizationTerm());
    }
    std::string text = Translate(GetSpoilerLocalizationTerm(id));
    if (text.empty()) {
        const bool atLocation =
            std::find(landmarks.begin(), landmarks.end(), region->currentLandmark) != landmarks.end();
        text = Translate(GetDummyLocalizationTerm(atLocation));
    }
    if (IsLockedByVizurLevel(UserData::Instance().Progress->vizurLevel) || !active) {
        return text;
    }
    return HighlightSpoiler(text);
}

std::string TaskData::GetQuestLocalizationTerm(std::string_view questId) {
    // Only the current region is searched. Without one the task list is empty, nothing counts as
    // hidden and the plain quest term is returned.
    const auto& current = UserData::Instance().CurrentRegion;
    const auto questTasks = current != nullptr ? current->GetPlayerTasksForQuest(questId) : RegionPlayerData::TaskList();
    const bool hidden = std::any_of(questTasks.begin(), questTasks.end(), [](const auto& pTask) {
        return pTask->Task != nullptr && pTask->Task->ShouldShowSpoilerTextForQuest();
    });
    if (!hidden) {
        return RawQuestLocaTerm(questId);
    }
    std::string dummy = RawQuestLocaTerm(questId) + "_dummy";
    // The result is a term, not a text; the translation is made only to see whether the quest has
    // a dummy text of its own.
    return Translate(dummy).empty() ? "Quests/quest_dummy" : dummy;
}
