/*
 * Tracks how far the player has come in each sticker collection. A record stores just two indices,
 * the active page and the active sticker, and everything earned is derived from them together with
 * the bound configuration. Records come from saved data, followed by Load to bind them, or from
 * ActivateCollection, which binds at once. StickerFinished moves the position forward and reports
 * when every configured collection is done.
 */
#include "Meta/CollectionsPlayerData.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

// Every configured collection has a record of the player's that holds all its stickers.
bool AllConfiguredCollectionsCompleted() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->CollectionsConfig() == nullptr) {
        return false;
    }
    const auto& player = *UserData::Instance().Collections;
    const auto& configured = titleData->CollectionsConfig()->collections;
    // Null entries in the configuration count as completed, while a collection the player never
    // started has no record and makes the answer false.
    return std::all_of(configured.begin(), configured.end(), [&player](const auto& collection) {
        const auto record = collection != nullptr ? player.GetActiveCollection(collection->id) : nullptr;
        return collection == nullptr || (record != nullptr && record->IsCompleted());
    });
}

}  // namespace

std::shared_ptr<StickerConfig> CollectionPlayerData::ActiveSticker() const {
    // Any missing link gives nullptr, which IsCompleted takes as completed, so a record not bound
    // to a configuration also counts as completed.
    const auto page = CollectionConfig ? CollectionConfig->Find(activePageIdx) : nullptr;
    return page ? page->Sticker(activeStickerIdx) : nullptr;
}

bool CollectionPlayerData::HasSticker(std::int32_t pageIdx, std::int32_t stickerIdx) const {
    // Position is compared by page first, then by sticker. With page 2 and sticker 3 active, all
    // of page 1 and sticker 2 of page 2 are earned, but sticker 3 is not.
    return pageIdx < activePageIdx || (pageIdx == activePageIdx && stickerIdx < activeStickerIdx);
}

void CollectionPlayerData::StickerFinished() {
    // The page is looked up before the indices move, because its size decides whether the page is
    // full.
    const auto page = CollectionConfig ? CollectionConfig->Find(activePageIdx) : nullptr;
    ++activeStickerIdx;
    // On a page of 9 stickers, finishing index 8 makes the index 9, so the position becomes the
    // next page at 0. After the last page no page is found, and that is what marks the collection
    // completed. Without a page the sticker index still advances, but the page never does.
    if (page != nullptr && static_cast<std::size_t>(activeStickerIdx) >= page->stickers.size()) {
        ++activePageIdx;
        activeStickerIdx = 0;
    }
    // The check on this record comes first, so the other collections are searched only when this
    // one is complete.
    if (IsCompleted() && AllConfiguredCollectionsCompleted()) {
        AnalyticsEvents::Send()("eoc_collections", AppsFlyerContent::PlayFab, AFData{});
    }
}

// For the id "animals", page 2 gives "animals+2" and its sticker 4 gives "animals+2+4".
std::string CollectionPlayerData::PageID(std::int32_t pageIdx) const { return fmt::format("{0}+{1}", id, pageIdx); }

std::string CollectionPlayerData::StickerID(std::int32_t pageIdx, std::int32_t stickerIdx) const {
    return fmt::format("{0}+{1}", PageID(pageIdx), stickerIdx);
}

// Completed collections stay in the list, so they are found here too.
std::shared_ptr<CollectionPlayerData> CollectionsPlayerData::GetActiveCollection(std::string_view id) const {
    const auto found = std::find_if(activeCollections.begin(), activeCollections.end(),
                                    [id](const auto& collection) { return collection && collection->id == id; });
    return found != activeCollections.end() ? *found : nullptr;
}

namespace {

std::shared_ptr<CollectionConfig> ConfiguredCollection(std::string_view id) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData ? titleData->CollectionsConfig()->Item(id) : nullptr;
}

}  // namespace

std::shared_ptr<CollectionPlayerData> CollectionsPlayerData::ActivateCollection(std::string_view id) {
    // Returning the existing record keeps its progress and avoids a second one with the same id,
    // which lookups would never reach.
    if (auto active = GetActiveCollection(id)) {
        return active;
    }
    auto created = std::make_shared<CollectionPlayerData>();
    created->id = std::string(id);
    // The result is nullptr when the title data is absent or has no such id; the record is added
    // all the same and can be bound by a later Load.
    created->CollectionConfig = ConfiguredCollection(id);
    activeCollections.push_back(created);
    return created;
}

void CollectionsPlayerData::Load() {
    for (const auto& collection : activeCollections) {
        if (collection) {
            // The configuration is not among the serialized members, so loaded records have none
            // until this runs. Running it again replaces each link with the current configuration.
            collection->CollectionConfig = ConfiguredCollection(collection->id);
        }
    }
}

std::string CollectionsPlayerData::GetJson() const { return serial::ToText(*this, serial::Mode::Sparse); }

SERIAL_DEFINE(CollectionPlayerData)
SERIAL_DEFINE(CollectionsPlayerData)
