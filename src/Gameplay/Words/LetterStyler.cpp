/*
 * Chooses and applies the looks of the letter orbs and lands small icons on them. Awake must run
 * first, as it spreads the shared label materials over the combo and golden looks and loads the
 * orbs' frame animations. UpdateLetterOrb then picks a look from the combo counter, the orb's
 * golden state and the active collection; changing the counter alone restyles nothing until it is
 * called again. Icons move between a container, where they wait hidden, and the top layer of an
 * orb.
 */
#include "Gameplay/Words/LetterStyler.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/Config/CurrentConfigValues.h"
#include "Platform/Assets/DataAssets.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/LVAddressables.h"

namespace {

constexpr float kIconLandTime = 0.33f;
constexpr float kIconLandDelay = 0.1f;
constexpr float kSparkleScale = 2.0f;

// Writes into chosen itself and leaves alone any part already set. A part missing from both looks
// stays missing.
void FillMissing(LetterStylingInfo& chosen, const LetterStylingInfo& source) {
    if (!chosen.sprite) {
        chosen.sprite = source.sprite;
    }
    if (!chosen.letterMaterial) {
        chosen.letterMaterial = source.letterMaterial;
    }
    if (!chosen.scoreValueMaterial) {
        chosen.scoreValueMaterial = source.scoreValueMaterial;
    }
}

}  // namespace

LetterStyler::LetterStyler() = default;
LetterStyler::~LetterStyler() = default;

void LetterStyler::Awake() {
    LoadOrbEffects();
    // Replaces whatever label materials the looks had, and misses looks added after Awake.
    // OverrideStyling is left out; it gets its missing materials from FillMissing.
    auto share = [this](std::vector<LetterStylingStates>& looks) {
        for (LetterStylingStates& look : looks) {
            look.normal.letterMaterial = m_NormalLetterMaterial;
            look.normal.scoreValueMaterial = m_NormalScoreValueMaterial;
            look.selected.letterMaterial = m_SelectedLetterMaterial;
            look.selected.scoreValueMaterial = m_SelectedScoreValueMaterial;
        }
    };
    share(m_ComboLevelStylings);
    share(m_CustomStyling);
    share(m_ComboLevelStylingsSingle);
}

namespace {

// Frames are numbered from 1 and the first gap ends the search: with splash_1, splash_2 and
// splash_4 only two are taken. No frame at all gives null rather than an empty animation.
std::shared_ptr<FrameAnimation> EffectOf(const assets::SpriteAtlas& atlas, const char* frame) {
    auto effect = std::make_shared<FrameAnimation>();
    for (int i = 1; ui::Sprite* sprite = atlas.GetSprite(frame + std::to_string(i)); ++i) {
        effect->m_Frames.emplace_back(sprite);
    }
    return effect->m_Frames.empty() ? nullptr : effect;
}

}  // namespace

// The atlas stays loaded while the level's orbs may play its frames.
void LetterStyler::LoadOrbEffects() {
    m_EffectsAtlas = LVAddressables::LoadAssetObject<assets::SpriteAtlas>(kEffectsAtlas, false);
    if (const assets::SpriteAtlas* atlas = m_EffectsAtlas.Get()) {
        m_OrbSplash = EffectOf(*atlas, "splash_");
        m_OrbTouchRipple = EffectOf(*atlas, "ripple_");
    }
}

// Gives back the one load made in LoadOrbEffects, and does nothing if that load found no atlas.
void LetterStyler::OnDestroy() {
    if (assets::SpriteAtlas* atlas = m_EffectsAtlas.Get()) {
        LVAddressables::Release(atlas);
    }
}

const std::vector<LetterStylingStates>& LetterStyler::ComboSet() const {
    return CurrentConfigValues().singleComboMeter.Value() ? m_ComboLevelStylingsSingle : m_ComboLevelStylings;
}

