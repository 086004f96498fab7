/*
 * Turns the length of a streak into animated look fields. UpdateComboMeter stores the count, may
 * report a level change, and lets SetComboLevelVisually replay the steps between the old count and
 * the new; the step methods start tweens that write into the public fields. Tweens are filed under
 * the address of the field they move, so a later change or the destructor can stop them by that
 * address. Reset zeroes the current count but keeps the last one, which RestoreLastCombo reads.
 */
#include "Gameplay/Combo/ComboMeter.h"

#include <algorithm>
#include <initializer_list>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Shapes.h"
#include "Utilities/DoTween.h"

namespace {

// Red, green and blue stay at 1, so a fade between this and white moves only the alpha and the
// image does not darken on the way.
constexpr engine::Color kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kFadedWhite{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kGlowOff = engine::Color::black();
constexpr float kBadgeWhiteTime = 0.15f;
constexpr float kStageFadeTime = 0.35f;
constexpr float kRainbowSpinSeconds = 3.0f;
constexpr int kPunchVibrato = 10;

// What differs between the two meters.
struct MeterMode {
    int countPerLevel;
    int maxLevel;
    // Fill amounts by word within a stage, the first word at index 0. ThreeLevelStep reads the
    // same list for the green stage and again for the rainbow stage.
    std::vector<float> fractions;
    const char* emptySprite;
    const char* combo1Sprite;
    const char* combo2Sprite;
    const char* tutorialId;
    int tutorialSteps;
};

const MeterMode& Mode() {
    static const MeterMode threeLevels{3, 2, {0.275f, 0.525f, 1.0f}, "m_MeterEmpty_3", "m_MeterFull_3_combo1",
                                       "m_MeterFull_3_combo2", "combo2", 3};
    static const MeterMode single{5, 1, {0.168f, 0.342f, 0.503f, 0.664f, 1.0f}, "m_MeterEmpty_5", "m_MeterFull_5_combo1",
                                  "m_MeterFull_5_combo2", "combo2_single", 2};
    return ComboMeter::IsSingleMeter() ? single : threeLevels;
}

bool IsCorrect(WordResult result) { return result == WordResult::BonusWord || result == WordResult::PuzzleWord; }

std::string FlashId(int step, bool blank) {
    return std::string("WordManager.UpdateComboMeter") + (blank ? " " : "") + std::to_string(step);
}

}  // namespace

// Without title data or its config values the answer is false, so the three-level meter is the
// default.
bool ComboMeter::IsSingleMeter() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData != nullptr && titleData->ConfigValues() != nullptr &&
           titleData->ConfigValues()->singleComboMeter.Value();
}

int ComboMeter::MaxComboLevel() { return Mode().maxLevel; }

int ComboMeter::ComboCountPerLevel() { return Mode().countPerLevel; }

// Integer division drops the remainder and the clamp holds the top level. With 3 words per level,
// counts 3 to 5 give 1, 6 gives 2, and 9 stays at 2; with 5 per level, 4 gives 0 and 5 or more
// gives 1.
int ComboMeter::GetComboLevelForCount(int count) {
    return std::clamp(count / ComboCountPerLevel(), 0, MaxComboLevel());
}

int ComboMeter::GetComboCountForLevel(int level) { return level * ComboCountPerLevel(); }

// The three-level meter pays 1 for either kind of correct word. The single meter pays only bonus
// words here and leaves puzzle words to GetCoinsForCombo.
int ComboMeter::GetCoinsForWordMade(WordResult result) {
    if (!IsCorrect(result)) {
        return 0;
    }
    return !IsSingleMeter() || result == WordResult::BonusWord ? 1 : 0;
}

