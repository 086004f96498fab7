// The claim of a completed task and the repairs that every sign-in runs over the region's progress.
#include <algorithm>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/ModelEvents.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Platform/Text/Format.h"
#include "Utilities/LVDebug.h"

namespace {

bool Lists(const std::vector<std::string>& landmarks, std::string_view landmarkId) {
    return std::find(landmarks.begin(), landmarks.end(), landmarkId) != landmarks.end();
}

// Only type and id are compared, not the amount: once an item is owed, a second reward for the
// same item adds nothing, whatever its amount.
bool IsOwed(const ResourceList& owed, const Resource& reward) {
    return std::any_of(owed.begin(), owed.end(), [&reward](const ResourcePtr& entry) {
        return entry->Type() == reward.Type() && entry->ID() == reward.ID();
    });
}

// Owed: the catalogue items of a definition that the player must own and does not hold yet, each once.
bool AddItemsNotHeld(const TaskData& definition, ResourceList& allRewardsToGrant) {
    bool added = false;
    for (const auto& reward : definition.rewards) {
        // The list is shared by all tasks of a sign-in, so an item that two definitions name is
        // owed once. False comes back when everything was already listed.
        if (reward != nullptr && reward->ShouldBeAddedOnStartup() && !IsOwed(allRewardsToGrant, *reward)) {
            allRewardsToGrant.push_back(reward->Copy());
            added = true;
        }
    }
    return added;
}

}  // namespace

// Null means that nothing was claimed. Otherwise the result holds the sticker or arrival rewards
// first and the definition's own rewards after them. The task is not taken out of unlockedTasks
// here; PurgeUnlockedTasksInCompletedTasksList is called by the callers that need it.
std::shared_ptr<ClaimTaskResult> RegionPlayerData::ClaimTask(const PlayerTaskPtr& pTask, bool addFlags,
                                                            const FinishLevelResult* finishLevelResult,
                                                            std::string_view method) {
    if (pTask == nullptr || pTask->Task == nullptr || !pTask->IsCompleted()) {
        return nullptr;
    }
    const TaskData& definition = *pTask->Task;
    auto result = std::make_shared<ClaimTaskResult>();
    // A sticker task is not entered in the completed list, because the same task goes on to the
    // next sticker.
    if (definition.IsCollectionType()) {
        ClaimSticker(*pTask, addFlags, *result);
    } else if (definition.IsTravelType() && pTask->IsTravelTask()) {
        // ClaimTravel answers null when no instant task was claimed at the destination; the empty
        // result made above then stays in use.
        if (auto arrived = ClaimTravel(static_cast<TravelPlayerTask&>(*pTask), addFlags, finishLevelResult)) {
            result = std::move(arrived);
        }
    } else if (definition.type != TaskData::FriendsType) {
        if (HasCompletedTask(pTask->id)) {
            LVDebug::Verify(false, LogTag::Tasks, "Task " + pTask->id + " was claimed before and is not paid again");
            return nullptr;
        }
        if (addFlags && !definition.IsInstant()) {
            UserData::Instance().StateFlags->AddFlag(StateFlagManager::CompletedTask, pTask->id);
        }
        // The id is entered before the unlock check, since that check passes over tasks that are
        // already completed and works from the progress as it stands then.
        AddCompletedTask(pTask->id);
        CheckForUnlockedTasks(addFlags);
    }
    if (!definition.IsInstant()) {
        pTask->SendTaskCompletedBIEvent(finishLevelResult, std::string(method));
    }
    SpawnTreasureChestTasks();
    GrantRewards(definition, *result);
    UserData::Instance().Events->OnGameTaskComplete(*pTask);
    return result;
}

void RegionPlayerData::ClaimSticker(PlayerTask& pTask, bool addFlags, ClaimTaskResult& result) {
    const TaskData& definition = *pTask.Task;
    const auto& collection = definition.CollectionPlayerData;
    if (definition.IsCollectionCompleted() || collection == nullptr) {
        return;
    }
    // The id is built before StickerFinished, so that it names the sticker being claimed.
    // Collection "c" with page 0 and sticker 2 gives "c+0+2", and the event, the flag and the
    // award all carry that same id.
    const std::string stickerId = engine::text::FormatComposite(
        "{0}+{1}+{2}", {definition.collectionId, collection->activePageIdx, collection->activeStickerIdx});
    ModelEvents::StickerCompleted()(stickerId);
    if (addFlags) {
        UserData::Instance().StateFlags->AddFlag(StateFlagManager::CompletedSticker, stickerId);
    }
    collection->StickerFinished();
    CheckForUnlockedTasks(addFlags);
    // The same task object serves the next sticker, so its count starts again from zero.
    pTask.status.currentAmount = 0;
    result.Rewards.push_back(Resource::Make(ResType::StickerAward, 1, stickerId));
}

