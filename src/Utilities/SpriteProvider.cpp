#include "Utilities/SpriteProvider.h"

#include <algorithm>

#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"

ui::Sprite* SpriteProvider::GetResourceIcon(const std::string& resource) const {
    const std::pair<std::string_view, const engine::Ref<ui::Sprite>*> icons[] = {
        {"CO", &coin_icon},         {"DI", &diamond_icon},        {"H1", &hint_icon},
        {"H2", &hint2_icon},        {"H3", &hint3_icon},          {"H4", &hint4_icon},
        {"H5", &hint5_icon},        {"coin_ad", &ad_icon},        {"xp_ration_ad", &ad_icon},
        {"xp", &vizur_xp_icon},     {"xp_ration", &vizur_xp_icon}, {"friend_xp", &friend_xp_icon}};
    for (const auto& [code, icon] : icons) {
        if (code == resource) {
            return icon->Get();
        }
    }
    return nullptr;
}

ui::Sprite* SpriteProvider::GetFromAtlas(const std::string& fileName, const std::string& atlasId, bool /*mandatory*/) {
    if (atlasId.empty()) {
        for (const auto& atlas : m_Atlases) {
            if (ui::Sprite* sprite = atlas ? atlas->GetSprite(fileName) : nullptr) {
                return sprite;
            }
        }
        return nullptr;
    }
    assets::SpriteAtlas* atlas = FindHeldAtlas(atlasId);
    if (atlas == nullptr) {
        atlas = LoadAtlas(atlasId);
    }
    return atlas != nullptr ? atlas->GetSprite(fileName) : nullptr;
}

// The first held atlas of that name decides, even when it lacks the sprite.
assets::SpriteAtlas* SpriteProvider::FindHeldAtlas(const std::string& atlasId) const {
    for (const auto& atlas : m_Atlases) {
        if (!atlas) {
            LVDebug::Verify(false, LogTag::Assets, "An Atlas in SpriteProvider does not exist, has become null!");
            continue;
        }
        if (atlas->name() == atlasId) {
            return atlas.Get();
        }
    }
    return nullptr;
}

assets::SpriteAtlas* SpriteProvider::LoadAtlas(const std::string& atlasId) {
    const std::string address = std::string(AtlasAddressPrefix) + atlasId;
    auto* atlas = LVAddressables::LoadAssetObject<assets::SpriteAtlas>(address, false);
    if (atlas != nullptr && std::find(m_Atlases.begin(), m_Atlases.end(), atlas) == m_Atlases.end()) {
        m_Atlases.emplace_back(atlas);
    }
    return atlas;
}

ui::Sprite* SpriteProvider::FindResourceIcon(const std::string& resource) {
    const SpriteProvider* provider = Instance();
    return provider != nullptr ? provider->GetResourceIcon(resource) : nullptr;
}

ui::Sprite* SpriteProvider::FindInAtlas(const std::string& fileName, const std::string& atlasId, bool mandatory) {
    SpriteProvider* provider = Instance();
    return provider != nullptr ? provider->GetFromAtlas(fileName, atlasId, mandatory) : nullptr;
}
