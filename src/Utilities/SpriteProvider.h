#pragma once

#include <string>
#include <vector>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/PersistentSingleton.h"

// Icons by resource code and sprites from the game's atlases. The icon fields and the first atlases are
// wired by whoever builds the provider; an atlas asked for by id and not held yet is loaded from
// "atlases/" + id on first use and kept.
class SpriteProvider : public PersistentSingleton<SpriteProvider> {
public:
    static constexpr std::string_view AtlasAddressPrefix = "atlases/";

    engine::Ref<ui::Sprite> coin_icon;
    engine::Ref<ui::Sprite> diamond_icon;
    engine::Ref<ui::Sprite> hint_icon;
    engine::Ref<ui::Sprite> hint2_icon;
    engine::Ref<ui::Sprite> hint3_icon;
    engine::Ref<ui::Sprite> hint4_icon;
    engine::Ref<ui::Sprite> hint5_icon;
    engine::Ref<ui::Sprite> ad_icon;
    engine::Ref<ui::Sprite> vizur_xp_icon;
    engine::Ref<ui::Sprite> friend_xp_icon;
    std::vector<engine::Ref<assets::SpriteAtlas>> m_Atlases;

    // The small icon of a currency, hint, XP kind or ad credit (exact, case-sensitive codes); nullptr else.
    ui::Sprite* GetResourceIcon(const std::string& resource) const;
    // The sprite of that name in the atlas of that id; an empty id asks every held atlas in order. A miss
    // is nullptr whether or not the caller marked the sprite as mandatory.
    ui::Sprite* GetFromAtlas(const std::string& fileName, const std::string& atlasId, bool mandatory);

    // The same lookups on the live provider; nullptr while there is none.
    static ui::Sprite* FindResourceIcon(const std::string& resource);
    static ui::Sprite* FindInAtlas(const std::string& fileName, const std::string& atlasId, bool mandatory = true);

private:
    assets::SpriteAtlas* FindHeldAtlas(const std::string& atlasId) const;
    assets::SpriteAtlas* LoadAtlas(const std::string& atlasId);
};
