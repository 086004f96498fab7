#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/Condition.h"
#include "Meta/CollectionRewardConfig.h"
#include "Platform/Json/Record.h"

// One sticker of an album page: the goal of the collection task while it is the next one to earn.
class StickerConfig {
public:
    std::shared_ptr<Condition> goal;

    static auto SerialMembers() { return serial::Members(serial::Field("goal", &StickerConfig::goal)); }
    SERIAL_RECORD(StickerConfig);
};

// One album page: its reward road and its stickers in order (indices from 0).
class CollectionPageConfig {
public:
    std::vector<std::shared_ptr<CollectionRewardConfig>> rewardsRoad;
    std::vector<std::shared_ptr<StickerConfig>> stickers;

    // The sticker at that index, or nullptr.
    std::shared_ptr<StickerConfig> Sticker(std::int32_t stickerIdx) const;
    // What the road pays when the sticker is placed: the rewards of the first position reached by that many
    // placed stickers, or nullptr when the sticker reaches none.
    const ResourceList* GetRewardsForStickerIdx(std::int32_t stickerIdx) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("rewardsRoad", &CollectionPageConfig::rewardsRoad),
                               serial::Field("stickers", &CollectionPageConfig::stickers));
    }
    SERIAL_RECORD(CollectionPageConfig);
};

// One sticker collection: an album of pages (indices from 0), and the word sizes its levels prefer.
class CollectionConfig {
public:
    std::string id;
    std::vector<std::shared_ptr<CollectionPageConfig>> pages;
    std::vector<std::int32_t> preferredWordSizes;

    // The page at that index, or nullptr.
    std::shared_ptr<CollectionPageConfig> Find(std::int32_t pageIdx) const;

    static auto SerialMembers() {
        using T = CollectionConfig;
        return serial::Members(serial::Field("id", &T::id), serial::Field("pages", &T::pages),
                               serial::Field("preferredWordSizes", &T::preferredWordSizes));
    }
    SERIAL_RECORD(CollectionConfig);
};
