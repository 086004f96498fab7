#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Gameplay/Missions/WordResult.h"
#include "Gameplay/Words/WordPlaySeams.h"
#include "LetterPowers/LetterPower.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Utilities/Singleton.h"

class BottomVariationBanner;
class ComboMeter;
class FingerTrail;
class HintFrame;
class InLevelCounter;
class LetterOrb;
class LevelGameplayHooks;
class LetterStyler;
class LevelState;
class Mission;
class PlayerTask;
class WordMadeAt;
class WordFrame;
class WordManagerHints;
class WordsToSend;
struct LevelContext;
struct WordDefinition;
namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

// WordManager is defined in three files:
//   WordManager.cpp                      the ring's orbs and layout, the level's start and saved words, the
//                                        pointer each frame, a word submitted and its rewards
//   WordManagerHints.cpp                 the hints' view of word play (WordManagerHints)
//   WordManagerScene.cpp                 the scene's pieces joined: combo meter, events with tokens, the
//                                        pin-point hint, the hint hand

// The word-play controller of a level scene. It owns the ring of letter orbs, turns the finger's movement
// over the ring into a word, submits the word when the finger lifts and from there drives the word's check,
// its rewards and its feedback. It holds the level's batch of words made and its combo meter; the pieces the
// level scene owns (the level controller, the word frame, the finger trail, the hints, the level's games) are
// reached through `Seams`, which the level scene wires.
//
// The pointer is read each frame from the engine's input (the primary touch): an orb is hit when the finger
// is within its touch radius, in canvas units, and not over a control of the UI layer.
class WordManager : public Singleton<WordManager> {
public:
    static constexpr int MIN_LEVEL_WORD_LENGTH = 3;
    static constexpr const char* SwipeToMakeWordsTutorialName = "swipe_to_make_words";
    static constexpr const char* PiggyBankTutorialName = "piggybank";
    static constexpr int SAME_PLACE_TRIES = 1000;
    static constexpr int SAME_LETTER_TRIES = 250;
    static constexpr int SPELLED_OUT_TRIES = 1000;
    static constexpr float m_ShuffleAnimationDuration = 0.3f;
    static constexpr float kShuffleSpread = 0.35f;
    static constexpr float kShortSubmitTime = 3.0f;

    // Scene references.
    engine::Ref<ui::RectTransform> m_Canvas;
    engine::Ref<::LetterStyler> m_LetterStyler;
    // The strip above the ring that spells the word and plays its outcome; a level may show none.
    engine::Ref<::WordFrame> m_WordFrame;
    // The line that follows the finger; connected when the controller starts (SetFingerTrail).
    engine::Ref<::FingerTrail> m_Trail;
    engine::Ref<::HintFrame> m_HintFrame;
    // What the level shows while a pin-point hint waits for a tile: the dark cover, the info text and the
    // button that cancels the hint.
    engine::Ref<engine::GameObject> m_PinPointHintBackground;
    engine::Ref<engine::GameObject> m_PinPointHintInfoDialog;
    engine::Ref<ui::Button> m_PinPointHintCloseButton;
    // The hint hand, drawn where the automatic hints move it.
    engine::Ref<ui::Image> m_Hand;
    // The in-level counters of a collection's currency and of an event's tokens, and the banner a level
    // variation fills.
    engine::Ref<InLevelCounter> m_CollectionCurrencyWidget;
    engine::Ref<InLevelCounter> m_EventTokenWidget;
    engine::Ref<::BottomVariationBanner> m_BottomVariationBanner;
    WordPlaySeams Seams;

    WordManager();
    ~WordManager() override;

    // The batch of words made since the level's progress was last handed to the backend, and the gauge of the
    // streak beside the ring.
    WordsToSend& WordsMadeBatch() const { return *m_WordsToSend; }
    ::ComboMeter& ComboMeter() const { return *m_ComboMeter; }
    // The line that follows the finger; it shakes the orbs in its cancel zone and cancels the word above it, and
    // the combo meter styles it. A level may draw none.
    void SetFingerTrail(::FingerTrail* trail);
    ::FingerTrail* FingerTrail() const { return m_Trail.Get(); }
    // The level's variation and collection games and event tokens, on this controller's object.
    LevelGameplayHooks& GameplayHooks();
    // The level's hints, which see this controller as their level and ring.
    WordManagerHints& Hints();

    // State.
    std::vector<LetterOrb*> AllLetterOrbs;
    std::u16string m_LetterSet;
    std::vector<LetterOrb*> m_TouchedLetters;
    int m_TouchedLettersMax = 0;
    LetterOrb* m_LastTouchedLetter = nullptr;
    std::vector<std::string> m_AlreadyMadeWords;
    std::shared_ptr<LevelContext> m_Context;
    bool m_PlayerHasMouseDown = false;
    bool m_PrevPlayerHasMouseDown = false;
    float m_TimeFromLevelStart = 0;
    int m_NumCorrectWordsInARow = 0;
    int m_ShuffleCount = 0;
    bool m_CalmMode = false;
    bool m_OrbsShaking = false;
    bool m_IsShuffling = false;

    // What word play reports to the events: a word the dictionary knows with its result and the streak
    // before it, the coins of a correct word, and each letter of a correct word with the combo count.
    static engine::Event<const std::string&, WordResult, int>& WordReported();
    static engine::Event<const Resource&, WordResult, bool>& CoinsForWordReported();
    static engine::Event<char16_t, int>& LetterUsedReported();
    // The answer the player gets for every word submitted with at least one letter, known to the dictionary
    // or not; the front ends show it.
    static engine::Event<const std::string&, WordResult>& WordAnswered();

