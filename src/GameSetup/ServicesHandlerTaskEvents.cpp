/*
 * Fills the event data that describes a task for analytics. The player-task version first adds the
 * fields of the underlying task data, then the player's own progress and timers. Both write into
 * the caller's map and return that same map, and a null task leaves it as it was.
 */
#include <cstdint>
#include <string>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "GameSetup/ServicesHandler.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Engine/EnumNames.h"
#include "Utilities/Strings.h"

namespace {

std::string TrueFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

AFData& ServicesHandler::AddTaskEventData(const TaskData* task, AFData& data) {
    if (task == nullptr) {
        return data;
    }
    data["task_type"] = task->type;
    data["task_id"] = task->id;
    if (!task->landmarks.empty()) {
        data["landmark"] = task->landmarks.front();
    }
    // A task without a collection id reports its type here, so the key is present for each task
    // that isn't null.
    data["collection"] = task->collectionId.empty() ? task->type : task->collectionId;
    if (task->IsCollectionType() && task->CollectionPlayerData != nullptr) {
        // The active page and sticker are added only once the collection has player data;
        // otherwise both keys are left out.
        data["sticker_page"] = std::int64_t{task->CollectionPlayerData->activePageIdx};
        data["sticker_idx"] = std::int64_t{task->CollectionPlayerData->activeStickerIdx};
    }
    return data;
}

AFData& ServicesHandler::AddPlayerTaskEventData(PlayerTask* pTask, AFData& data) {
    if (pTask == nullptr) {
        return data;
    }
    AddTaskEventData(pTask->Task.get(), data);
    data["task_level"] = pTask->FindTaskLevelName();
    data["task_progress"] = std::int64_t{pTask->status.currentAmount};
    data["task_levels_played"] = std::int64_t{pTask->status.levelsPlayed};
    data["task_completed"] = TrueFalse(pTask->IsCompleted());
    if (pTask->levelState != nullptr) {
        data["variation"] = Strings::ToLowercaseUnderscores(engine::EnumName(pTask->levelState->activeVariation));
    }
    // Only travel tasks have two landmarks; for other kinds the cast gives null and the keys are
    // left out.
    if (const auto* travel = dynamic_cast<const TravelPlayerTask*>(pTask)) {
        data["old_landmark"] = travel->startLandmark;
        data["new_landmark"] = travel->endLandmark;
    }
    // The task counts in milliseconds and the event in seconds: 5000 is sent as 5.
    data["sec_until_active"] = pTask->GetMillisecondsUntilActivate() / 1000;
    data["sec_active"] = pTask->GetMillisecondsUntilRefresh() / 1000;
    data["has_timer"] = TrueFalse(pTask->HasTimerActive());
    return data;
}