// The three-level meter adds the level itself, so a correct word at count 6 brings 2 besides the 1
// from GetCoinsForWordMade. On the single meter a puzzle word brings 1 from count 5 on, and a
// bonus word adds nothing here.
int ComboMeter::GetCoinsForCombo(int count, WordResult result) {
    if (!IsCorrect(result)) {
        return 0;
    }
    const int level = GetComboLevelForCount(count);
    if (!IsSingleMeter()) {
        return level;
    }
    return result == WordResult::PuzzleWord && level >= 1 ? 1 : 0;
}

// Wired once; every test world keeps the wiring.
engine::Event<ComboLevel>& ComboMeter::ComboChanged() {
    static engine::Event<ComboLevel> changed;
    return changed;
}

bool ComboMeter::IsUndoHintUnlocked() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->FindHintConfig(kUndoHintType) : nullptr;
    return config != nullptr && config->IsUnlocked();
}

ComboMeter::ComboMeter() {
    FillGreenGlow.color = kGlowOff;
    FillRainbowGlow.color = kGlowOff;
    TopFillGreen = kTransparentWhite;
    TopFillRainbow = kTransparentWhite;
    SetUpMode();
}

// The tweens write into this object's fields: none may outlive it.
ComboMeter::~ComboMeter() {
    // A fill's own address stands for its amount and the address of its color for its colour, so
    // both are listed. A field that gains a tween needs its address here too.
    for (const void* target : std::initializer_list<const void*>{
             &BadgeScale, &FillGreen, &FillGreenGlow, &FillRainbow, &FillRainbowGlow, &FillGreen.color,
             &FillGreenGlow.color, &FillRainbow.color, &FillRainbowGlow.color, &TopFillGreen, &TopFillRainbow,
             &RainbowFxAlpha, &RainbowFxAngle, &AnchoredX}) {
        DoTween::Kill(target);
    }
}

bool ComboMeter::ShouldShow() const { return !ForceDisabled && UnlockedFeatures::IsUnlocked(kFeatureId); }

void ComboMeter::Show(bool show, bool animated) {
    const float time = animated ? kSlideTime : 0.0f;
    // A hide still sliding would clear Active when it completes, even after the gauge was shown
    // again, so the old slide is stopped first.
    DoTween::Kill(&AnchoredX);
    if (show) {
        Active = true;
    }
    const float x = show ? 0.0f : kHiddenX;
    if (time <= 0.0f) {
        AnchoredX = x;
        Active = show;
        return;
    }
    auto slide = tween::To<float>([this] { return AnchoredX; }, [this](float value) { AnchoredX = value; }, x, time);
    slide->SetTarget(&AnchoredX);
    slide->SetEase(show ? tween::Ease::OutSine : tween::Ease::InSine);
    // Active stays true until the slide out ends, so that the gauge can be seen leaving.
    if (!show) {
        slide->OnComplete([this] { Active = false; });
    }
}

void ComboMeter::SetUpMode() {
    const MeterMode& mode = Mode();
    MultiplierShown = !IsSingleMeter();
    CoinShown = IsSingleMeter();
    m_TierFillFraction = mode.fractions;
    BackgroundSprite = mode.emptySprite;
    FillGreen.sprite = FillGreenGlow.sprite = mode.combo1Sprite;
    FillRainbow.sprite = FillRainbowGlow.sprite = mode.combo2Sprite;
}

