#pragma once

#include <string>
#include <vector>

#include "Gameplay/Combo/ComboLevel.h"
#include "Gameplay/Missions/WordResult.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Ease.h"

class FingerTrail;

// One filled image of the gauge: how full it is, its colour and its sprite.
struct ComboFill {
    float amount = 0.0f;
    engine::Color color = engine::Color::white();
    std::string sprite;
};

// The gauge beside the ring that shows the streak of correct words: a green stage, a rainbow stage for the top
// level, a badge with the multiplier (three-level meter) or a coin (single meter), and the undo-hint button that
// restores a broken streak. The server setting `singleComboMeter` chooses the mode: three levels of 3 words, or
// a single level of 5. The gauge's look is held as plain fields that its tweens move.
class ComboMeter {
public:
    static constexpr float m_FillTime = 1.0f;
    static constexpr float m_PunchTime = 0.35f;
    static constexpr float m_PunchAmount = 0.25f;
    static constexpr float kSlideTime = 0.35f;
    static constexpr float kHiddenX = 200.0f;
    static constexpr const char* kFeatureId = "default_combos";

    // Mode values, read from the server setting at each ask.
    static bool IsSingleMeter();
    static int MaxComboLevel();
    static int ComboCountPerLevel();
    static int GetComboLevelForCount(int count);
    static int GetComboCountForLevel(int level);
    // Coins a correct word earns, and the combo coins the streak before it adds; 0 for any other word.
    static int GetCoinsForWordMade(WordResult result);
    static int GetCoinsForCombo(int count, WordResult result);

    // Every change of combo level, for the events' challenges.
    static engine::Event<ComboLevel>& ComboChanged();
    static constexpr const char* kUndoHintType = "undoHint";
    // Whether the undo hint is unlocked: its hint configuration's feature; without a configuration it is not.
    static bool IsUndoHintUnlocked();

    ComboMeter();
    ~ComboMeter();
    ComboMeter(const ComboMeter&) = delete;
    ComboMeter& operator=(const ComboMeter&) = delete;

    // Set by the level controller for story-flow levels.
    bool ForceDisabled = false;
    bool ShouldShow() const;

    void Show(bool show, bool animated);
    void Reset(bool animate);
    void UpdateComboMeter(int count);
    void SetComboLevelVisually(int prevComboCount);
    // The undo-hint button, after a wrong word broke a streak.
    void ShowUndoHint();
    void HideUndoHint();
    void RestoreLastCombo();
    void DoComboTutorial(const std::string& tutorialId, int stepCount);
    int CurrentComboCount() const { return m_CurrentComboCount; }
    int LastComboCount() const { return m_LastComboCount; }

    // The gauge (slides in and out).
    bool Active = false;
    float AnchoredX = kHiddenX;
    std::string BackgroundSprite;
    ComboFill FillGreen;
    ComboFill FillGreenGlow;
    ComboFill FillRainbow;
    ComboFill FillRainbowGlow;
    // The badge at the top: its scale, its two fills' colours, the multiplier text or the coin, and the spinning
    // rainbow effect.
    engine::Vector3 BadgeScale{1.0f, 1.0f, 1.0f};
    engine::Color TopFillGreen = engine::Color::white();
    engine::Color TopFillRainbow = engine::Color::white();
    std::string MultiplierText;
    bool MultiplierShown = true;
    bool CoinShown = false;
    float RainbowFxAlpha = 0.0f;
    float RainbowFxAngle = 0.0f;
    bool UndoHintShown = false;
    std::string UndoHintSprite;
    std::vector<float> m_TierFillFraction;
    // The level whose line sprites the finger trail shows; told to the trail at each change.
    int TrailLevel = 0;
    engine::Ref<FingerTrail> m_FingerTrail;

private:
    void ThreeLevelStep(int count, int step);
    void SingleStep(int count, int step);
    void SetTrailLevel(int level);
    void SetUpMode();
    void PunchBadge();
    void FlashGlow(ComboFill& glow, const std::string& sequenceId);
    // Moves the fill's amount in the gauge's fill time (out-quint).
    void FillTo(ComboFill& fill, float amount);
    // A colour change; at once for no time.
    void ColorTo(engine::Color& color, engine::Color end, float seconds, tween::Ease ease = tween::Ease::InOutCubic);
    void FillGreenStage();
    void StartRainbowStage();
    void FadeRainbowFx(float alpha, float seconds);
    void ReportLevel(int level);

    int m_LastComboCount = 1;
    int m_CurrentComboCount = 0;
};