    // Level set-up and play.
    void OnLevelStart(const std::shared_ptr<Mission>& mission);
    void CreateLetterOrbs();
    void StartLevel(const std::string& levelId, const std::shared_ptr<PlayerTask>& activeTask, bool storyFlow);
    // The story flow has no combo meter.
    void SetStoryFlow(bool storyFlow);
    bool IsStoryFlow() const { return m_StoryFlow; }
    void SetLetterOrbsPosition(float delay, float duration, bool upgrading);
    engine::Vector2 CalcPositionFor(int idx, int numLetters, bool upgrading) const;
    static engine::Vector2 CalcDefaultPositionAt(int idx, int numLetters, bool upgrading);
    static engine::Vector2 CalcDefaultPositionAt(int i, int numLetters, engine::Vector2 center, float radius);
    static float OrbScaleFor(int numLetters);
    void ResetWordLettersUI();
    void CancelCurrentWord();
    bool OnEscapePressed();
    void SetOrbsShaking(bool shake);
    bool HasLetterPowerUpgradesForLevel() const;
    float EndLevel();
    void UpdateLayout();
    // The saved state of the level being played; nullptr without a current task.
    ::LevelState* LevelState() const;
    int CalcNumWordsMade() const;
    std::vector<std::shared_ptr<WordMadeAt>> GatherAllWordsMadeForLevel() const;
    const std::vector<LetterOrb*>& TouchedLetters() const { return m_TouchedLetters; }
    std::shared_ptr<Mission> CurrentMission() const { return m_Mission.lock(); }
    // The word being traced, in lower case.
    std::string CurrentWord() const;

    // Shuffles.
    void ShuffleLetters(bool animated);
    void RestoreShuffles(int shuffleCount);

    // Input.
    void CheckMousePointOverLetters();
    void AddLetter(LetterOrb& orb);
    void RemoveLastLetter();

    // Submission.
    float OnTouchUpSubmit();
    float HandleCorrectWordMade(LevelContext& context);
    void HandleCoinsForCorrectWordMade(const Resource& wordMadeCoinReward, WordResult wordResult, bool isForCombo,
                                       bool isPiggyBankUnlocked, int piggyBankLimit, int& coinsToAnimateFromWord,
                                       ResourceList& allRewards);
    void GiveLetterPowerReward(const Resource& reward, LetterPower power, bool isForPiggyBank, int piggyBankLimit,
                               ResourceList& allRewards, LetterOrb& orb, float& coinFromLettersDelay,
                               engine::Vector3 offset, ui::Image* piggyAnim);
    void AddToDictionary(const WordDefinition* wordDefinition);

    // The combo meter: slid in or out (only while it may show at all), and the look of the streak on the
    // gauge, the styler and every orb after a submission of three letters or more and at the level's start.
    void ShowComboMeter(bool show, bool animated);
    void UpdateComboAppearance();
    // The pin-point hint's waiting state as word play shows it: the cover, the info and its close button,
    // and the combo meter out of the way; the level controller shows the rest of it.
    void ShowPinPointHintState(bool active);

    // The combo meter's answers that the orbs read.
    int CurrentComboCount() const;
    int ComboLevelForCount(int count) const;
    int ComboCountForLevel(int level) const;
    // Waiting for a pin-point tile, ending or ended.
    bool IsLevelPastPlaying() const;
    bool IsLevelPlaying() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<WordsToSend> m_WordsToSend;
    std::unique_ptr<::ComboMeter> m_ComboMeter;
    // The trail whose announcements the controller hears.
    engine::Ref<::FingerTrail> m_HeardTrail;
    engine::Event<bool>::Token m_TrailShakingToken = 0;
    engine::Event<>::Token m_TrailCancelToken = 0;
    std::unique_ptr<LevelGameplayHooks> m_GameplayHooks;
    std::unique_ptr<WordManagerHints> m_Hints;
    std::weak_ptr<Mission> m_Mission;
    bool m_StoryFlow = false;

    void DestroyLetterOrbs();
    // The level's counters, banner and pin-point close button join the controller's hooks and hints.
    void ConnectSceneParts();
    // Running events whose tokens the level counts.
    void GatherEventsWithTokens();
    void ShowHintHand();
    void RestoreMadeWords(const ::LevelState& state);
    bool IsInputBlocked() const;
    bool IsMissionAtEnd() const;
    void AddFrameTime(float delta);
    std::pair<float, float> PointerInTilesArea() const;
    void RunPlayingFrame();
    LetterOrb* HitOrb() const;
    // The orbs' order after the next shuffle of the level.
    std::vector<LetterOrb*> NextShuffleOrder() const;
    std::u16string LettersOf(const std::vector<LetterOrb*>& order) const;
    std::u16string SpelledOutGuardWord() const;
    void PlaceShuffledOrbs(bool animated);
    // The collaborators submission cannot go without; records what is missing when one is.
    bool SubmissionCanRun() const;
    std::shared_ptr<WordMadeAt> MakeWordMadeAt() const;
    void BreakStreak();
    void HandleWrongWord(LevelContext& context, int touched);
    void ShowLettersWithoutFrame(const LevelContext& context);
    void GiveLetterPowerRewards(LevelContext& context, bool piggyUnlocked, int piggyLimit, ResourceList& allRewards);
    // One reward icon of a letter power flies from the orb (or its piggy-power icon) plus the offset to the coin
    // counter, or into the piggy bank.
    static void FlyPowerIcon(LetterOrb& orb, ui::Image* piggyAnim, bool toPiggyBank, engine::Vector3 offset,
                             const std::string& currencyId);
};
