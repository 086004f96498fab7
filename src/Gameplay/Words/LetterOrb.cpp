/*
 * Runs one letter of the ring: its touch state, look, hint and power icons, combo effects and the
 * animations for power values and upgrades. Create makes and wires an orb, SetLetter and
 * SetCurrentScale give it its letter and resting size, and the touch methods then move it between
 * touched and resting. Nearly all motion runs in sequences named after the orb's instance id, so
 * one orb's animations can be ended without touching another's. m_CurrentScale is the resting
 * scale that selection, release and blink all return to. The look itself is chosen by the styler,
 * which Restyle calls and which has to be asked again after a change of state.
 */
#include "Gameplay/Words/LetterOrb.h"

#include <fmt/format.h>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Gameplay/Words/LetterOrbNodes.h"
#include "Gameplay/Words/LetterOrbUpgradeButton.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/LetterStylingStates.h"
#include "Gameplay/Words/WordManager.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowers/LetterPowersLetterData.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/SettingsController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/IFrameProvider.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Transforms.h"

namespace {

constexpr float kComboFadeTime = 0.5f;
// The shine sweeps from this x to kShineEndX, 466 units in 0.75 s; its y is left as the template
// has it.
constexpr float kShineStartX = -256.0f;
constexpr float kShineEndX = 210.0f;
constexpr float kShineTime = 0.75f;
// The copy of a hint icon grows to this size, larger than the icon it ends as, before it settles
// into place.
constexpr float kHintIconGrownSize = 235.0f;
constexpr float kHintIconTime = 0.2f;
constexpr float kHintIconHold = 0.5f;

// Hands the same tween back, so that it can go straight into Join or Append.
template <class T>
std::shared_ptr<T> Eased(std::shared_ptr<T> tween, tween::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

// For tweens the orb keeps and restarts. The mark is set before the kill, so that the kill stops
// the tween without giving it up.
void KeepStopped(tween::Tween& kept) {
    kept.SetKeptByOwner(true);
    kept.Kill();
}

// A letter is a single UTF-16 unit, so characters that need a surrogate pair cannot be an orb's
// letter.
std::string Utf8Of(char16_t letter) {
    std::string text;
    engine::text::AppendUtf8(text, letter);
    return text;
}

// Makes a centred label that lets touches through. It starts in the orb's label colour; a caller
// that wants another sets it afterwards.
ui::Text* NewLabel(engine::Transform& parent, std::string_view name) {
    auto* label = GameObjects::NewChild<ui::Text>(parent, name);
    GameObjects::EnsureComponent<ui::RectTransform>(label->gameObject());
    label->SetRaycastTarget(false);
    label->SetColor(LetterOrb::kLabelColor);
    label->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    label->SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    return label;
}

}  // namespace

// One hook shared by all orbs. The local Tag type gives this state a key of its own, apart from
// other state of the same function type. It may be empty, so OnUpgradeClick tests it before
// calling.
std::function<void(LetterOrb&)>& LetterOrb::ShowLetterPowerDetails() {
    struct Tag;
    return engine::StaticState::Fresh<std::function<void(LetterOrb&)>, Tag>();
}

// Returns null when the screen cannot be made. An orb that is returned has been wired and is
// inactive; the caller switches it on.
LetterOrb* LetterOrb::Create(engine::Transform& parent) {
    LetterOrb* orb = ScreenLoader::Make<LetterOrb>(kLetterOrb, &parent);
    if (orb == nullptr) {
        return nullptr;
    }
    orb->gameObject()->SetName("LetterOrb");
    orb->WireTemplate();
    return orb;
}

// Must run once before the orb is used. The sequence ids come first because the tweens made next
// carry them, and the labels' resting places are read here, before an animation has moved them,
// since UpdateLetterAfterPurchase returns the labels to them.
void LetterOrb::WireTemplate() {
    m_SelectSequenceId = SequenceId("LetterOrb.SelectLetter.{0}");
    m_ResetSequenceId = SequenceId("LetterOrb.ResetLetter.{0}");
    m_BlinkSequenceId = SequenceId("LetterOrb.Blink.{0}");
    m_ShineSequenceId = SequenceId("LetterOrb.DoShine.{0}");
    MakeBlinkTweens();
    ResetLetter();
    gameObject()->SetActive(false);
    if (ui::Text* score = ScoreValueText.Get()) {
        m_OriginaScorelPosition = score->rectTransform()->anchoredPosition();
    }
    if (ui::Text* letter = UICharacter.Get()) {
        m_OriginalLetterPosition = letter->rectTransform()->anchoredPosition();
    }
    if (ui::Image* icon = CollectionIcon.Get()) {
        icon->rectTransform()->SetAnchoredPosition(engine::Vector2(LetterStyler::LetterIconOffset));
    }
    if (LetterOrbUpgradeButton* widget = m_UpgradeButton.Get(); widget != nullptr && widget->Button) {
        // Cleared first, so that wiring again does not make one click count twice.
        widget->Button->onClick().RemoveAllListeners();
        // The listener belongs to the button, so it holds a checked reference to the orb and does
        // nothing once the orb is gone.
        widget->Button->onClick().AddListener([orb = engine::Ref<LetterOrb>(this)] {
            if (LetterOrb* live = orb.Get()) {
                live->OnUpgradeClick();
            }
        });
    }
}

// The spins of the combo effects loop without end and are attached to the effects' children, not
// to the orb, so they have to be stopped child by child.
void LetterOrb::OnDestroy() {
    for (ui::CanvasGroup* effect : {m_ComboEffect1.Get(), m_ComboEffect2.Get()}) {
        if (effect == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < effect->transform()->childCount(); ++i) {
            DoTween::Kill(static_cast<const void*>(effect->transform()->GetChild(i)));
        }
    }
}

std::string LetterOrb::SequenceId(std::string_view pattern) const {
    // For an orb with instance id 42, "LetterOrb.Blink.{0}" becomes "LetterOrb.Blink.42". The
    // pattern is known only at run time, hence fmt::runtime.
    return fmt::format(fmt::runtime(pattern), GetInstanceID());
}

// Letter keeps the character as given, and the power look-ups use it in that form; only the label
// shows it in upper case.
void LetterOrb::SetLetter(char16_t letter) {
    Letter = letter;
    if (ui::Text* label = UICharacter.Get()) {
        label->SetText(engine::text::ToUpper(Utf8Of(letter)));
    }
}

// Changes the resting scale, not just the scale of the moment: selection multiplies it, release
// and blink return to it and IsAtRest compares with it.
void LetterOrb::SetCurrentScale(float scale) {
    m_CurrentScale = scale;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Releases the orb before it counts as activated. If the level is already past playing, the orb is
// hidden straight away.
void LetterOrb::EnterGame() {
    SelectLetter(false);
    IsActivated = true;
    if (const WordManager* words = WordManager::Instance(); words != nullptr && words->IsLevelPastPlaying()) {
        HideLetter();
    }
}

void LetterOrb::EndLevel() {
    // Guarded, so a second call, or one for an orb that never entered the game, starts no release.
    if (IsActivated) {
        SelectLetter(false);
        IsActivated = false;
    }
}

// Returns false and changes nothing when the orb is already touched, so a finger resting on it
// selects it once. The restyle follows SelectLetter because the label materials depend on the
// touched state.
bool LetterOrb::TrySelectLetter() {
    if (m_IsTouched) {
        return false;
    }
    SelectLetter(true);
    Restyle();
    return true;
}

void LetterOrb::SelectLetter(bool activate) {
    // Read before the sequence is opened: opening it completes a selection still running under the
    // same id, which can change the scale.
    const float scaleAtRelease = transform()->localScale().x;
    auto sequence = DoTween::Sequence(this, m_SelectSequenceId, TweenComplete::Complete);
    m_IsTouched = activate;
    ui::Image* selected = m_SelectedImage.Get();
    if (activate) {
        if (selected != nullptr) {
            sequence->Join(Eased(DoTween::DoFade(selected, 1.0f, kSelectTime), tween::Ease::OutCubic));
        }
        // Measured from the resting scale and not from the present one, so quick repeated touches
        // do not make the orb grow further and further.
        sequence->Join(Eased(tween::DOScale(*transform(), m_CurrentScale * kSelectedScale, kSelectTime),
                             tween::Ease::OutCubic));
        DoTouchRipple();
        return;
    }
    const float targetRadius = kTemplateRadius * scaleAtRelease;
    // The radius is a plain number and no property of the transform, so a value tween writes it
    // back through a checked reference while scale and highlight move beside it.
    sequence->Join(Eased(DoTween::DOUpdate(this, Radius, targetRadius, kReleaseTime,
                                           [orb = engine::Ref<LetterOrb>(this)](float radius) {
                                               if (LetterOrb* live = orb.Get()) {
                                                   live->Radius = radius;
                                               }
                                           }),
                         tween::Ease::OutCubic));
    sequence->Join(Eased(tween::DOScale(*transform(), m_CurrentScale, kReleaseTime), tween::Ease::OutCubic));
    if (selected != nullptr) {
        sequence->Join(Eased(DoTween::DoFade(selected, 0.0f, kReleaseTime), tween::Ease::OutCubic));
    }
}

void LetterOrb::Restyle() {
    if (::LetterStyler* styler = LetterStyler.Get()) {
        styler->UpdateLetterOrb(*this);
    }
}

// Compares floats exactly, on purpose: a finished release leaves the very values tested here, and
// an orb still in motion differs from them. A wrong "not at rest" costs no more than another
// release. A missing highlight image counts as faded out.
bool LetterOrb::IsAtRest() const {
    const float scale = transform()->localScale().x;
    const ui::Image* selected = m_SelectedImage.Get();
    return !m_IsTouched && scale == m_CurrentScale && Radius == kTemplateRadius * scale &&
           (selected == nullptr || selected->color().a == 0.0f);
}

void LetterOrb::ResetLetter() {
    // The word's end resets every orb of the ring; one left untouched and at rest has nothing to release.
    if (!IsAtRest()) {
        SelectLetter(false);
    }
    // Without a styler there is no look to restore, so no delayed restyle is scheduled.
    if (!LetterStyler) {
        return;
    }
    // The restyle waits for kRestyleDelay. A further reset in that time kills the waiting sequence
    // with its callback, so only the last one restyles.
    auto sequence = DoTween::Sequence(this, m_ResetSequenceId, TweenComplete::Kill);
    sequence->AppendInterval(kRestyleDelay);
    sequence->AppendCallback(this, [this] { Restyle(); });
}

void LetterOrb::HideLetter() { gameObject()->SetActive(false); }

void LetterOrb::ApplyStyling(const LetterStylingStates& states) {
    // The size follows the sprite, so styles whose sprites differ in size need no sizes of their
    // own.
    auto paint = [](ui::Image* image, const engine::Ref<ui::Sprite>& sprite) {
        if (image != nullptr) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    };
    paint(m_NormalImage.Get(), states.normal.sprite);
    paint(m_SelectedImage.Get(), states.selected.sprite);
    // Both images get their sprites at every styling, as the selected one is shown by its alpha;
    // only the label materials follow the touch. That is why a touch or release needs a restyle.
    const LetterStylingInfo& labels = m_IsTouched ? states.selected : states.normal;
    m_LetterMaterial = labels.letterMaterial;
    m_ScoreMaterial = labels.scoreValueMaterial;
}

// The splash plays only on the change to golden. Calling again for a golden orb just restyles it.
void LetterOrb::MakeGolden(bool animated) {
    if (!IsGolden) {
        IsGolden = true;
        if (animated) {
            DoSplash();
        }
    }
    Restyle();
}

// Sets or clears the orb's hint. No value, or a type not in the table, ends with the icon hidden;
// a known one shows its icon at once or, when animated, lets a copy grow, splash and settle while
// the real icon is hidden.
void LetterOrb::MakeHintPower(const std::optional<std::string>& hintType, bool animated) {
    const std::string sequenceId = "MakeHintPower." + std::to_string(GetInstanceID());
    // Finishes an earlier hint animation with its callbacks, so that its copy is destroyed and the
    // real icon is back before the new state is set.
    DoTween::Complete(sequenceId, true);
    ActiveHint = hintType;
    static const std::pair<const char*, const char*> kIcons[] = {
        {"oneHint", "orb_hint_one"}, {"multiHint", "orb_hint_multi"}, {"wordHint", "orb_hint_word"}};
    const char* iconName = nullptr;
    for (const auto& [type, name] : kIcons) {
        // An empty optional equals none of the names, so clearing the hint needs no case of its
        // own.
        if (hintType == type) {
            iconName = name;
        }
    }
    ui::Image* icon = HintPowerIcon.Get();
    if (iconName == nullptr || icon == nullptr) {
        if (icon != nullptr) {
            icon->gameObject()->SetActive(false);
        }
        Restyle();
        return;
    }
    icon->SetSprite(SpriteProvider::FindInAtlas(iconName, "ingame", false));
    Restyle();
    if (!animated) {
        icon->gameObject()->SetActive(true);
        return;
    }
    // A copy is animated so that the real icon's size and place stay untouched and can serve as
    // the target of the last step.
    ui::Image* copy = GameObjects::NewImage(*icon->transform()->parent(),
                                            fmt::format("{0} copy for {1} [{2}]", gameObject()->name(),
                                                        Utf8Of(Letter), sequenceId),
                                            icon->sprite());
    ui::RectTransform* copyRect = copy->rectTransform();
    copyRect->SetAnchoredPosition(engine::Vector2::zero());
    copyRect->SetSizeDelta(engine::Vector2::zero());
    icon->gameObject()->SetActive(false);
    // Where the copy has to end: it shrinks to this size and moves to this place, so the swap to
    // the real icon cannot be seen.
    const engine::Vector2 iconSize = icon->rectTransform()->sizeDelta();
    const engine::Vector2 iconPlace = icon->rectTransform()->anchoredPosition();
    auto resize = [copyRect](engine::Vector2 from, engine::Vector2 to) {
        return Eased(DoTween::DOUpdate<engine::Vector2>(copyRect, from, to,
                                                        [copy = engine::Ref<ui::RectTransform>(copyRect)](engine::Vector2 size) {
                                                            if (ui::RectTransform* live = copy.Get()) {
                                                                live->SetSizeDelta(size);
                                                            }
                                                        },
                                                        kHintIconTime),
                     tween::Ease::OutCubic);
    };
    const engine::Vector2 grown{kHintIconGrownSize, kHintIconGrownSize};
    // Grows for 0.2 s, splashes, holds for 0.5 s and settles for 0.2 s: 0.9 s until the real icon
    // takes over.
    auto sequence = DoTween::Sequence(this, sequenceId);
    sequence->Append(resize(engine::Vector2::zero(), grown));
    sequence->AppendCallback(this, [this] {
        DoSplash();
        AudioManager::PlaySound(SFXType::ui_splash_explosion);
    });
    sequence->AppendInterval(kHintIconHold);
    sequence->Append(resize(grown, iconSize));
    sequence->Join(Eased(tween::DOAnchorPos(*copyRect, iconPlace, kHintIconTime), tween::Ease::InCubic));
    sequence->AppendCallback(this, [this, copyObject = engine::Ref<engine::GameObject>(copy->gameObject())] {
        DoShine(0.0f);
        // The real icon is switched on before the copy goes, so there is no moment without an
        // icon.
        if (ui::Image* real = HintPowerIcon.Get()) {
            real->gameObject()->SetActive(true);
        }
        GameObjects::Destroy(copyObject);
    });
}

// The hop shows that coins went into the piggy bank, not how many.
void LetterOrb::AnimatePiggyPowerIcon(int) {
    ui::Image* icon = PiggyPowerIcon.Get();
    if (icon == nullptr) {
        return;
    }
    // The copy goes two levels up, out of the icon's own parent, so that it is not bound to that
    // parent's place among its siblings. With no such ancestor it falls back to the icon itself.
    engine::Transform* grandparent = icon->transform()->parent() != nullptr ? icon->transform()->parent()->parent() : nullptr;
    ui::Image* copy = GameObjects::NewImage(grandparent != nullptr ? *grandparent : *icon->transform(), "PiggyPowerHop",
                                            icon->sprite());
    copy->transform()->SetSiblingIndex(1);
    ui::RectTransform* rect = copy->rectTransform();
    rect->SetAnchoredPosition({0.0f, 35.0f});
    // Narrow and tall, the stretched shape of a jump; it reaches its normal shape at the top of
    // the rise.
    copy->transform()->SetLocalScale({0.8f, 1.3f, 1.0f});
    // Built at once but kept unseen until the sequence's opening wait of 0.35 s is over.
    copy->gameObject()->SetActive(false);
    const float restY = icon->rectTransform()->anchoredPosition().y;
    auto toY = [rect](float y, float time, tween::Ease ease) {
        return Eased(tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, time), ease);
    };
    auto scaleTo = [copy](engine::Vector3 scale, float time, tween::Ease ease) {
        return Eased(tween::DOScale(*copy->transform(), scale, time), ease);
    };
    // After the wait the copy jumps up 50 and lands (0.375 s), squashes and recovers (0.175 s),
    // rests 0.45 s, then jumps again and shrinks away (0.325 s): 1.675 s in all. The last step
    // destroys the copy.
    auto sequence = DoTween::Sequence(this, "PiggyPower");
    sequence->AppendInterval(0.35f);
    sequence->AppendCallback(copy, [copy] { copy->gameObject()->SetActive(true); });
    sequence->Append(toY(restY + 50.0f, 0.25f, tween::Ease::Linear));
    sequence->Join(scaleTo(engine::Vector3::one(), 0.25f, tween::Ease::Linear));
    sequence->Append(toY(restY, 0.125f, tween::Ease::OutCubic));
    sequence->Append(scaleTo({1.35f, 0.8f, 1.0f}, 0.05f, tween::Ease::OutCubic));
    sequence->Append(scaleTo(engine::Vector3::one(), 0.125f, tween::Ease::InCubic));
    sequence->AppendInterval(0.45f);
    sequence->AppendCallback(copy, [copy] { copy->transform()->SetLocalScale({0.8f, 1.3f, 1.0f}); });
    sequence->Append(toY(restY + 50.0f, 0.2f, tween::Ease::OutCubic));
    sequence->Append(toY(35.0f, 0.125f, tween::Ease::Linear));
    sequence->Join(scaleTo(engine::Vector3::one() * 0.3f, 0.125f, tween::Ease::Linear));
    DoTween::AppendDestroy(sequence, copy->gameObject());
}

// Made and built with the orb, so that not even the first blink of a level allocates; stopped at once, they
// wait for their first restart.
void LetterOrb::MakeBlinkTweens() {
    // Both sequences have to exist before BuildBlink and BuildShine, which clear and refill them.
    // The punch is likewise made before BuildBlink appends it, and the shine's move before
    // BuildShine sets its end value.
    m_BlinkSequence = DoTween::Sequence(this, m_BlinkSequenceId);
    m_ShineSequence = DoTween::Sequence(this, m_ShineSequenceId);
    m_BlinkPunch = tween::DOPunchScale(*transform(), engine::Vector3::one() * 0.25f, 0.3f, 3, 1.0f);
    KeepStopped(*m_BlinkPunch);
    BuildBlink(0.0f);
    KeepStopped(*m_BlinkSequence);
    // Without a shine image no move is made here; DoShine makes it if an image is there later.
    if (ui::RectTransform* shine = m_ShineImage.Get()) {
        MakeShineMove(*shine);
        BuildShine(*shine, 0.0f);
    }
    KeepStopped(*m_ShineSequence);
}

void LetterOrb::MakeShineMove(ui::RectTransform& shine) {
    m_ShineMove = Eased(tween::DOAnchorPos(shine, {kShineEndX, shine.anchoredPosition().y}, kShineTime),
                        tween::Ease::OutCubic);
    KeepStopped(*m_ShineMove);
}

void LetterOrb::DoShine(float delay) {
    ui::RectTransform* shine = m_ShineImage.Get();
    if (shine == nullptr) {
        return;
    }
    // Stopped before it is rebuilt, as BuildShine clears the very sequence that may still be
    // running.
    DoTween::Kill(std::string_view(m_ShineSequenceId));
    // The shine image may have been replaced since the move was made.
    if (!m_ShineMove || !m_ShineMove->GetTarget().IsAlive() || !(m_ShineMove->GetTarget() == shine)) {
        MakeShineMove(*shine);
    }
    BuildShine(*shine, delay);
    tween::Library::Restart(m_ShineSequence);
}

void LetterOrb::BuildShine(ui::RectTransform& shine, float delay) {
    // The image's y may have changed since the last sweep, so the end value is set anew to keep
    // the sweep level.
    m_ShineMove->SetEndValue({kShineEndX, shine.anchoredPosition().y});
    tween::Sequence& sequence = m_ShineSequence->Clear();
    sequence.AppendInterval(delay);
    // The jump to the left edge waits until the delay is over and comes before the move in the
    // sequence, so the sweep starts from there and not from where the last one ended.
    sequence.AppendCallback(&shine, [rect = &shine] {
        rect->SetAnchoredPosition({kShineStartX, rect->anchoredPosition().y});
    });
    sequence.Append(m_ShineMove);
}

// Every power shines alike.
void LetterOrb::DoPowerShine(LetterPower, float delay) { DoShine(delay); }

void LetterOrb::Blink(float delay) {
    // Ends a running blink, callbacks included, before the sequence is refilled, so that two
    // punches never work on the scale at once.
    DoTween::Complete(std::string_view(m_BlinkSequenceId), true);
    BuildBlink(delay);
    tween::Library::Restart(m_BlinkSequence);
}

void LetterOrb::BuildBlink(float delay) {
    tween::Sequence& sequence = m_BlinkSequence->Clear();
    sequence.AppendInterval(delay);
    sequence.AppendCallback(this, [this] {
        DoShine(0.0f);
        // The punch swings around the scale it finds, so the resting scale is restored just before
        // it. Without this a blink during a selection or release would swing around a passing
        // size.
        transform()->SetLocalScale(engine::Vector3(m_CurrentScale, m_CurrentScale, m_CurrentScale));
    });
    sequence.Append(m_BlinkPunch);
}

// Joined, so the fades of both effects run side by side in the caller's sequence. An effect the
// orb lacks is skipped.
void LetterOrb::FadeComboEffect(ui::CanvasGroup* effect, bool in, tween::Sequence& sequence) {
    if (effect != nullptr) {
        sequence.Join(Eased(DoTween::DoFade(effect, in ? 1.0f : 0.0f, kComboFadeTime),
                            in ? tween::Ease::OutCubic : tween::Ease::InCubic));
    }
}

// Turns each child around without end, or in calm mode stops the spins and starts none. Null
// effects are ignored.
void LetterOrb::SpinComboEffectChildren(ui::CanvasGroup* effect, float angle) {
    if (effect == nullptr) {
        return;
    }
    const bool calm = SettingsController::CalmMode();
    for (std::size_t i = 0; i < effect->transform()->childCount(); ++i) {
        engine::Transform* child = effect->transform()->GetChild(i);
        if (calm) {
            DoTween::Kill(static_cast<const void*>(child), true);
            continue;
        }
        // Flipped for each child, so neighbours turn in opposite directions: with 360 the first
        // gets -360, the second 360. A full turn ends where it began, so the restart of the loop
        // does not show, and the random time keeps the children out of step.
        angle = -angle;
        auto spin = tween::DOLocalRotate(*child, {0.0f, 0.0f, angle}, engine::Random::Range(3.5f, 5.5f),
                                         tween::RotateMode::LocalAxisAdd);
        spin->SetEase(tween::Ease::Linear);
        spin->SetLoops(-1, tween::LoopType::Restart);
    }
}

// Brings the combo effects in line with the current streak: level 1 shows the first, level 2 and
// above swaps it for the second, and level 0 fades both out. Without a word manager the count and
// level are 0, so the effects fade out and there is no shine.
void LetterOrb::CheckForComboEffect(bool doShine) {
    const WordManager* words = WordManager::Instance();
    const int count = words != nullptr ? words->CurrentComboCount() : 0;
    const int level = words != nullptr ? words->ComboLevelForCount(count) : 0;
    // A random starting direction, so the orbs of the ring do not all turn alike.
    const float angle = engine::Random::value() < 0.5f ? -360.0f : 360.0f;
    auto sequence = DoTween::Sequence(this, SequenceId("LetterOrb.ComboEffect.{0}"), TweenComplete::Kill);
    if (level == 1) {
        FadeComboEffect(m_ComboEffect1.Get(), true, *sequence);
        SpinComboEffectChildren(m_ComboEffect1.Get(), angle);
    } else if (level >= 2) {
        FadeComboEffect(m_ComboEffect1.Get(), false, *sequence);
        FadeComboEffect(m_ComboEffect2.Get(), true, *sequence);
        SpinComboEffectChildren(m_ComboEffect2.Get(), angle);
    } else {
        FadeComboEffect(m_ComboEffect1.Get(), false, *sequence);
        FadeComboEffect(m_ComboEffect2.Get(), false, *sequence);
    }
    // Shines only at the count that opens a level. If ComboCountForLevel gives 4, a count of 4
    // shines and 5 does not.
    if (doShine && words != nullptr && count == words->ComboCountForLevel(level)) {
        DoShine(0.0f);
    }
}

void LetterOrb::DoRainbowEdgeGlow() {
    ui::Image* glow = m_ComboEffect2Glow.Get();
    if (SettingsController::CalmMode() || glow == nullptr) {
        return;
    }
    ui::Image* copy = GameObjects::NewImage(*glow->transform()->parent(), "RainbowEdgeGlow", glow->sprite());
    copy->rectTransform()->SetAnchoredPosition(glow->rectTransform()->anchoredPosition());
    // The group is there to be faded. The glow stands for 0.3 s, fades over 0.75 s and is then
    // destroyed, and the orb's own glow image is not changed.
    auto* group = copy->gameObject()->AddComponent<ui::CanvasGroup>();
    auto sequence = DoTween::Sequence(this, SequenceId("RainbowEdgeGlow.{0}"));
    sequence->AppendInterval(0.3f);
    sequence->Append(Eased(DoTween::DoFade(group, 0.0f, 0.75f), tween::Ease::Linear));
    DoTween::AppendDestroy(sequence, copy->gameObject());
}

// Starts or stops a small endless shake. Stopping does something only while m_IsShaking is set, so
// it can be called on a still orb.
void LetterOrb::SetOrbShaking(bool shake) {
    const std::string id = SequenceId("OrbShake.{0}");
    if (!shake) {
        if (m_IsShaking) {
            DoTween::Kill(this, id, true);
            m_IsShaking = false;
        }
        return;
    }
    m_IsShaking = true;
    auto sequence = DoTween::Sequence(this, id);
    sequence->Append(tween::DOShakePosition(*transform(), 0.2f, {2.0f, 2.0f, 2.0f}, 20));
    // Endless: completing it then ends the pass in hand, where a count of 2^31 - 1 repeats would be
    // completed pass by pass.
    sequence->SetLoops(-1);
}

// Changes the alpha alone and keeps the label's colour.
void LetterOrb::SetScoreLabel(const std::string& text, float alpha) {
    if (ui::Text* label = ScoreValueText.Get()) {
        label->SetText(text);
        engine::Color color = label->color();
        color.a = alpha;
        label->SetColor(color);
    }
}

// Leaves the label empty and transparent; SetPowerValueAnimated later fades it in.
void LetterOrb::SetInitialPowerValue() { SetScoreLabel("", 0.0f); }

// Both values are looked up by Letter, so SetLetter has to come first. The extra value also
// depends on the task.
void LetterOrb::SetPowerValue(const PlayerTask& task) {
    ScoreValue = LetterPowersData::GetPowerValue(Letter);
    ExtraScoreValue = LetterPowersData::GetExtraPowerValue(Letter, task);
}

// Drops a "+n" icon onto the orb and then raises the score label. Returns true only when that
// animation was started, so the caller knows whether there is something to wait for.
bool LetterOrb::SetPowerValueAnimated(const PlayerTask& task, int animatedPowerValueIdx, bool displayBasePower,
                                      float extraDelay) {
    const WordManager* words = WordManager::Instance();
    ui::Text* label = ScoreValueText.Get();
    if (label != nullptr && (words == nullptr || !words->IsStoryFlow())) {
        label->gameObject()->SetActive(true);
        DoTween::DoFade(label, 1.0f, 0.2f);
    }
    SetPowerValue(task);
    // The icon shows what is added and the label ends on the sum. With a base of 3 and an extra of
    // 2, the base pass shows +3 and ends on 3, the extra pass shows +2 and ends on 5.
    const int shown = displayBasePower ? ScoreValue : ExtraScoreValue;
    const int total = displayBasePower ? ScoreValue : ScoreValue + ExtraScoreValue;
    // A total of 0 or 1 is written without animation.
    if (total < 2) {
        if (label != nullptr) {
            label->SetText(std::to_string(total));
        }
        return false;
    }
    // Nothing to add, as with a base of 3 and an extra of 0: the label keeps its text from before.
    if (shown <= 0) {
        return false;
    }
    const bool stickerTask = task.Task != nullptr && task.Task->IsStickerType();
    // The first match wins: base power, then sticker, treasure and travel tasks. Another task gets
    // an icon without a sprite, which is why the size is set only when there is one.
    const char* spriteName = displayBasePower    ? "power_progress_gems"
                             : stickerTask           ? "power_souvenir"
                             : task.IsTreasureTask() ? "power_treasure"
                             : task.IsTravelTask()   ? "power_travel"
                                                     : nullptr;
    engine::Transform& parent = transform()->parent() != nullptr ? *transform()->parent() : *transform();
    ui::Image* icon = GameObjects::NewImage(parent, "power_icon",
                                            spriteName != nullptr ? SpriteProvider::FindInAtlas(spriteName, "letter_powers", false)
                                                                  : nullptr);
    if (icon->sprite()) {
        icon->rectTransform()->SetSizeDelta(icon->NativeSize() / 3.0f);
    }
    // The icon hangs under the orb's parent, beside the orb, so the orb's place has to be added to
    // the offset.
    const engine::Vector2 orbPlace = MyTransform ? MyTransform->anchoredPosition() : engine::Vector2::zero();
    icon->rectTransform()->SetAnchoredPosition(orbPlace + engine::Vector2{30.0f, 150.0f});
    icon->SetColor(engine::Color(1, 1, 1, 0));
    icon->gameObject()->SetActive(false);
    ui::Text* plus = NewLabel(*icon->transform(), "plus");
    plus->rectTransform()->SetAnchoredPosition({-100.0f, 0.0f});
    plus->SetText(fmt::format("+{0}", shown));
    plus->SetFontSize(50.0f);
    plus->SetColor(engine::Color(1, 1, 1, 0));

    // Not the orb's own: its last step completes the orb's tweens.
    auto sequence = DoTween::Sequence("LetterOrb.SetPowerValueAnimated");
    sequence->AppendInterval(extraDelay);
    sequence->AppendCallback(icon, [icon] { icon->gameObject()->SetActive(true); });
    sequence->Append(DoTween::DoFade(icon, 1.0f, 0.15f));
    sequence->Join(DoTween::DoFade(plus, 1.0f, 0.15f));
    // Letters land one after another: index 0 waits 0.1 s here, index 2 waits 0.4 s.
    sequence->AppendInterval(static_cast<float>(animatedPowerValueIdx) * 0.15f + 0.1f);
    // Falls straight down to the orb's height and keeps its x, 30 to the right of the orb's
    // middle.
    sequence->Append(Eased(tween::DOAnchorPos(*icon->rectTransform(), {icon->rectTransform()->anchoredPosition().x, orbPlace.y}, 0.3f),
                           tween::Ease::InCubic));
    DoTween::AppendDestroy(sequence, icon->gameObject());
    sequence->AppendCallback(this, [this, total] {
        // Brings the orb's running tweens to their end first, so the label animation starts from
        // settled places and scales. False leaves the upgrade button out of it: this is a display
        // of power, not a purchase.
        DoTween::Complete(static_cast<const void*>(this), true);
        UpdateLetterAfterPurchase(false, total);
        AudioManager::PlaySound(SFXType::ui_get_levelgem_1);
    });
    sequence->AppendInterval(0.1f);
    return true;
}

// Needs the unlocked feature, known data for the letter and at least one upgrade still to do.
bool LetterOrb::ShouldPowerUpgradeBeActive() const {
    if (!UnlockedFeatures::IsUnlocked("default_letterPowers")) {
        return false;
    }
    const auto data = LetterPowersData::Letter(Letter);
    return data != nullptr && data->GetLetterLevelUpgradesToDo() > 0;
}

void LetterOrb::SetUpgradeActive(bool active, std::function<void(LetterOrb&, const ResourceList&)> onUpgraded,
                                 std::function<void(bool, char16_t)> onUpgradeDetailsClosed) {
    // The callbacks are replaced only when switching on; switching off keeps the old ones. They
    // are taken by value, so UpdateLetterAfterPurchase can pass the stored ones back in.
    if (active) {
        OnUpgraded = std::move(onUpgraded);
        OnUpgradeDetailsClosed = std::move(onUpgradeDetailsClosed);
    }
    if (LetterOrbUpgradeButton* widget = m_UpgradeButton.Get()) {
        widget->SetUpgradeActive(active);
    }
}

void LetterOrb::OnUpgradeClick() {
    // Puts the resting scale back at once, in case a touch or blink has left the orb at another
    // size.
    SetCurrentScale(m_CurrentScale);
    if (ShowLetterPowerDetails()) {
        ShowLetterPowerDetails()(*this);
    }
}

tween::TweenPtr LetterOrb::MoveLabel(ui::Text* label, float y, float duration) const {
    // Only y moves; x is read when the tween is made and kept.
    ui::RectTransform* rect = label->rectTransform();
    return Eased(tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, duration), tween::Ease::OutCubic);
}

