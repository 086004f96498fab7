#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Words/LetterStylingStates.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"

class FrameAnimation;
class LetterOrb;
namespace assets {
class SpriteAtlas;
}
namespace ui {
class Image;
}

// The one styler of a level's letter orbs: the looks by combo level, the golden look and the looks a
// collection level puts in place of the base look, and the small letter icons that land on orbs. The orbs of
// the ring live under it.
class LetterStyler : public engine::Script {
public:
    static constexpr float AddLetterIconDelay = 1.0f;
    static constexpr const char* kStarSignsCollection = "starsigns";
    static inline const engine::Vector3 LetterIconOffset{80.0f, -62.5f, 0.0f};
    static inline const engine::Vector3 LetterIconActivateOffset{0.0f, 40.0f, 0.0f};

    // Index 0 is the base look of the three-level combo meter.
    std::vector<LetterStylingStates> m_ComboLevelStylings;
    std::vector<LetterStylingStates> m_ComboLevelStylingsSingle;
    std::vector<LetterStylingStates> m_CustomStyling{LetterStylingStates{}};
    std::array<LetterStylingStates, 2> OverrideStyling{};
    engine::Ref<engine::Material> m_NormalLetterMaterial;
    engine::Ref<engine::Material> m_NormalScoreValueMaterial;
    engine::Ref<engine::Material> m_SelectedLetterMaterial;
    engine::Ref<engine::Material> m_SelectedScoreValueMaterial;
    engine::Ref<engine::Transform> m_LetterIconsContainer;
    engine::Ref<ui::Image> m_SparkleEffect;
    // The collection of the task being played ("starsigns" keeps the override look at every combo level);
    // set by the level scene.
    std::function<std::string()> ActiveCollectionId;
    // The frame animations the orbs play: the splash of a power given and the ripple of a touch. Their frames
    // come from the atlas "atlases/letterOrbEffects"; without it the orbs play none.
    static constexpr const char* kEffectsAtlas = "atlases/letterOrbEffects";
    std::shared_ptr<FrameAnimation> m_OrbSplash;
    std::shared_ptr<FrameAnimation> m_OrbTouchRipple;

    // Chooses the orb's look for the current combo look, its golden state and the collection, and applies it.
    void UpdateLetterOrb(LetterOrb& orb);
    void SetComboCounter(int n) { m_ComboCounter = n; }
    int ComboCounter() const { return m_ComboCounter; }
    // Hides the icon, then lands it on the orb's top layer: at once while a saved level is restored, else
    // after AddLetterIconDelay.
    void AddLetterIcon(LetterOrb& orb, ui::Image& icon, bool isLoadingSaveState);
    void RemoveLetterIconOf(ui::Image& icon);
    static std::string AddLetterIconAnimationID(const LetterOrb& orb);

    LetterStyler();
    ~LetterStyler() override;

    // The shared label materials go into every combo and golden look; the orbs' effects are loaded.
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadOrbEffects();

    engine::Ref<assets::SpriteAtlas> m_EffectsAtlas;
    int m_ComboCounter = 0;

    const std::vector<LetterStylingStates>& ComboSet() const;
    void ParkIcon(ui::Image& icon);
    void LandIcon(LetterOrb& orb, ui::Image& icon);
};
