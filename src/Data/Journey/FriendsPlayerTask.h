#pragma once

#include "Data/Journey/PlayerTask.h"
#include "Meta/FriendsFeatureType.h"

// The one-game task of a friends game; lives for that game only and is never saved (it has no class name, so
// writing one fails instead of saving a task that cannot be read back as what it was).
class FriendsPlayerTask : public PlayerTask {
public:
    FriendsFeatureType FriendFeatureType = FriendsFeatureType::Doveva;

    // A friends game is one level long and never reaches a goal.
    bool IsCompleted() const override { return false; }
    // The game starts with an empty level state; the friends screen replaces it with a saved one.
    void LinkTaskData(std::shared_ptr<TaskData> taskData, bool created) override;
    // A friends game leaves the journey's progress and level records alone.
    void UpdateStatusValuesOnFinishLevel(int32_t /*basicProgressEarned*/, int32_t /*extraProgressEarned*/,
                                         int32_t /*wordSizeFromLevel*/, const std::string& /*uniqueId*/) override {}
    // The level state cleared, then copies of the game's configured level-finished rewards.
    ResourceList OnLevelWon() override;
};
