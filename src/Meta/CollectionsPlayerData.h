#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/Serial.h"

// The player's progress in one sticker collection: the page being filled and the stickers earned on it.
class CollectionPlayerData {
public:
    std::string id;
    std::int32_t activePageIdx = 0;
    std::int32_t activeStickerIdx = 0;
    // The collection's configuration record, linked on loading; null when the configuration has no such id.
    serial::Json CollectionConfig;

    static auto SerialMembers() {
        using C = CollectionPlayerData;
        return serial::Members(serial::Field("id", &C::id), serial::Field("p", &C::activePageIdx),
                               serial::Field("s", &C::activeStickerIdx));
    }
};

// The saved section "collectionsData": one record per collection the player has started, in the order of
// starting. It has no dirty flag: a call that names its bit carries it.
class CollectionsPlayerData {
public:
    std::vector<std::shared_ptr<CollectionPlayerData>> activeCollections;

    // Links each record to the configured collection of its id (the title data's "collectionsConfig").
    void Load();
    std::string GetJson() const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("activeCollections", &CollectionsPlayerData::activeCollections));
    }
};
