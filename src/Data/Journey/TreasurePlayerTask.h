#pragma once

#include <string>

#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Platform/Engine/SeededRandom.h"

// A treasure chest placed at a landmark: a won level there opens it and the chest moves on. Its definition is
// shared through the region configuration and holds the chest's current landmark.
class TreasurePlayerTask : public PlayerTask {
public:
    // The reward that stands for the chest itself: the first kind of reward container.
    static constexpr std::string_view ChestID = "PurpleChest";

    // The chest's contents, drawn when the chest is placed.
    ResourceList rewards;
    // The chest's landmark as saved; taken over by the definition when the task is linked.
    std::string landmark;

    bool IsTreasureTask() const override { return true; }
    // A chest is never done: opening it moves it on.
    bool IsFullyCompleted() const override { return false; }
    // The shared definition takes the chest's landmark: none for a new chest, the saved one for a loaded chest.
    void LinkTaskData(std::shared_ptr<TaskData> taskData, bool created) override;
    // The chest and its contents (drawn now when they never were); the chest leaves its landmark, which
    // becomes one of the recent chest landmarks, and the region places its chests again.
    ResourceList OnLevelWon() override;

    // Draws the contents of a "default" treasure.
    void SetNewRewards(engine::SeededRandom& rng);
    // Places the chest at a landmark with new contents; an empty landmark takes it off the map (false).
    bool ChangeLandmark(const std::string& lm, engine::SeededRandom& rng);

    // The landmark written: the definition's when linked, else the one read (an unlinked chest keeps it).
    std::string SavedLandmark() const;
    void SetSavedLandmark(std::string value) { landmark = std::move(value); }

    static auto SerialMembers() {
        using C = TreasurePlayerTask;
        return serial::Members(serial::Inherit<PlayerTask>(), serial::Field("rewards", &C::rewards),
                               serial::Property("landmark", &C::SavedLandmark, &C::SetSavedLandmark));
    }
    SERIAL_RECORD(TreasurePlayerTask);
};
