#pragma once

#include "Data/Economy/Resource.h"

// What a claim granted or awarded, in order; the caller adds it to the level's rewards and shows it.
class ClaimTaskResult {
public:
    ResourceList Rewards;
};