// The train arrives: every instant task waiting at the destination is claimed, in list order; the travel
// ends with the last one's end story.
std::shared_ptr<ClaimTaskResult> RegionPlayerData::ClaimTravel(TravelPlayerTask& travel, bool addFlags,
                                                               const FinishLevelResult* finishLevelResult) {
    // The landmark must change first: the loop below picks tasks by currentLandmark, which would
    // otherwise still be the place the train left.
    SetCurrentLandmark(travel.endLandmark);
    std::shared_ptr<ClaimTaskResult> arrived;
    // The loop runs over a copy, because ClaimTask can unlock tasks and append them to
    // unlockedTasks. Tasks unlocked on the way are not visited in this arrival.
    for (const auto& task : TaskList(unlockedTasks)) {
        if (task == nullptr || task->Task == nullptr || !CheckTaskIntegrity(*task) || !task->Task->IsInstant() ||
            !Lists(task->Task->landmarks, currentLandmark)) {
            continue;
        }
        travel.task->EditRare().endStoryId = task->Task->Rare().endStoryId;
        // This calls back into ClaimTask, which for an instant task raises no completed flag and
        // sends no completion event, but does grant its rewards.
        if (auto claimed = ClaimTask(task, addFlags, finishLevelResult, "instant_arrive")) {
            arrived = std::move(claimed);
        }
    }
    return arrived;
}

void RegionPlayerData::GrantRewards(const TaskData& definition, ClaimTaskResult& result) {
    // Null rewards and grants that answer null leave no entry, so the result can gain fewer
    // rewards than the definition lists.
    for (const auto& reward : definition.rewards) {
        // The grant answers a new object: the configured reward is never handed out to be changed.
        if (auto granted = reward != nullptr ? reward->Grant("claim", "won", false) : nullptr) {
            result.Rewards.push_back(std::move(granted));
        }
    }
}

// The first list collects items still owed, which are not granted here; the second collects
// rewards that ClaimTask has already granted. Each step stands left of "|| changed", so it runs
// even when an earlier step changed something.
bool RegionPlayerData::CheckDataIntegrityOnLogin(ResourceList& allRewardsToGrant, ResourceList& allOtherRewards) {
    const CompletedTasksLookup lookup(*this);
    // Skipped tasks are completed first, so that the chest and unlock steps after it already see
    // them as done.
    bool changed = CheckForUnfinishedOldTasks(allRewardsToGrant);
    changed = SpawnTreasureChestTasks() || changed;
    changed = CheckForUnlockedTasks(false) || changed;
    changed = RemoveCompletedTravels() > 0 || changed;
    // This runs before the claims below: a task claimed there gets its rewards from ClaimTask and
    // must not have its items listed as owed as well.
    for (const auto& taskId : completedTasks) {
        if (const auto definition = GetTaskData(taskId)) {
            AddItemsNotHeld(*definition, allRewardsToGrant);
        }
    }
    changed = ClaimCompletedTasksOnLogin(allOtherRewards) || changed;
    // The claims can purge tasks from the unlocked list, so the active task is checked only after
    // them.
    changed = CorrectActiveTask() || changed;
    BuildCompletedTaskDataState(true);
    return changed;
}

// Instant tasks are left to arrivals and to CheckForUnfinishedOldTasks. A completed collection is
// left out because it has no further sticker to claim.
bool RegionPlayerData::IsOwedClaim(const PlayerTask& task) const {
    return task.Task != nullptr && !task.Task->IsInstant() && task.IsFullyCompleted() &&
           !task.Task->IsCollectionCompleted() && !HasCompletedTask(task.id);
}

// Each task is claimed at most once here: a sticker task whose next sticker is already earned would
// otherwise be claimed by every pass.
bool RegionPlayerData::ClaimCompletedTasksOnLogin(ResourceList& allOtherRewards) {
    bool changed = false;
    std::vector<const PlayerTask*> claimed;
    // A claim can unlock a task that is already fulfilled, hence the passes. If claiming A unlocks
    // a finished B, pass one claims A, pass two claims B, and pass three claims nothing and ends
    // the loop.
    for (bool claimedInPass = true; claimedInPass;) {
        claimedInPass = false;
        for (const auto& task : TaskList(unlockedTasks)) {
            if (task == nullptr || std::find(claimed.begin(), claimed.end(), task.get()) != claimed.end() ||
                !IsOwedClaim(*task)) {
                continue;
            }
            // The task is noted even if the claim then answers null, so no task is tried twice.
            claimed.push_back(task.get());
            if (const auto result = ClaimTask(task, false, nullptr, "on_login")) {
                allOtherRewards.insert(allOtherRewards.end(), result->Rewards.begin(), result->Rewards.end());
                claimedInPass = true;
                changed = true;
            }
        }
        changed = PurgeUnlockedTasksInCompletedTasksList() || changed;
    }
    return changed;
}

