#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Meta/CollectionConfig.h"
#include "Platform/Json/Record.h"

class StateFlagManager;

// The player's progress in one sticker collection: the page being filled and how many of its stickers
// are earned (which is also the index of the next one).
class CollectionPlayerData {
public:
    std::string id;
    std::int32_t activePageIdx = 0;
    std::int32_t activeStickerIdx = 0;
    // The configuration with the same id, bound after loading and on activation; never saved.
    std::shared_ptr<::CollectionConfig> CollectionConfig;

    // The sticker to earn next, or nullptr (no configuration, page or sticker).
    std::shared_ptr<StickerConfig> ActiveSticker() const;
    bool IsCompleted() const { return ActiveSticker() == nullptr; }
    // The sticker to earn next: the next one on the page, else the first of the next page. The last sticker
    // of the last collection sends "eoc_collections".
    void StickerFinished();
    // Whether the sticker is earned: its page is before the active one, or it is before the active sticker.
    bool HasSticker(std::int32_t pageIdx, std::int32_t stickerIdx) const;
    // Sign-in repair: appends the one-time items of the road positions of placed stickers that the player
    // no longer holds, page by page up to the sticker being earned. A sticker still flagged as earned is not
    // placed yet and owes nothing.
    void GrantMissingRewardsOnStartup(ResourceList& allRewardsToGrant) const;
    // The same for one page, for its stickers below `currentStickerIdx` (all of them when negative).
    void GrantMissingRewardsOnStartupForPage(ResourceList& allRewardsToGrant, std::int32_t pageIdx,
                                             std::int32_t currentStickerIdx) const;
    // "<collection id>+<page index>".
    std::string PageID(std::int32_t pageIdx) const;
    // "<page id>+<sticker index>".
    std::string StickerID(std::int32_t pageIdx, std::int32_t stickerIdx) const;

    static auto SerialMembers() {
        using T = CollectionPlayerData;
        return serial::Members(serial::Field("id", &T::id), serial::Field("p", &T::activePageIdx),
                               serial::Field("activePageIdx", &T::activePageIdx, serial::ReadOnly),
                               serial::Field("s", &T::activeStickerIdx),
                               serial::Field("activeStickerIdx", &T::activeStickerIdx, serial::ReadOnly));
    }
    SERIAL_RECORD(CollectionPlayerData);
};

// The saved section "collectionsData": one record per collection the player has started, in the order of
// starting. It has no dirty flag: a call that names its bit carries it.
class CollectionsPlayerData {
public:
    std::vector<std::shared_ptr<CollectionPlayerData>> activeCollections;

    // Links each record to the configured collection of its id (the title data's "collectionsConfig").
    void Load();
    std::string GetJson() const;

    // The record with exactly that id, or nullptr.
    std::shared_ptr<CollectionPlayerData> GetActiveCollection(std::string_view id) const;
    // The record with that id; a new one (first page, nothing earned) bound to its configuration when the
    // player has not started the collection yet.
    std::shared_ptr<CollectionPlayerData> ActivateCollection(std::string_view id);

    // Sign-in repair: removes the earned-sticker flags of configured collections that name a sticker the
    // player has not earned; true when any was removed.
    bool CheckWeirdFlags(StateFlagManager& flagsManager) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("activeCollections", &CollectionsPlayerData::activeCollections));
    }
    SERIAL_RECORD(CollectionsPlayerData);
};
