#pragma once

#include <string>

#include "Data/PlayerTask.h"
#include "Data/Resource.h"

// A treasure chest placed at a landmark: a won level there opens it and the chest moves on. Its definition is
// shared through the region configuration and holds the chest's current landmark.
class TreasurePlayerTask : public PlayerTask {
public:
    // The chest's contents, drawn when the chest is placed.
    ResourceList rewards;
    // The chest's landmark as saved; taken over by the definition when the task is linked.
    std::string landmark;

    bool IsTreasureTask() const override { return true; }

    // The landmark written: the definition's when linked, else the one read (an unlinked chest keeps it).
    std::string SavedLandmark() const;
    void SetSavedLandmark(std::string value) { landmark = std::move(value); }

    static auto SerialMembers() {
        using C = TreasurePlayerTask;
        return serial::Members(serial::Inherit<PlayerTask>(), serial::Field("rewards", &C::rewards),
                               serial::Property("landmark", &C::SavedLandmark, &C::SetSavedLandmark));
    }
};

inline const bool kTreasurePlayerTaskRegistered = serial::RegisterKind<TreasurePlayerTask>("TreasurePlayerTask");
