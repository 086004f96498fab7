#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Data/Economy/Resource.h"
#include "LetterPowers/LetterPower.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Sequence.h"

class IFrameProvider;
class LetterOrbUpgradeButton;
class LetterStyler;
class PlayerTask;
struct LetterStylingStates;
namespace engine {
class Material;
}
namespace tween {
template <class T>
class Tweener;
}
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One letter of the ring the player traces words on: its letter, its selected state and touch radius, its
// letter-power value, hint power, piggy-bank icon, golden state, combo effects, shine, shake and upgrade
// widget. Its look for the combo level comes from the shared styler. Every animation is a named sequence on
// the tween library; ids with "{0}" take the orb's instance id.
class LetterOrb : public engine::Script {
public:
    static constexpr int POWER_MIN_VALUE = 1;
    // The touch radius in canvas units at scale 1, as the template gives it.
    static constexpr float kTemplateRadius = 80.0f;
    // The colour of the orb's letter and of the figures it shows.
    static constexpr engine::Color kLabelColor{0.12f, 0.16f, 0.30f, 1.0f};
    static constexpr float kSelectedScale = 1.15f;
    static constexpr float kSelectTime = 0.3f;
    static constexpr float kReleaseTime = 0.15f;
    static constexpr float kRestyleDelay = 0.15f;

    // Template parts.
    engine::Ref<ui::RectTransform> MyTransform;
    engine::Ref<ui::Text> UICharacter;
    engine::Ref<ui::Text> ScoreValueText;
    engine::Ref<ui::Image> CoinIcon;
    engine::Ref<ui::Image> CollectionIcon;
    engine::Ref<ui::Image> HintPowerIcon;
    engine::Ref<ui::Image> PiggyPowerIcon;
    engine::Ref<ui::RectTransform> TopLayer;
    engine::Ref<ui::Image> m_NormalImage;
    engine::Ref<ui::Image> m_SelectedImage;
    engine::Ref<ui::CanvasGroup> m_ComboEffect1;
    engine::Ref<ui::CanvasGroup> m_ComboEffect2;
    engine::Ref<ui::Image> m_ComboEffect2Glow;
    engine::Ref<ui::RectTransform> m_ShineImage;
    engine::Ref<LetterOrbUpgradeButton> m_UpgradeButton;
    // The splash of a power given and the ripple of a touch; an orb without them plays none.
    engine::Ref<IFrameProvider> m_Splash;
    engine::Ref<IFrameProvider> m_TouchRipple;

    // State.
    float Radius = kTemplateRadius;
    char16_t Letter = u' ';
    int LetterSetIndex = 0;
    int PositionSlotIndex = 0;
    bool IsGolden = false;
    std::optional<std::string> ActiveHint;
    int ScoreValue = 0;
    int ExtraScoreValue = 0;
    bool CollectionIconActive = false;
    bool UseOverrideStyling = false;
    engine::Ref<::LetterStyler> LetterStyler;
    bool IsActivated = false;
    std::function<void(LetterOrb&, const ResourceList&)> OnUpgraded;
    std::function<void(bool, char16_t)> OnUpgradeDetailsClosed;
    // Opens the letter-power details of the letter; set by the level scene.
    static std::function<void(LetterOrb&)>& ShowLetterPowerDetails();

    // A new orb, a copy of its template (LetterOrbNodes.h) under `parent`: released, inactive, its parts
    // wired; none when the template cannot be made.
    static LetterOrb* Create(engine::Transform& parent);

    bool IsTouched() const { return m_IsTouched; }
    // Untouched, at its scale and radius, its selection faded out.
    bool IsAtRest() const;
    float CurrentScale() const { return m_CurrentScale; }
    bool IsShaking() const { return m_IsShaking; }
    // The label materials of the look last applied, selected or normal as the orb is.
    const engine::Ref<engine::Material>& LetterMaterial() const { return m_LetterMaterial; }
    const engine::Ref<engine::Material>& ScoreMaterial() const { return m_ScoreMaterial; }

