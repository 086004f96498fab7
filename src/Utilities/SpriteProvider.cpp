/*
 * Looks up icons, atlas sprites and materials by name and makes the splash animations. Atlas
 * lookups go through a list of held atlases, which grows when a named atlas has to be loaded. The
 * static lookups forward to the live instance and give nullptr when there is none. A splash either
 * plays by itself or is driven by a tween sequence that shows, plays and destroys it.
 */
#include "Utilities/SpriteProvider.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Transforms.h"

namespace {

constexpr std::int32_t kFacebook = 0;
constexpr std::int32_t kApple = 1;
constexpr std::int32_t kGoogle = 2;
constexpr float kSplashTurn = 180.0F;
constexpr float kSplashFade = 0.15F;

}  // namespace

ui::Sprite* SpriteProvider::GetResourceIcon(const std::string& resource) const {
    // The table points at the members instead of copying them, and several codes may share one
    // icon, as both ad codes do. An unknown code gives nullptr.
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

ui::Sprite* SpriteProvider::GetServiceIcon(LoginService service) const {
    switch (static_cast<std::int32_t>(service)) {
        case kFacebook: return facebook_icon.Get();
        case kApple: return apple_icon.Get();
        case kGoogle: return google_icon.Get();
        default: return nullptr;
    }
}

ui::Sprite* SpriteProvider::GetFromAtlas(const std::string& fileName, const std::string& atlasId, bool /*mandatory*/) {
    // Without an atlas id the held atlases are searched in order, the first sprite found wins, and
    // nothing is loaded.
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
            // A dead entry is reported and passed over, so a later atlas can still match.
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
    // An atlas whose own name differs from the id is missed by FindHeldAtlas and loaded again at
    // each request; this test keeps it from being listed twice.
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

std::shared_ptr<engine::Material> SpriteProvider::GetMaterial(const std::string& material, bool makeCopy) const {
    const std::pair<std::string_view, const std::shared_ptr<engine::Material>*> materials[] = {
        {sepia, &sepia_material}, {bluepia, &bluepia_material}, {purpia, &purpia_material}, {additive, &additive_material}};
    for (const auto& [name, stored] : materials) {
        if (name == material) {
            // Without `makeCopy` the caller shares the stored material, so a change to it shows
            // wherever it is used. The second test keeps an empty pointer from being dereferenced.
            return makeCopy && *stored ? engine::Material::Copy(**stored) : *stored;
        }
    }
    return nullptr;
}

IFrameProvider* SpriteProvider::GetFrameAnimation(const std::string& animID) const {
    return animID == splash ? splash_anim.get() : nullptr;
}

FrameAnimator* SpriteProvider::CreateSplash(engine::Transform* parent, engine::Vector3 position, float scale) const {
    if (!splash_anim) {
        return nullptr;
    }
    FrameAnimator* animator = splash_anim->Create(true, true);
    engine::GameObject& object = *animator->gameObject();
    object.SetName("SPLASH");
    object.AddComponent<ui::RectTransform>();
    object.transform()->SetParent(parent, false);
    // The position is set after the parent, because attaching without keeping the world position
    // would move the object again.
    object.transform()->SetPosition(position);
    object.transform()->SetLocalScale({scale, scale, scale});
    // Splashes land on controls (a row's play button under its stamp): they take none of their taps.
    if (auto* image = object.GetComponent<ui::Image>()) {
        image->SetRaycastTarget(false);
    }
    Transforms::RandomLocalRotationZ(animator, kSplashTurn);
    return animator;
}

// Builds the splash hidden and adds its whole life to the end of `sequence`: activate, play the
// frames while fading at the end, destroy. The returned animator is therefore valid until the
// sequence has run.
FrameAnimator* SpriteProvider::CreateSplash(const tween::SequencePtr& sequence, engine::Transform* parent,
                                            engine::Vector3 position, float scale) const {
    FrameAnimator* animator = CreateSplash(parent, position, scale);
    if (animator == nullptr) {
        return nullptr;
    }
    // The sequence's frame tween drives the animation, so the animator must not run on its own as
    // well.
    animator->SetEnabled(false);
    engine::GameObject* object = animator->gameObject();
    object->SetActive(false);
    Transforms::RandomLocalRotationZ(animator, kSplashTurn);
    // Taken before anything is appended, this is the time at which the splash begins.
    const float start = sequence->Duration();
    DoTween::AppendActivate(sequence, object);
    if (const auto frames = animator->DoFrames()) {
        sequence->Append(frames);
        if (ui::Image* image = object->GetComponent<ui::Image>()) {
            auto fade = DoTween::DoFade(image, 0.0F, kSplashFade);
            fade->SetEase(tween::Ease::OutCubic);
            // The fade ends with the last frame: a start of 1.0 and frames of 0.5 put it at 1.35.
            // For frames shorter than the fade, such as 0.1, the maximum holds it at 1.0 instead
            // of 0.95, before the splash is shown.
            sequence->Insert(std::max(start, start + frames->Duration() - kSplashFade), fade);
        }
    }
    // Appended last, so the object outlives the tweens that work on it; without a frame tween it
    // follows the activation directly.
    DoTween::AppendDestroy(sequence, object);
    return animator;
}
