#include "Meta/MiniPlayerStats.h"

#include "Platform/Json/RecordCodec.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/LVAddressables.h"

ui::Sprite* MiniPlayerStats::FindAvatarSprite(const std::string& avatarURL) {
    if (avatarURL.empty()) {
        return nullptr;
    }
    if (const PlayFabManager* manager = PlayFabManager::GetInstance()) {
        if (const auto item = manager->CatalogItems().GetCatalogItem(avatarURL)) {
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