void ComboMeter::Reset(bool animate) {
    SetUpMode();
    SetComboLevelVisually(m_CurrentComboCount);
    SetTrailLevel(GetComboLevelForCount(m_CurrentComboCount));
    // SetComboLevelVisually has just started a punch. It is stopped here so that an unanimated
    // reset leaves the badge still; an animated one starts its own below.
    DoTween::Kill(&BadgeScale);
    BadgeScale = {1.0f, 1.0f, 1.0f};
    DoTween::Kill(&RainbowFxAngle);
    // The getter returns 0 instead of the field, so the spin starts at angle 0 wherever the old
    // one stopped. One turn takes 3 seconds and repeats without end.
    auto spin = tween::To<float>([] { return 0.0f; }, [this](float angle) { RainbowFxAngle = angle; }, -360.0f,
                                 kRainbowSpinSeconds);
    spin->SetTarget(&RainbowFxAngle);
    spin->SetEase(tween::Ease::Linear);
    spin->SetLoops(-1);

    // The amount tween is stopped first, or it would write over the zero. A colour tween has its
    // own address and runs on.
    const auto emptyNow = [](ComboFill& fill) {
        DoTween::Kill(&fill);
        fill.amount = 0.0f;
    };
    if (animate) {
        PunchBadge();
        if (FillRainbow.amount > 0.0f) {
            auto fade = DoTween::Sequence(&FillGreen.color, "ComboMeter.Reset");
            fade->Append(tween::To<engine::Color>([this] { return FillGreen.color; },
                                                  [this](engine::Color color) { FillGreen.color = color; },
                                                  kTransparentWhite, kStageFadeTime));
            // The green fill is emptied once it has faded out, then made white again; left
            // transparent, it would not show in the next streak.
            fade->AppendCallback([this] {
                FillGreen.color = engine::Color::white();
                DoTween::Kill(&FillGreen);
                FillGreen.amount = 0.0f;
            });
            FillTo(FillRainbow, 0.0f);
        } else {
            FillTo(FillGreen, 0.0f);
            emptyNow(FillRainbow);
        }
        emptyNow(FillGreenGlow);
    } else {
        emptyNow(FillGreen);
        emptyNow(FillGreenGlow);
        emptyNow(FillRainbow);
    }
    emptyNow(FillRainbowGlow);

    const float fadeTime = animate ? kStageFadeTime : 0.0f;
    ColorTo(TopFillGreen, kTransparentWhite, fadeTime);
    ColorTo(TopFillRainbow, kTransparentWhite, fadeTime);
    FadeRainbowFx(0.0f, fadeTime);
    m_CurrentComboCount = 0;
    ReportLevel(0);
}

void ComboMeter::UpdateComboMeter(int count) {
    if (!ShouldShow()) {
        return;
    }
    const int prev = m_CurrentComboCount;
    m_LastComboCount = m_CurrentComboCount = count;
    const int level = GetComboLevelForCount(count);
    if (level > 0) {
        DoComboTutorial(Mode().tutorialId, Mode().tutorialSteps);
    }
    // A streak that starts from 0 sends no event here. On the three-level meter, going from 2 to 3
    // reports level 1, while 3 to 4 reports nothing.
    if (prev > 0 && level != GetComboLevelForCount(prev)) {
        ReportLevel(level);
        // A full single meter is the top combo for the events, whatever level it stands for.
        if (IsSingleMeter()) {
            // Follows the report above, so going from 4 to 5 sends Level1 and then Level2.
            ReportLevel(2);
        }
    }
    SetComboLevelVisually(prev);
}

void ComboMeter::SetComboLevelVisually(int prevComboCount) {
    // The multiplier is one above the level: on the three-level meter, count 6 is level 2 and
    // reads "3x".
    MultiplierText = std::to_string(GetComboLevelForCount(m_CurrentComboCount) + 1) + "x";
    DoTween::Kill(&BadgeScale);
    BadgeScale = {1.0f, 1.0f, 1.0f};
    PunchBadge();
    const bool single = IsSingleMeter();
    // Steps are played one by one because some changes hang on a single step: from 2 to 4, step 3
    // lights the badge and step 4 begins the rainbow bar. If the old count is not below the
    // current one, nothing is played.
    for (int step = prevComboCount + 1; step <= m_CurrentComboCount; ++step) {
        if (single) {
            SingleStep(m_CurrentComboCount, step);
        } else {
            ThreeLevelStep(m_CurrentComboCount, step);
        }
    }
}

