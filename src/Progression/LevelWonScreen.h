#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"

class ActiveTaskWidget;
class FinishLevelResult;
class GridTile;
class Mission;
class MissionWidget;
class OnboardingView;
class Resource;
class UIController;
namespace tween {
class Sequence;
}  // namespace tween
namespace engine {
class Transform;
}  // namespace engine
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The level-complete screen ("prefabs/LevelWon", LevelWonScreenNodes.h), made once under the hub's safe area
// and kept. It plays the show after a won level: the mission box slides down, a perfect game's banner passes,
// the scoring tiles flip and fly into the active-task bar (a travel's into the score), and then a travel task
// shows its banner while a landmark task's progress settles (the distance-bonus offer, the overshoot coins)
// before its rewards go to the reward screen and the hub's landmark end takes over. Every sequence of the
// show is tagged "LevelEndAnimation", so that a double tap completes the show at once. The result it shows
// stays pending (`GetData`) until `ClearData`, whatever the screen does meanwhile.
class LevelWonScreen : public engine::Script {
public:
    static constexpr const char* LevelEndAnimation = "LevelEndAnimation";
    static constexpr const char* EndFirstLevelTutorial = "end_first_level";
    static constexpr const char* FirstLevelTask = "lm1_1";
    // Two presses closer than this complete the show.
    static constexpr double DoubleTapSeconds = 0.3;
    // At most this many gems fly with a bonus; the bonus is shared out among them.
    static constexpr std::int32_t MaxFlyingGems = 20;
    static constexpr float RibbonParkedY = 1600.0F;
    static constexpr float SkipShownY = 50.0F;
    static constexpr float SkipHiddenY = -300.0F;
    // The perfect banner leaves at the top here; its sparks stop falling once it is there.
    static constexpr float PerfectBannerGoneY = 1800.0F;

    enum class Shown { LevelComplete, DovevaComplete };
    struct ShownResult {
        Shown how;
        std::shared_ptr<FinishLevelResult> result;
        // How the level's flow went on past the extra-distance offer: with the bonus or without it. Unset
        // while the show or the offer runs, and for a travel task, whose ride decides.
        std::optional<bool> withDistanceBonus;
    };

    engine::Ref<ui::RectTransform> m_CoinPrefab;
    engine::Ref<ui::RectTransform> m_TopEdgeHolder;
    engine::Ref<ui::RectTransform> m_TravelHolder;
    engine::Ref<ui::RectTransform> m_RibbonBlueTravel;
    engine::Ref<ui::RectTransform> m_RibbonOrangeTravel;
    engine::Ref<ui::Text> m_Cheer;
    engine::Ref<ui::Text> m_CheerTravel;
    engine::Ref<ui::Text> m_ScoreHeader;
    engine::Ref<ui::Text> m_LevelRewardAmountLabel;
    engine::Ref<ui::Image> m_LevelRewardIcon;
    engine::Ref<ui::RectTransform> m_LevelRewardIconParent;
    engine::Ref<ui::CanvasGroup> m_LevelRewardCanvasGroup;
    engine::Ref<ui::RectTransform> m_PerfectBanner;
    // What the sparks falling from the perfect banner are copies of.
    engine::Ref<ui::Image> m_PerfectSpark;
    engine::Ref<ui::Button> m_SkipTravelButton;

    // Hands the screen to the callback, making it on first use; nothing without the hub.
    static void Load(const std::function<void(LevelWonScreen&)>& callback);
    // The screen once made; nullptr before.
    static LevelWonScreen* Instance();
    static bool IsActive();
    // The result of the level last shown, from the start of its show until `ClearData` (the next level
    // starts, or its rewards were shown on the main screen); nullptr meanwhile none waits.
    static std::shared_ptr<FinishLevelResult> GetData();
    static void ClearData();
    // Coins fly one by one from the spawn position (world) to the top bar's coin widget, each counted there as
    // it lands; another currency of the top bar is handed to the hub's fly-in; anything else is ignored.
    static void AnimateCurrency(const Resource& resource, engine::Vector3 spawnPosition);

    // What each distance-bonus gem adds to the bar: one gem a unit up to MaxFlyingGems, else MaxFlyingGems gems
    // of an even share with the remainder on the last, so that the bar gains exactly the bonus.
    static std::vector<std::int32_t> DistanceBonusGems(std::int32_t bonus);

