#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Sequence.h"
#include "Utilities/Singleton.h"

namespace engine {
class Transform;
}
namespace ui {
class Image;
class Sprite;
}  // namespace ui

// The level scene's reward effects: coin icons that fly from where a reward was earned to the counter that
// takes it, leaving a trail of sparks, and single sparks whose picture follows the streak of correct words.
// Coins and sparks are pooled, so that rewards after the first make no new objects. The flights only show:
// the amounts are granted by whoever starts them.
class ScoreManager : public Singleton<ScoreManager> {
public:
    // The shape of a flight's path.
    enum class IconFlyType { Variation = 0, ToPiggyBank = 1, Horizontal = 2, Golden = 3, Vertical = 4, Neutral = 5 };
    using Finish = std::function<void()>;
    // Called with the landed coin and the step that puts it away, which the callback must run.
    using BeforeDisappear = std::function<void(ui::Image* coin, const Finish& finish)>;

    static constexpr const char* kSparkSequence = "Score Spark";
    static constexpr const char* kMainSequence = "IconFly main sequence";
    static constexpr const char* kScaleSequence = "IconFly scale sequence 1";
    static constexpr const char* kEndSequence = "IconFly end sequence";
    static constexpr const char* kCoinSpinState = "coin_spin";
    // Trail sparks are laid on every third frame at most.
    static constexpr int kTrailFrameInterval = 3;

    // The template of a flying coin: an image whose object carries an animator with the state "coin_spin".
    engine::Ref<ui::Image> m_CoinPrefab;
    // The template's own sprite, taken when the scene starts.
    engine::Ref<ui::Sprite> m_OriginalCoinSprite;
    std::vector<engine::Ref<ui::Image>> m_DormantCoinsList;
    std::vector<engine::Ref<ui::Image>> m_ActiveCoinsList;
    std::vector<engine::Ref<ui::Image>> m_SparksList;
    // The streak of correct words; the word-play controller sets it after each correct word.
    int m_CorrectWordInARowCount = 1;
    float m_PrevSparkTime = 0;
    // Spark pictures: the first for a short streak, the second for a medium one, any for a long one.
    std::vector<engine::Ref<ui::Sprite>> m_ComboSparks;
    // The UI hub's holders of flying coins and of sparks, and the hub itself, whose x scale sizes the jump
    // to the piggy bank. Without holders coins and sparks live under this object; without the hub the jump
    // takes scale 1.
    engine::Ref<engine::Transform> m_CoinsParent;
    engine::Ref<engine::Transform> m_SparksParent;
    engine::Ref<engine::Transform> m_UIHub;

    // Flies a coin from fromTr's world position (the origin without it) plus fromOffset to toTr's plus
    // toOffset, or to the piggy-bank button, after `delay`. No custom sprite means the coin sprite; a flight
    // time below 0 the default (1 s, 0.6 s to the piggy bank). Returns the main sequence, so that callers can
    // append their own steps; nullptr without a coin template.
    tween::SequencePtr IconFly(engine::Transform* fromTr, engine::Vector3 fromOffset, engine::Transform* toTr,
                               engine::Vector3 toOffset, float delay, IconFlyType flyType,
                               ui::Sprite* customSprite = nullptr, float flyTime = -1,
                               BeforeDisappear beforeDisappearCallback = {});
    // One spark near spawnPos that grows and shrinks away over `duration`.
    void MakeSpark(engine::Vector3 spawnPos, float duration);
    // The spark picture for the current streak; nullptr without pictures.
    ui::Sprite* GetComboSparkImage() const;
    // A currency counter's landing punch.
    static void CurrencyArrivePunch(engine::Transform& transform);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ui::Image* TakeCoin();
    void PutAway(const engine::Ref<ui::Image>& coin);
    ui::Image* TakeSpark();
    engine::Transform& CoinsHolder();
    engine::Transform& SparksHolder();
    void AppendPiggyBankFlight(tween::Sequence& main, ui::Image& coin, float flyTime);
    void AppendFlight(tween::Sequence& main, ui::Image& coin, engine::Vector3 start, engine::Vector3 end,
                      float delay, IconFlyType flyType, float flyTime);
    void LayTrailSparks();
};
