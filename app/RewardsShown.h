#pragma once

#include "Data/Economy/Resource.h"
#include "Platform/Engine/Routine.h"

// What a won level's task paid, presented on the reward screen as the arrival on the main screen will present
// it: the rewards were granted with the level's end, the screen only shows them and lets the counters catch
// up. The routine ends once the player has collected them and the screen has gone.
class RewardsShown {
public:
    static engine::Routine CoShow(ResourceList granted);
};