void LetterStyler::UpdateLetterOrb(LetterOrb& orb) {
    const std::string collection = ActiveCollectionId ? ActiveCollectionId() : std::string();
    const std::vector<LetterStylingStates>& comboSet = ComboSet();
    static const LetterStylingStates kNoLook;
    // The empty check has to come first, since clamping to an upper bound of -1 would be
    // undefined. With three looks a counter of 5 uses index 2 and a negative one index 0.
    const LetterStylingStates& comboLook =
        comboSet.empty() ? kNoLook
                         : comboSet[static_cast<std::size_t>(std::clamp(m_ComboCounter, 0, static_cast<int>(comboSet.size()) - 1))];
    // The base look is recognised by its normal sprite, not by its index, and always against the
    // three-level set, even when the single meter supplies comboLook.
    const bool atBaseLook = !m_ComboLevelStylings.empty() &&
                            comboLook.normal.sprite == m_ComboLevelStylings.front().normal.sprite;
    const bool overrideApplies = collection == kStarSignsCollection || atBaseLook;

    // A golden orb takes the first custom look and override slot 1, other orbs the combo look and
    // slot 0. Whether the override applies still depends on the combo look, for golden orbs too.
    const LetterStylingStates& source = orb.IsGolden && !m_CustomStyling.empty() ? m_CustomStyling.front() : comboLook;
    LetterStylingStates& overrideLook = OverrideStyling[orb.IsGolden ? 1 : 0];
    if (!(overrideApplies && orb.UseOverrideStyling)) {
        orb.ApplyStyling(source);
        return;
    }
    FillMissing(overrideLook.normal, source.normal);
    FillMissing(overrideLook.selected, source.selected);
    orb.ApplyStyling(overrideLook);
}

std::string LetterStyler::AddLetterIconAnimationID(const LetterOrb& orb) {
    return fmt::format("LetterStyler.AddLetterIcon.{0}", orb.GetInstanceID());
}

// Keeps the icon's world position while changing its parent.
void LetterStyler::ParkIcon(ui::Image& icon) {
    icon.gameObject()->SetActive(false);
    icon.transform()->SetParent(m_LetterIconsContainer.Get(), true);
}

void LetterStyler::RemoveLetterIconOf(ui::Image& icon) { ParkIcon(icon); }

// Falls back to the orb itself when it has no top layer.
void LetterStyler::LandIcon(LetterOrb& orb, ui::Image& icon) {
    engine::Transform* topLayer = orb.TopLayer.Get() != nullptr ? static_cast<engine::Transform*>(orb.TopLayer.Get())
                                                                 : orb.transform();
    icon.gameObject()->SetActive(true);
    icon.transform()->SetParent(topLayer, true);
    // Keeping the world placement on a change of parent can alter the local scale, so it is set
    // back to 1.
    icon.transform()->SetLocalScale(engine::Vector3::one());
    icon.SetNativeSize();
    icon.transform()->SetAsLastSibling();
    ui::RectTransform* rect = icon.rectTransform();
    // The icon is put at its final place first so that the sparkle can read its world position
    // from there.
    rect->SetAnchoredPosition(engine::Vector2(LetterIconOffset));
    if (ui::Image* sparkle = m_SparkleEffect.Get()) {
        sparkle->gameObject()->SetActive(true);
        sparkle->transform()->SetPosition(icon.transform()->position());
        sparkle->transform()->SetLocalScale(engine::Vector3::one() * kSparkleScale);
        auto shrink = tween::DOScale(*sparkle->transform(), 0.0f, kIconLandTime);
        shrink->SetEase(tween::Ease::InBounce);
        shrink->OnComplete([sparkle = m_SparkleEffect] {
            if (ui::Image* live = sparkle.Get()) {
                live->gameObject()->SetActive(false);
            }
        });
    }
    // Only now is the icon lifted for its drop: from (80, -22.5) it falls 40 units to (80, -62.5),
    // starting after 0.1 seconds and bouncing for 0.33.
    rect->SetAnchoredPosition(engine::Vector2(LetterIconOffset + LetterIconActivateOffset));
    auto land = tween::DOAnchorPos(*rect, engine::Vector2(LetterIconOffset), kIconLandTime);
    land->SetEase(tween::Ease::OutBounce);
    land->SetDelay(kIconLandDelay);
}

void LetterStyler::AddLetterIcon(LetterOrb& orb, ui::Image& icon, bool isLoadingSaveState) {
    if (isLoadingSaveState) {
        ParkIcon(icon);
        LandIcon(orb, icon);
        return;
    }
    // The sequence is named after the orb, so icons for different orbs do not share one.
    auto sequence = DoTween::Sequence(this, AddLetterIconAnimationID(orb));
    engine::Ref<LetterOrb> liveOrb(&orb);
    engine::Ref<ui::Image> liveIcon(&icon);
    sequence->AppendCallback(this, [this, liveIcon] {
        if (ui::Image* i = liveIcon.Get()) {
            ParkIcon(*i);
        }
    });
    sequence->AppendInterval(AddLetterIconDelay);
    // A second passes before this runs, so both references are resolved again; if the orb or the
    // icon is gone, nothing lands.
    sequence->AppendCallback(this, [this, liveOrb, liveIcon] {
        if (LetterOrb* o = liveOrb.Get(); o != nullptr && liveIcon.Get() != nullptr) {
            LandIcon(*o, *liveIcon.Get());
        }
    });
}