tween::TweenPtr LetterOrb::ScaleLabel(ui::Text* label, float scale, float duration) const {
    return tween::DOScale(*label->transform(), scale, duration);
}

// Plays a rise in power: score and letter lift, the score swells and changes, and both return.
// With executeLogic the button's purchase animation runs in between and the upgrade state is
// worked out again at the end. The sequence is returned so that the caller can follow it.
tween::SequencePtr LetterOrb::UpdateLetterAfterPurchase(bool executeLogic, int newValue) {
    auto sequence = DoTween::Sequence(this, SequenceId("LetterOrb.UpdateLetterAfterPurchase.{0}"));
    ui::Text* score = ScoreValueText.Get();
    ui::Text* letter = UICharacter.Get();
    LetterOrbUpgradeButton* widget = m_UpgradeButton.Get();
    // The labels move only for a value above 1 and only if both exist. A value of 1 is just
    // written, and 0 leaves the text as it is.
    const bool raised = newValue > 1 && score != nullptr && letter != nullptr;
    if (executeLogic && widget != nullptr && widget->Button) {
        // Locked first, so a second tap cannot come in while the purchase plays.
        widget->Button->SetInteractable(false);
    }
    if (raised) {
        // The score grows to three times its size while the letter shrinks to half and moves up,
        // all within the same 0.2 s.
        sequence->Append(MoveLabel(score, m_OriginaScorelPosition.y + 20.0f, 0.2f));
        sequence->Join(ScaleLabel(score, 3.0f, 0.2f));
        sequence->Join(MoveLabel(letter, m_OriginalLetterPosition.y + 30.0f, 0.2f));
        sequence->Join(ScaleLabel(letter, 0.5f, 0.2f));
    }
    if (executeLogic && widget != nullptr) {
        sequence->Append(widget->OnPurchaseAnimation());
    }
    if (LetterPowersData::GetPowerValue(Letter) > 1 || newValue > 1) {
        // Called while the sequence is being built, so the splash starts at once together with the
        // lift; the swelling to 5 below waits for its turn in the sequence.
        DoSplash();
        if (raised) {
            sequence->Append(Eased(tween::DOScale(*score->transform(), 5.0f, 0.1f), tween::Ease::OutCubic));
            sequence->AppendInterval(0.05f);
        }
    }
    if (newValue > 0) {
        // The number changes while the score is at its largest, and the pause after it leaves time
        // to read it.
        sequence->AppendCallback(this, [this, newValue] {
            if (ui::Text* label = ScoreValueText.Get()) {
                label->SetText(std::to_string(newValue));
            }
        });
        if (newValue > 1) {
            sequence->AppendInterval(0.4f);
        }
    }
    if (raised) {
        // Back to the places learnt in WireTemplate and to scale 1, so repeated purchases do not
        // shift the labels.
        sequence->Append(MoveLabel(score, m_OriginaScorelPosition.y, 0.1f));
        sequence->Join(ScaleLabel(score, 1.0f, 0.2f));
        sequence->Join(MoveLabel(letter, m_OriginalLetterPosition.y, 0.1f));
        sequence->Join(ScaleLabel(letter, 1.0f, 0.1f));
    }
    sequence->AppendCallback(this, [this] { DoShine(0.0f); });
    if (executeLogic) {
        // Asks again whether an upgrade is left, so the button goes out after the last one. The
        // stored callbacks are passed back because switching on replaces them.
        sequence->AppendCallback(this, [this] { SetUpgradeActive(ShouldPowerUpgradeBeActive(), OnUpgraded, OnUpgradeDetailsClosed); });
    }
    return sequence;
}

