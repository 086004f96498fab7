#pragma once

#include <cstdint>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Record.h"

// One position of an album page's reward road: reached when that many stickers of the page are placed.
class CollectionRewardConfig {
public:
    // Placed stickers of the page that reach the position, from 1.
    std::int32_t stickerCount = 0;
    ResourceList rewards;

    static auto SerialMembers() {
        using T = CollectionRewardConfig;
        return serial::Members(serial::Field("stickerCount", &T::stickerCount), serial::Field("rewards", &T::rewards));
    }
    SERIAL_RECORD(CollectionRewardConfig);
};
