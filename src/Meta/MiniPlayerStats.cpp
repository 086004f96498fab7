/*
 * Picks the images for a player's avatar and its overlay from the catalogue, the friends atlas or
 * the addressable assets.
 */
#include "Meta/MiniPlayerStats.h"

#include "Data/Economy/CatalogItemsManager.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/SpriteProvider.h"

ui::Sprite* MiniPlayerStats::FindAvatarSprite(const std::string& avatarURL) {
    if (avatarURL.empty()) {
        return nullptr;
    }
    if (const CatalogItemsManager* catalogue = CatalogItemsManager::Instance()) {
        // Falls through to the "mystery" face in three cases: there is no catalogue, it has no
        // such item, or the item has no big image.
        if (const auto item = catalogue->GetCatalogItem(avatarURL)) {
            if (ui::Sprite* sprite = item->GetBigSprite()) {
                return sprite;
            }
        }
    }
    return SpriteProvider::FindInAtlas("mystery", "friends");
}

// Most players wear no overlay: asking for the bare folder would only report a missing asset.
ui::Sprite* MiniPlayerStats::FindAvatarOverlay(const std::string& overlay) {
    return overlay.empty() ? nullptr : LVAddressables::LoadAssetSprite("avatar_overlay/" + overlay);
}

SERIAL_DEFINE(MiniPlayerStats)
