/*
 * Describes the sprite provider as a template with a single node, which adds a SpriteProvider and
 * has Equip fill it with icons, materials and the splash animation. The table is built once and
 * shared by all callers.
 */
#include <memory>
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Material.h"
#include "UI/SpriteProviderNodes.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/SpriteProvider.h"

namespace {

constexpr int kSplashFrames = 4;

// The name is the path below "ui/", so "coin" loads "ui/coin".
engine::Ref<ui::Sprite> Icon(const char* name) { return LVAddressables::LoadAssetSprite(std::string("ui/") + name, false); }

// The materials' look comes from their shaders; the game only reads and tints them.
std::shared_ptr<engine::Material> NewMaterial(const char* name) { return std::make_shared<engine::Material>(name); }

std::shared_ptr<FrameAnimation> Splash() {
    auto splash = std::make_shared<FrameAnimation>();
    splash->SetName(SpriteProvider::splash);
    // Frames are numbered from 1, "ui/splash_1" to "ui/splash_4". One that fails to load is left
    // out and the later ones move up: without the second, m_Frames holds 1, 3 and 4.
    for (int frame = 1; frame <= kSplashFrames; ++frame) {
        if (const engine::Ref<ui::Sprite> sprite = LVAddressables::LoadAssetSprite("ui/splash_" + std::to_string(frame), false)) {
            splash->m_Frames.push_back(sprite);
        }
    }
    return splash;
}

// Asset names don't always match the fields: vizur_xp_icon takes "xp". The materials are new
// objects named by SpriteProvider's own constants.
void Equip(SpriteProvider& provider) {
    provider.coin_icon = Icon("coin");
    provider.diamond_icon = Icon("diamond");
    provider.hint_icon = Icon("hint");
    provider.hint2_icon = Icon("hint2");
    provider.hint3_icon = Icon("hint3");
    provider.hint4_icon = Icon("hint4");
    provider.hint5_icon = Icon("hint5");
    provider.ad_icon = Icon("ad");
    provider.vizur_xp_icon = Icon("xp");
    provider.friend_xp_icon = Icon("friend_xp");
    provider.skip_ad_icon = Icon("skip_ad");
    provider.facebook_icon = Icon("facebook");
    provider.apple_icon = Icon("apple");
    provider.google_icon = Icon("google");
    provider.additive_material = NewMaterial(SpriteProvider::additive);
    provider.sepia_material = NewMaterial(SpriteProvider::sepia);
    provider.bluepia_material = NewMaterial(SpriteProvider::bluepia);
    provider.purpia_material = NewMaterial(SpriteProvider::purpia);
    provider.splash_anim = Splash();
}

}  // namespace

const assets::TemplateTable& SpriteProviderTemplate() {
    // Static like the table, which refers to the nodes after this function has returned.
    static const assets::TemplateNode nodes[] = {
        {.id = SpriteProviderNode::Root, .make = assets::Add<SpriteProvider>(Equip)},
    };
    // The address comes from the descriptor, so the two can't differ. The descriptor holds just a
    // pointer to this function, so reading it here doesn't call back into it.
    static const assets::TemplateTable table{.address = kSpriteProvider.address, .nodes = nodes};
    return table;
}
