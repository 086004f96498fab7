#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Gameplay/Level/LevelTypes.h"
#include "LetterPowers/VariationType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Utilities/Singleton.h"

class BoardView;
class CollectionConfig;
class FinishLevelResult;
class LevelData;
class LevelSideButton;
class LevelState;
class LockHolder;
class Mission;
class MissionWidget;
class OnboardingView;
class PlayerTask;
class ProgressCacheTriggers;
class TaskData;
class WordManager;
namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
namespace engine {
class GameObject;
}

// LevelManager is defined in four files:
//   LevelManager.cpp                     the current task, the pause lock, loading and starting a level,
//                                        saved states, golden letters, the story level, play time
//   Level/LevelEnd.cpp                   the end sequence and the settlement of a won level
//   Level/LevelStartPresentation.cpp     the side buttons, the hint buttons, the start sequence, the tutorials
//   Level/LevelWordPlayJoin.cpp          the answers the word controller reads, the saved state on the ring,
//                                        the level's games, the pin-point hint's waiting state

// The controller of the one puzzle level on screen, living with the gameplay scene: it knows the task being
// played, loads the level and its puzzle, resumes or resets the saved level state, hands the level to word
// play, drives the level from loaded through playing to ended, counts play time, pauses play while any holder
// holds the pause lock, and stores progress when the player leaves or the application stops.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* ShuffleOnboardingName = "shuffle";
    static constexpr float OffscreenX = 200;
    static constexpr float m_SideButtonSlidetime = 0.35f;
    static constexpr float m_InbetweenTime = 0.2f;
    static constexpr int kHintSlots = 5;
    // The hint types the start sequence gives slot 0 and slot 4.
    static constexpr const char* kOneHint = "oneHint";
    static constexpr const char* kFriendHint = "friendHint";

    LevelManager();
    ~LevelManager() override;

    // Scene references.
    std::vector<engine::Ref<LevelSideButton>> m_HintButtons;
    engine::Ref<LevelSideButton> m_ShuffleButton;
    engine::Ref<ui::RectTransform> m_LetterOrbsArea;
    engine::Ref<ui::CanvasGroup> m_StoryModeLayer;
    // What the friend hint's screenshot leaves out (the play controls) and shows instead (the friend code).
    engine::Ref<engine::GameObject> m_ItemHolder;
    engine::Ref<engine::GameObject> m_WordMessageHolder;
    engine::Ref<engine::GameObject> m_MainItems;
    engine::Ref<engine::GameObject> m_ScreenshotItems;
    engine::Ref<ui::Text> m_ScreenshotFriendCode;
    // Draws the mission box and its tiles.
    engine::Ref<BoardView> m_BoardView;
    // Shown while the player's dark-mode setting is on; the pin-point hint folds it away while it waits.
    engine::Ref<engine::GameObject> m_DarkModeLayer;

    // The task being played: the dummy task of a story level, else the task set, else the active task of
    // the player's current region.
    static std::shared_ptr<PlayerTask> CurrentTask();
    // Clears the dummy task, then keeps the task.
    static void SetCurrentTask(std::shared_ptr<PlayerTask> task);
    static void ClearCurrentTask();
    static void ClearDummyTask();

    // A new, unlocked holder of the level's pause lock: play is paused while any holder holds it.
    static std::unique_ptr<LockHolder> NewPauseHolder();
    static bool IsPaused();

    // Loads the current task's level (or the start request's, or the story level) and its puzzle, and
    // resumes or resets the task's saved state.
    void Load();
    // Starts play; a level already started is not started twice. `activeTask` is nullptr for a story level.
    void StartGame(std::shared_ptr<PlayerTask> activeTask, bool fromLevelStart, std::vector<std::string> shownFeatures);
    // Builds the one-word level of a story scene from its terms.
    void SetStoryLevel(const std::string& storyLevelId, float wordLingerDuration);
    // Counts play time and has word play send the words made; called when the application pauses, loses focus
    // or quits (a quit waits until what this sent has left), when the player leaves the level and when the shop
    // opens.
    void CacheLevelProgress();
    // Counts the play time since the last count into the state; the state's whole play time in seconds.
    std::int64_t GrabTotalDuration();

    LevelActivityState LevelState() const { return m_LevelState; }
    LevelFlowType FlowType() const { return m_LevelFlowType; }
    bool IsLevelPlaying() const { return m_LevelState == LevelActivityState::LevelStatePlaying; }
    bool IsLevelEnding() const { return m_LevelState == LevelActivityState::LevelStateEnding; }
    bool HasLevelEnded() const { return m_LevelState == LevelActivityState::LevelStateEnded; }
    void Restore() { m_LevelState = LevelActivityState::LevelStateNone; }
    // The pin-point hint moves play into and out of choosing a tile.
    void SetHintPinPoint(bool choosing);
    // The pin-point hint's waiting state as the level controller shows it: its state, the hint and shuffle
    // buttons, the dark-mode layer.
    void ShowPinPointHintState(bool active);

    // The puzzle of the level being played; nullptr before a level is loaded or when it has none.
    std::shared_ptr<::Mission> CurrentMission() const;
    bool IsMissionAtEnd() const;
    const std::shared_ptr<LevelData>& CurrentLevel() const { return m_CurrentLevelObject; }
    ::MissionWidget& MissionWidget() { return *m_MissionWidget; }
    const std::string& LevelStateLevelId() const { return m_LevelStateLevelId; }
    std::vector<std::string> GetAllWordsPossible() const;

    // Input waits while play is paused or while the hint tutorial is the active tutorial.
    bool CheckInputBlockActive() const;
    void ActivateVariationPreparing(bool value, float delay);
    bool VariationPreparing() const { return m_VariationPreparing; }
    VariationType DetermineVariation() const;
    // The state belongs to the loaded level and its puzzle words, in order: the board can be resumed.
    bool HasLevelState(const ::LevelState* state) const;

    // The collection named by the start request when one is set, else by the task; nullptr for none.
    static std::shared_ptr<CollectionConfig> GetActiveCollectionForTask(const TaskData* task);
    // The level-start screen shows the letter upgrades only for a level not begun that has upgrades to offer.
    bool ShouldShowLetterPowers() const;
    // Word tutorials show only where no hint button is usable: on a fresh puzzle of two words or more, or
    // until the journey's first task is done.
    bool AllowAutoWordTutorials() const;

    void MoveLetterOrbsAreaDown(float duration);
    void MoveLetterOrbsAreaUp(bool forLetterPowers);
    bool IsReadyForAutoWordTutorials() const { return m_LetterOrbsAreaShowDone; }
    // The shuffle button's press.
    void ShuffleLetters();

    // The end of a level: the end sequence, and for a regular level its settlement.
    void MissionDone(float delay);
    std::shared_ptr<FinishLevelResult> HandleTaskLevelWon();
    ResourceList UpdateLetterXP(const ::LevelState& state) const;
    void SendLevelPlayedEvent(std::int32_t xpEarned, std::int32_t extraProgressEarned, std::int32_t xpWalletReturn);
    // The result of the level won last; nullptr before one is won.
    const std::shared_ptr<FinishLevelResult>& LastResult() const { return m_LastResult; }

    // The side buttons and tutorials of the level start.
    void ShowHintButtons(bool show);
    bool IsHintAllowed(std::string_view hintType) const;
    bool AreAnyHintsActive() const;
    bool HasHintButtons() const { return AreAnyHintsActive(); }
    void ShowShuffleButton(bool active, LevelFlowType flow);
    void HideHintOnboarding();
    static bool HasOnboarding(const std::vector<std::string>& shownFeatures);
    void ShowShuffleOnboarding();
    // The friend hint: a screenshot of the board without the play controls, offered to share with the
    // friend-hint link; `shareDone` hears whether it was shared.
    engine::Routine DoFriendHint(std::function<void(bool)> shareDone);
    void ShowHandleScreenShotUI(bool show);
    // Whether the start sequence holds the UI hub's input blocker for a tutorial.
    bool HoldsAnimationBlocker() const;
    const std::optional<std::vector<std::string>>& AvailableHintTypes() const { return m_AvailableHintTypes; }

    // Every hint button refreshes its count and price; the shop calls it when it closes.
    void UpdateHintButtons();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PresentationState;

    void StartGame_NormalFlow(const std::shared_ptr<PlayerTask>& activeTask);
    // The scene's word controller reads the level through these answers.
    void ConnectWordPlay(WordManager& words);
    static void ConnectBatchAndHints();
    void ShowLetterPowerValues(const std::shared_ptr<PlayerTask>& task) const;
    void HandStateToRing(WordManager& words, const ::LevelState& state, bool resumed);
    void InitLevelGames(WordManager& words, const std::shared_ptr<PlayerTask>& task, const LevelData& level,
                        const ::Mission& mission);
    void StartHintButtons();
    void DetermineGoldenLetters(::LevelState& state) const;
    std::shared_ptr<LevelData> ChooseLevel(const std::shared_ptr<PlayerTask>& task);
    void PrepareLevelState(PlayerTask& task, const ::Mission& mission);
    void ShowGameError();
    void UpdateLayout();
    void PlaceSideButtonsOffscreen();

    // Level end.
    void SlideOutSideButtons();
    void PlayEndOfStoryLevel(float delay);
    void PlayEndOfRegularLevel(float delay);
    void ShowLevelWonScreen(const std::shared_ptr<FinishLevelResult>& result);
    std::int32_t PerfectScoreCoins(const ::LevelState& state) const;
    void StoreFriendGame(PlayerTask& task, const ::LevelState& state, const ResourceList& rewards,
                         const ResourceList& prices);

    // Start presentation.
    engine::Routine CoActivateLevelWhenReady(std::vector<std::string> shownFeatures);
    void SlideInHintButton(LevelSideButton* button, const std::string& hintType,
                           const std::shared_ptr<PresentationState>& presentation, const std::string& featureId);
    void CheckHintNeedsOnboarding(LevelSideButton* button, const std::string& hintType,
                                  PresentationState& presentation, const std::string& featureId);
    void GrantFreeHint();
    void CheckShuffleOnboarding(const PresentationState& presentation);
    void StartDovevaOnboarding(const std::shared_ptr<PresentationState>& presentation);
    static void ShowLevelCounters(const std::shared_ptr<PlayerTask>& task);

    std::unique_ptr<::MissionWidget> m_MissionWidget;
    std::unique_ptr<LockHolder> m_PauseHolder;
    std::unique_ptr<ProgressCacheTriggers> m_ProgressCacheTriggers;
    std::shared_ptr<LevelData> m_CurrentLevelObject;
    std::shared_ptr<FinishLevelResult> m_LastResult;
    std::optional<std::vector<std::string>> m_AvailableHintTypes;
    engine::Ref<OnboardingView> m_HintOnboardingView;
    // The input blocker the start sequence took for a tutorial; the sequence's steps own it.
    std::weak_ptr<LockHolder> m_AnimationBlocker;
    std::string m_HintOnboardingName;
    std::string m_LevelStateLevelId;
    std::int64_t m_PlayTimeMark = 0;
    float m_WordLingerDuration = 0;
    LevelFlowType m_LevelFlowType = LevelFlowType::RegularFlow;
    LevelActivityState m_LevelState = LevelActivityState::LevelStateNone;
    bool m_VariationPreparing = false;
    bool m_LetterOrbsAreaShowDone = false;
    bool m_LetterOrbsAreaUp = false;
    bool m_HintsButtonFeatureAvailable = false;
};