// Steps run from the count shown before up to the count now, so a step never stands ahead of the count.
void ComboMeter::ThreeLevelStep(int count, int step) {
    const int level = GetComboLevelForCount(count);
    if (step <= 3) {
        UndoHintSprite = step == 3 ? "m_UndoHintCombo2" : "m_UndoHintCombo1";
        if (step == 3) {
            ColorTo(TopFillGreen, engine::Color::white(), kBadgeWhiteTime);
        }
        SetTrailLevel(level);
        FillTo(FillGreen, m_TierFillFraction[step - 1]);
        FillTo(FillGreenGlow, m_TierFillFraction[step - 1]);
        FlashGlow(FillGreenGlow, FlashId(step, true));
        return;
    }
    if (step <= 6) {
        if (step == 6) {
            SetTrailLevel(level);
        }
        UndoHintSprite = step == 6 ? "m_UndoHintCombo3" : "m_UndoHintCombo2";
        // Has to come before StartRainbowStage. It lights the badge's green fill at once, and that
        // call then fades it out; in the other order ColorTo would stop the fade and leave the
        // green lit.
        FillGreenStage();
        if (step == 6) {
            StartRainbowStage();
        }
        if (step == 4) {
            ColorTo(FillGreen.color, kFadedWhite, m_FillTime, tween::Ease::OutQuint);
        }
        // The rainbow stage starts the list again: step 4 fills to 0.275, step 5 to 0.525 and step
        // 6 to 1.
        FillTo(FillRainbow, m_TierFillFraction[step - 4]);
        FillTo(FillRainbowGlow, m_TierFillFraction[step - 4]);
    }
    // Reached from step 4 on. Past step 6 no bar moves, and a further word shows only as this
    // flash and the badge's punch.
    FlashGlow(FillRainbowGlow, FlashId(step, true));
}

void ComboMeter::SingleStep(int count, int step) {
    const int level = GetComboLevelForCount(count);
    if (step <= 4) {
        SetTrailLevel(level);
        UndoHintSprite = "m_UndoHintCombo1";
        FillTo(FillGreen, m_TierFillFraction[step - 1]);
        FillTo(FillGreenGlow, m_TierFillFraction[step - 1]);
        FlashGlow(FillGreenGlow, FlashId(step, true));
        return;
    }
    // The fifth word completes the green bar, which step 4 left heading for 0.664, and fills the
    // rainbow bar whole, with no steps between.
    if (step == 5) {
        SetTrailLevel(level);
        UndoHintSprite = "m_UndoHintCombo2";
        FillGreenStage();
        StartRainbowStage();
        ColorTo(FillGreen.color, kFadedWhite, m_FillTime);
        FillTo(FillRainbow, 1.0f);
        FillTo(FillRainbowGlow, 1.0f);
    }
    FlashGlow(FillRainbowGlow, FlashId(step, false));
}

void ComboMeter::ShowUndoHint() {
    if (ForceDisabled || !IsUndoHintUnlocked()) {
        return;
    }
    UndoHintShown = true;
}

void ComboMeter::HideUndoHint() { UndoHintShown = false; }

void ComboMeter::RestoreLastCombo() {
    HideUndoHint();
    m_CurrentComboCount = m_LastComboCount;
    SetComboLevelVisually(m_LastComboCount);
}

void ComboMeter::DoComboTutorial(const std::string& tutorialId, int stepCount) {
    const auto& features = UserData::Instance().Features;
    if (GameplayTutorials::IsAnyActive() || GameplayTutorials::IsDone(tutorialId) ||
        (features != nullptr && features->IsSeen(kFeatureId))) {
        return;
    }
    // The id is copied into the callback, which may run after the caller's string is gone. Until
    // it runs, the tutorial is not marked done and can be asked for again.
    GameplayTutorials::Requested().Invoke(tutorialId, stepCount,
                                          [tutorialId] { GameplayTutorials::MarkDone(tutorialId); });
}

