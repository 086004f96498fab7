/*
 * Adapts the general player task to a single friends game: linking gives it a blank level state,
 * and winning adds the rewards configured for its FriendFeatureType to those of the base task.
 */
#include "Data/Journey/FriendsPlayerTask.h"

#include "Data/Config/TitleDataManager.h"
#include "Meta/FriendsConfig.h"

void FriendsPlayerTask::LinkTaskData(std::shared_ptr<TaskData> taskData, bool /*created*/) {
    // The base class is told false whatever the caller passed, so the created flag has no effect
    // here.
    PlayerTask::LinkTaskData(std::move(taskData), false);
    CreateLevelState("");
}

// Copies, so that whatever the caller does with a granted reward never changes the configuration.
ResourceList FriendsPlayerTask::OnLevelWon() {
    ResourceList rewards = PlayerTask::OnLevelWon();
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto feature = titleData != nullptr ? titleData->FriendsConfig()->FriendsFeature(FriendFeatureType) : nullptr;
    // Without title data or a matching feature the win still succeeds, with the base rewards only.
    if (feature == nullptr) {
        return rewards;
    }
    for (const auto& reward : feature->levelFinishedRewards) {
        if (reward != nullptr) {
            rewards.push_back(reward->Copy());
        }
    }
    return rewards;
}
