#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/PersistentSingleton.h"

class FrameAnimation;
class FrameAnimator;
class IFrameProvider;
namespace engine {
class Material;
class Transform;
}  // namespace engine
// The sign-in services by their numbers (Facebook 0, Apple 1, Google 2, Test 3, Guest 4); the backend client
// defines them.
enum class LoginService : std::int32_t;

// The shared art that code (rather than a screen's table) asks for: icons by resource code and by sign-in
// service, sprites from the game's atlases, the special UI materials and the "splash" that marks where a
// reward lands. Its icons, materials, animation and first atlases come with its template (SpriteProviderNodes.h
// in UI); an atlas asked for by id and not held yet is loaded from "atlases/" + id on first use and kept.
class SpriteProvider : public PersistentSingleton<SpriteProvider> {
public:
    static constexpr std::string_view AtlasAddressPrefix = "atlases/";

    // Atlas ids callers pass (each, after "atlases/", its address); an event's id or theme works as well.
    static constexpr const char* main_menu = "main_menu";
    static constexpr const char* wagon_added = "wagon_added";
    static constexpr const char* task_icons = "task_icons";
    static constexpr const char* map2d = "map2d";
    static constexpr const char* letter_powers = "letter_powers";
    static constexpr const char* dialog = "dialog";
    static constexpr const char* languages = "languages";
    static constexpr const char* ingame = "ingame";
    static constexpr const char* vizur_xp = "vizur_xp";
    static constexpr const char* vizur_xp_reward_road = "vizur_xp_reward_road";
    static constexpr const char* friends = "friends";
    static constexpr const char* events = "events";
    static constexpr const char* eventTokens = "eventTokens";
    static constexpr const char* new_shop = "new_shop";
    static constexpr const char* old_shop = "old_shop";
    // Material names and the splash animation's id.
    static constexpr const char* additive = "additive";
    static constexpr const char* sepia = "sepia";
    static constexpr const char* bluepia = "bluepia";
    static constexpr const char* purpia = "purpia";
    static constexpr const char* splash = "splash";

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
    engine::Ref<ui::Sprite> skip_ad_icon;
    engine::Ref<ui::Sprite> facebook_icon;
    engine::Ref<ui::Sprite> apple_icon;
    engine::Ref<ui::Sprite> google_icon;
    std::shared_ptr<engine::Material> additive_material;
    std::shared_ptr<engine::Material> sepia_material;
    std::shared_ptr<engine::Material> bluepia_material;
    std::shared_ptr<engine::Material> purpia_material;
    std::shared_ptr<FrameAnimation> splash_anim;
    std::vector<engine::Ref<assets::SpriteAtlas>> m_Atlases;

    // The small icon of a currency, hint, XP kind or ad credit (exact, case-sensitive codes); nullptr else.
    ui::Sprite* GetResourceIcon(const std::string& resource) const;
    // Facebook, Apple and Google have an icon; the test and guest services none.
    ui::Sprite* GetServiceIcon(LoginService service) const;
    // The sprite of that name in the atlas of that id; an empty id asks every held atlas in order. A miss
    // is nullptr whether or not the caller marked the sprite as mandatory.
    ui::Sprite* GetFromAtlas(const std::string& fileName, const std::string& atlasId, bool mandatory);
    // One of the four materials by name; with `makeCopy` a new copy the caller owns and may change. nullptr
    // for another name.
    std::shared_ptr<engine::Material> GetMaterial(const std::string& material, bool makeCopy) const;
    // "splash"; nullptr for another id.
    IFrameProvider* GetFrameAnimation(const std::string& animID) const;
    // A splash under `parent` at the world `position`, turned at random, playing at once and destroyed at its
    // end. nullptr without the animation.
    FrameAnimator* CreateSplash(engine::Transform* parent, engine::Vector3 position, float scale) const;
    // The same, hidden until `sequence` reaches it: appended there, its frames over the animation's own
    // length, fading out over their last 0.15 s, then destroyed.
    FrameAnimator* CreateSplash(const tween::SequencePtr& sequence, engine::Transform* parent,
                                engine::Vector3 position, float scale) const;

    // The same lookups on the live provider; nullptr while there is none.
    static ui::Sprite* FindResourceIcon(const std::string& resource);
    static ui::Sprite* FindInAtlas(const std::string& fileName, const std::string& atlasId, bool mandatory = true);

private:
    assets::SpriteAtlas* FindHeldAtlas(const std::string& atlasId) const;
    assets::SpriteAtlas* LoadAtlas(const std::string& atlasId);
};