    void ShowLevelComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    void ShowDovevaComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    const std::vector<ShownResult>& ShownResults() const { return m_Shown; }

    void FadeInLevelScorePanel(bool fadeIn, bool animated);
    void ShowSkipTravelButton(bool show, bool animated);
    void UpdateGemsAmountLabel(std::int32_t score);
    void CountdownScoreText(std::int32_t progressMade);
    void DeactivateScreen();
    // Completes every tween of the show, with its callbacks, until none is left running.
    void SkipTravel();

    // A scoring tile of the play field: a copy of it flies into the score (travel) or the bar, its value (and
    // a golden gem's coin) going there as it lands; after a double tap it lands at once without flying.
    void MoveTileToTopWidget(const std::shared_ptr<GridTile>& tile, float flyTime);
    // A pooled gem from the reward icon to the end of the bar's fill, put away as it arrives.
    std::shared_ptr<tween::Sequence> FlyProgressGem();
    // The same in two jumps, out around the icon and then to the bar.
    std::shared_ptr<tween::Sequence> FlyExcessProgressGem();
    // The gems made so far for the flights, in flight or put away.
    const std::vector<engine::Ref<ui::Image>>& FlyingGems() const { return m_FlyingGemsList; }
    // The letter-power boost: as many gems as the level's extra progress from letter powers, at most
    // MaxFlyingGems of an even share, the remainder added once they are in.
    std::shared_ptr<tween::Sequence> StartCollectionBoostSequence();

    std::int32_t TempScore() const { return m_TempScore; }
    bool IsLevelEndAnimationPlaying() const { return m_IsLevelEndAnimationPlaying; }
    // The end-of-first-level tutorial's dialog while it shows.
    OnboardingView* Tutorial() const { return m_OnboardingView.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void ResetScreen();
    bool IsTravel() const;
    bool TutorialDue() const;
    float ShowPerfectBanner(float delay);
    void AnimateFlipPlayField(float delay);
    void ShowTutorial();
    void OnTutorialCheckmark();
    void ShowTutorialLevelEndStep();
    void ContinueLevelComplete();
    void ContinueTravel();
    void OfferDistanceBonus();
    void StartAdWatchedSequence(std::int32_t bonus, std::function<void()> onFinish);
    void OnCheckOvershoot();
    void ShowLandmarkOvershootCoins(std::function<void()> onFinish);
    engine::Vector3 MaxBannerPosition() const;
    void OnLandmarkComplete();
    void OnReceiveRewardsDone();
    void AddToBar(std::int32_t amount);
    void NoteFlowGoesOn(bool withDistanceBonus);
    void StartTheRide();
    void RideOn(std::int32_t units);
    // Where the bar's fill ends, in the space of the fill's parent; and in another parent's space, further on.
    engine::Vector3 BarEnd() const;
    engine::Vector3 BarEndIn(const engine::Transform& parent, float further) const;
    engine::Transform* FillParent() const;
    ui::Image* GemSource() const;
    ui::Image* PooledGem();
    ui::Image* GemAtTheIcon(float scale);
    std::shared_ptr<tween::Sequence> FlyBoostGem(std::int32_t increment, std::size_t index);
    ui::RectTransform* TileCopy(const GridTile& tile, engine::Transform& parent) const;
    static void FlyACoin(UIController& hub, std::int32_t index, engine::Vector3 spawnPosition);
    engine::Routine CoHideScoreAtZero();
    engine::Routine CoPerfectBannerSparks();
    void DropASpark(ui::RectTransform& banner, float halfWidth);

    std::vector<ShownResult> m_Shown;
    std::shared_ptr<FinishLevelResult> m_Result;
    std::int32_t m_TempScore = 0;
    bool m_IsLevelEndAnimationPlaying = false;
    bool m_AlreadyCheckingGem = false;
    double m_LastMouseDownTime = 0;
    std::optional<float> m_LevelRewardIconParentOriginY;
    MissionWidget* m_MissionWidget = nullptr;
    std::shared_ptr<::Mission> m_Mission;
    engine::Ref<ActiveTaskWidget> m_ActiveTaskWidget;
    engine::Ref<OnboardingView> m_OnboardingView;
    std::vector<engine::Ref<ui::Image>> m_FlyingGemsList;
};
