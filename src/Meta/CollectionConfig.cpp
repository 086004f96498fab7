/*
 * Answers index lookups in a collection's pages and stickers and finds the reward tied to a
 * sticker. Both index lookups share At, which turns an index outside the list into nullptr.
 */
#include "Meta/CollectionConfig.h"

#include "Platform/Json/RecordCodec.h"

namespace {

template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, std::int32_t index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

}  // namespace

std::shared_ptr<StickerConfig> CollectionPageConfig::Sticker(std::int32_t stickerIdx) const {
    return At(stickers, stickerIdx);
}

const ResourceList* CollectionPageConfig::GetRewardsForStickerIdx(std::int32_t stickerIdx) const {
    for (const auto& position : rewardsRoad) {
        // Indices start at 0 and counts at 1, so the sticker at index 2 matches the position with
        // count 3. The 64-bit sum keeps the largest index from overflowing. The result points into
        // the configuration and lives only as long as it.
        if (position && std::int64_t{position->stickerCount} == std::int64_t{stickerIdx} + 1) {
            return &position->rewards;
        }
    }
    return nullptr;
}

std::shared_ptr<CollectionPageConfig> CollectionConfig::Find(std::int32_t pageIdx) const { return At(pages, pageIdx); }

SERIAL_DEFINE(StickerConfig)
SERIAL_DEFINE(CollectionPageConfig)
SERIAL_DEFINE(CollectionConfig)
