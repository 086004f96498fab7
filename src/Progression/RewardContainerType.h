#pragma once

#include <cstdint>
#include <string>

// The picture that presents a list of rewards: a task row's reward icon, the reward screen's chest.
enum class RewardContainerType : std::int32_t {
    PurpleChest = 0,
    SmallChest = 1,
    BigChest = 2,
    TrainPartBox = 3,
    WagonBox = 4,
    Story = 5,
    SouvenirChest = 6,
    None = 7,
};

// The type's name in lower_underscore form ("big_chest"); empty for None.
std::string RewardContainerName(RewardContainerType type);