namespace {

constexpr float kSplashScale = 0.9f;
constexpr float kSplashFrameTimeFactor = 0.8f;
constexpr float kSplashTurn = 180.0f;
constexpr engine::Color kSplashColor{1.0f, 0.92f, 0.55f, 0.8f};
constexpr engine::Color kRippleColor{1.0f, 1.0f, 1.0f, 0.35f};

// An effect's frames shown once where the orb is, under its parent.
FrameAnimator* PlayAt(IFrameProvider* effect, LetterOrb& orb, engine::Color color) {
    // Placed under the orb's parent and moved to the orb's world position, so the effect stands on
    // the orb without taking over its changing scale.
    engine::Transform* parent = orb.transform()->parent();
    // No effect, or one without frames, gives null, which both callers accept as nothing to show.
    FrameAnimator* played = effect != nullptr && effect->FrameCount() > 0 ? effect->Create(parent) : nullptr;
    if (played == nullptr) {
        return nullptr;
    }
    played->transform()->SetPosition(orb.transform()->position());
    if (auto* image = played->gameObject()->GetComponent<ui::Image>()) {
        image->SetColor(color);
        image->SetRaycastTarget(false);
    }
    return played;
}

}  // namespace

void LetterOrb::DoSplash() {
    // Counts every request, even one for which no effect could be played.
    ++m_SplashCount;
    FrameAnimator* splash = PlayAt(m_Splash.Get(), *this, kSplashColor);
    if (splash == nullptr) {
        return;
    }
    splash->transform()->SetLocalScale(engine::Vector3::one() * kSplashScale);
    // Frames last 0.8 of their normal time, so the splash runs 1.25 times as fast. m_Splash is set
    // here, since without it PlayAt would have returned null.
    splash->FrameRunner.FrameTime = m_Splash->DefaultFrameTime * kSplashFrameTimeFactor;
    // A random turn, so that repeated splashes do not look the same.
    Transforms::RandomLocalRotationZ(splash, kSplashTurn);
}

void LetterOrb::DoTouchRipple() {
    ++m_RippleCount;
    if (FrameAnimator* ripple = PlayAt(m_TouchRipple.Get(), *this, kRippleColor)) {
        // First among its siblings, so it is drawn behind the orbs and does not cover the letters.
        ripple->transform()->SetAsFirstSibling();
    }
}
