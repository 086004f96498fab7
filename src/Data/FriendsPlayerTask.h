#pragma once

#include "Data/PlayerTask.h"
#include "Meta/FriendsFeatureType.h"

// The one-game task of a friends game; lives for that game only and is never saved (it has no class name, so
// writing one fails instead of saving a task that cannot be read back as what it was).
class FriendsPlayerTask : public PlayerTask {
public:
    FriendsFeatureType FriendFeatureType = FriendsFeatureType::Doveva;
};