    void SetLetter(char16_t letter);
    void SetCurrentScale(float scale);
    void EnterGame();
    void EndLevel();
    bool TrySelectLetter();
    void SelectLetter(bool activate);
    void ResetLetter();
    void HideLetter();
    void ApplyStyling(const LetterStylingStates& states);
    void MakeGolden(bool animated);
    void MakeHintPower(const std::optional<std::string>& hintType, bool animated);
    void AnimatePiggyPowerIcon(int rewardAmount);
    void DoShine(float delay);
    void DoPowerShine(LetterPower power, float delay);
    void Blink(float delay);
    void CheckForComboEffect(bool doShine);
    void DoRainbowEdgeGlow();
    void SetOrbShaking(bool shake);
    void SetInitialPowerValue();
    void SetPowerValue(const PlayerTask& task);
    bool SetPowerValueAnimated(const PlayerTask& task, int animatedPowerValueIdx, bool displayBasePower,
                               float extraDelay);
    bool ShouldPowerUpgradeBeActive() const;
    void SetUpgradeActive(bool active, std::function<void(LetterOrb&, const ResourceList&)> onUpgraded,
                          std::function<void(bool, char16_t)> onUpgradeDetailsClosed);
    void OnUpgradeClick();
    tween::SequencePtr UpdateLetterAfterPurchase(bool executeLogic, int newValue);
    // The splash under the orb's parent where the orb is: a little smaller than it, a little faster than its
    // frames' own time, turned at random.
    void DoSplash();
    // Splashes and touch ripples played.
    int SplashCount() const { return m_SplashCount; }
    int RippleCount() const { return m_RippleCount; }

    // The id of one of this orb's sequences: "{0}" in `pattern` becomes the instance id.
    std::string SequenceId(std::string_view pattern) const;

    void OnDestroy() override;

private:
    bool m_IsTouched = false;
    bool m_IsShaking = false;
    float m_CurrentScale = 1.0f;
    engine::Vector2 m_OriginalLetterPosition;
    engine::Vector2 m_OriginaScorelPosition;
    engine::Ref<engine::Material> m_LetterMaterial;
    engine::Ref<engine::Material> m_ScoreMaterial;
    int m_SplashCount = 0;
    int m_RippleCount = 0;
    // The ids of the sequences every touch starts, made once.
    std::string m_SelectSequenceId;
    std::string m_ResetSequenceId;
    // The hint blink and the shine it starts come back every few seconds of an idle level: their sequences
    // and tweens are made once and replayed, so that an idle frame allocates nothing.
    std::string m_BlinkSequenceId;
    std::string m_ShineSequenceId;
    tween::SequencePtr m_BlinkSequence;
    std::shared_ptr<tween::Tweener<float>> m_BlinkPunch;
    tween::SequencePtr m_ShineSequence;
    std::shared_ptr<tween::Tweener<engine::Vector2>> m_ShineMove;

    // What the template's creation does: released, hidden, labels' places recorded, upgrade click bound.
    void WireTemplate();
    // The touch ripple under the orb's parent, behind everything else there, where the orb is.
    void DoTouchRipple();
    void Restyle();
    void MakeBlinkTweens();
    void MakeShineMove(ui::RectTransform& shine);
    // Empty the kept sequence and lay out its timeline again, ready for a restart.
    void BuildBlink(float delay);
    void BuildShine(ui::RectTransform& shine, float delay);
    void FadeComboEffect(ui::CanvasGroup* effect, bool in, tween::Sequence& sequence);
    void SpinComboEffectChildren(ui::CanvasGroup* effect, float angle);
    void SetScoreLabel(const std::string& text, float alpha);
    tween::TweenPtr MoveLabel(ui::Text* label, float y, float duration) const;
    tween::TweenPtr ScaleLabel(ui::Text* label, float scale, float duration) const;
};