// The green stage complete: the badge's green fill lit, the green fill and its glow full.
void ComboMeter::FillGreenStage() {
    ColorTo(TopFillGreen, engine::Color::white(), 0.0f);
    // Without the kills, a fill started by an earlier step would go on writing amounts below 1.
    DoTween::Kill(&FillGreen);
    DoTween::Kill(&FillGreenGlow);
    FillGreen.amount = FillGreenGlow.amount = 1.0f;
}

// The top level reached: the badge turns from green to rainbow and its rainbow effect fades in.
void ComboMeter::StartRainbowStage() {
    ColorTo(TopFillGreen, kTransparentWhite, kStageFadeTime);
    FadeRainbowFx(1.0f, kStageFadeTime);
    ColorTo(TopFillRainbow, engine::Color::white(), kBadgeWhiteTime);
}

void ComboMeter::FadeRainbowFx(float alpha, float seconds) {
    DoTween::Kill(&RainbowFxAlpha);
    if (seconds <= 0.0f) {
        RainbowFxAlpha = alpha;
        return;
    }
    auto fade = tween::To<float>([this] { return RainbowFxAlpha; }, [this](float a) { RainbowFxAlpha = a; }, alpha,
                                 seconds);
    fade->SetTarget(&RainbowFxAlpha);
    fade->SetEase(tween::Ease::InOutCubic);
}

void ComboMeter::SetTrailLevel(int level) {
    TrailLevel = level;
    if (FingerTrail* trail = m_FingerTrail.Get()) {
        trail->SetLineSpritesForComboLevel(level);
    }
}

// The punch swings around the scale it finds, so callers put BadgeScale back to 1 first.
void ComboMeter::PunchBadge() {
    auto punch = tween::Punch([this] { return BadgeScale; }, [this](engine::Vector3 scale) { BadgeScale = scale; },
                              {m_PunchAmount, m_PunchAmount, m_PunchAmount}, m_PunchTime, kPunchVibrato, 1.0f);
    punch->SetTarget(&BadgeScale);
}

// Rises in 0.25 s, holds for 0.25 s and falls in 0.45 s: 0.95 s in all, just inside the 1 s of a
// fill started with it. The glow is captured by reference, so it has to be a field that the
// destructor's list covers.
void ComboMeter::FlashGlow(ComboFill& glow, const std::string& sequenceId) {
    auto flash = DoTween::Sequence(&glow.color, sequenceId);
    const auto get = [&glow] { return glow.color; };
    const auto set = [&glow](engine::Color color) { glow.color = color; };
    flash->Append(tween::To<engine::Color>(get, set, engine::Color::white(), 0.25f));
    flash->AppendInterval(0.25f);
    flash->Append(tween::To<engine::Color>(get, set, kGlowOff, 0.45f));
}

// Does not stop an earlier tween on the same fill; FillGreenStage and the emptying in Reset do
// that themselves, where the amount must hold at once.
void ComboMeter::FillTo(ComboFill& fill, float amount) {
    auto tween = tween::To<float>([&fill] { return fill.amount; }, [&fill](float value) { fill.amount = value; }, amount,
                                  m_FillTime);
    tween->SetTarget(&fill);
    tween->SetEase(tween::Ease::OutQuint);
}

void ComboMeter::ColorTo(engine::Color& color, engine::Color end, float seconds, tween::Ease ease) {
    DoTween::Kill(&color);
    if (seconds <= 0.0f) {
        color = end;
        return;
    }
    auto tween = tween::To<engine::Color>([&color] { return color; }, [&color](engine::Color value) { color = value; },
                                          end, seconds);
    tween->SetTarget(&color);
    tween->SetEase(ease);
}

// ComboLevel has just the values 0 to 2, so the number is held to that range before the cast.
void ComboMeter::ReportLevel(int level) {
    ComboChanged().Invoke(static_cast<ComboLevel>(std::clamp(level, 0, 2)));
}