bool RegionPlayerData::CheckForUnfinishedOldTasks(ResourceList& allRewardsToGrant) {
    const CompletedTasksLookup lookup(*this);
    bool changed = false;
    std::vector<TaskPtr> candidates;
    for (const auto& definition : std::vector<TaskPtr>(RegionTasks())) {
        const bool unlocked = GetUnlockedTask(definition->id) != nullptr;
        const bool completed = HasCompletedTask(definition->id);
        if (completed && !unlocked) {
            continue;
        }
        // With no travel under way, no arrival will claim an instant task at the landmark where
        // the train already stands, so it is completed here.
        if (unlocked && definition->IsInstant() && travelTask == nullptr && Lists(definition->landmarks, currentLandmark)) {
            changed = InstaComplete(definition, true, completed, allRewardsToGrant) || changed;
        } else {
            candidates.push_back(definition);
        }
    }
    // A task whose follow-ups are all unlocked or done was gone past: it is completed now.
    const auto children = ChildrenOfTasks();
    // The search restarts after each completion, because that can make a parent skipped past too.
    // In the chain A, B, C with only C unlocked, B is found first; once B is completed, A follows.
    for (auto next = FindSkippedPastTask(candidates, children); next != nullptr;
         next = FindSkippedPastTask(candidates, children)) {
        // Taking the task out of the candidates guarantees that the loop ends.
        std::erase(candidates, next);
        changed = InstaComplete(next, GetUnlockedTask(next->id) != nullptr, false, allRewardsToGrant) || changed;
    }
    return RemoveFlagsOfCompletedTasks() || changed;
}

// Turns the parent links round into a map from each parent to its follow-ups. The keys are plain
// pointers, so lookups need the same definition objects that Region holds.
RegionPlayerData::TaskChildren RegionPlayerData::ChildrenOfTasks() const {
    TaskChildren children;
    for (const auto& child : RegionTasks()) {
        for (const auto& parent : Region->TaskParents(child)) {
            auto& list = children[parent.get()];
            if (std::find(list.begin(), list.end(), child) == list.end()) {
                list.push_back(child);
            }
        }
    }
    return children;
}

RegionPlayerData::TaskPtr RegionPlayerData::FindSkippedPastTask(const std::vector<TaskPtr>& candidates,
                                                                const TaskChildren& children) const {
    const auto reached = [this](const TaskPtr& child) {
        return GetUnlockedTask(child->id) != nullptr || HasCompletedTask(child->id);
    };
    for (const auto& candidate : candidates) {
        const auto found = children.find(candidate.get());
        // A task without follow-ups has no entry in the map and is therefore never taken as
        // skipped past.
        if (found != children.end() && std::all_of(found->second.begin(), found->second.end(), reached)) {
            return candidate;
        }
    }
    return nullptr;
}

bool RegionPlayerData::RemoveFlagsOfCompletedTasks() {
    auto& flags = *UserData::Instance().StateFlags;
    bool changed = false;
    for (const auto& definition : RegionTasks()) {
        if (HasCompletedTask(definition->id)) {
            changed = flags.RemoveFlags(StateFlagManager::CompletedTask, definition->id, false) || changed;
            changed = flags.RemoveFlags(StateFlagManager::NewTask, definition->id, false) || changed;
        }
    }
    return changed;
}

// Completes a task without ClaimTask: no reward is granted, and items the player must own are only
// added to the owed list.
bool RegionPlayerData::InstaComplete(const TaskPtr& task, bool isActiveUnlocked, bool isMarkedComplete,
                                     ResourceList& allRewardsToGrant) {
    bool changed = false;
    if (AddCompletedTask(task->id)) {
        changed = true;
        auto playerTask = GetUnlockedTask(task->id);
        // A task that was never unlocked gets a temporary player task, just to report its
        // unlocking and then its completion. It does not join unlockedTasks, and for a travel
        // definition none is made.
        if (playerTask == nullptr && (playerTask = CreatePlayerTaskFor(task)) != nullptr) {
            playerTask->SendTaskUnlockedBIEvent();
        }
        if (playerTask != nullptr) {
            playerTask->SendTaskCompletedBIEvent(nullptr, "fix_missing");
        }
    }
    // The removal stands before "|| changed", so it also runs for a task that was completed
    // earlier but was still listed as unlocked.
    changed = std::erase_if(unlockedTasks, [&task](const PlayerTaskPtr& unlocked) {
                  return unlocked != nullptr && unlocked->id == task->id;
              }) > 0 ||
              changed;
    if (isActiveUnlocked && !isMarkedComplete) {
        changed = AddItemsNotHeld(*task, allRewardsToGrant) || changed;
    }
    return changed;
}
