#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Hints/AutoWordHints.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/HintRing.h"
#include "Platform/Engine/Object.h"
#include "Gameplay/Hints/WordHints.h"

class LetterOrb;
class OnboardingView;
class WordManager;

// The hints of the level in play and the word-play controller as they see it: the controller answers for the
// level, its batch of words made, its combo meter, its ring and finger trail and the level's games. The level
// controller answers for the pin-point waiting state and the friend hint through the controller's seams.
class WordManagerHints : public HintLevel, public HintRing {
public:
    explicit WordManagerHints(WordManager& words, std::int32_t seed = 0);
    ~WordManagerHints() override;
    WordManagerHints(const WordManagerHints&) = delete;
    WordManagerHints& operator=(const WordManagerHints&) = delete;

    WordHints& Hints() { return m_Hints; }
    AutoWordHints& Auto() { return m_Auto; }
    // After each correct word: the hint powers of the word's orbs, in touch order.
    void ProcessHintPower(const std::vector<LetterOrb*>& touchedLetters);

    // HintLevel
    Mission* GetMission() const override;
    bool IsPlaying() const override;
    bool IsStoryFlow() const override;
    std::string LetterSet() const override;
    bool IsPointerDown() const override;
    LevelState* State() const override;
    std::vector<std::string> AvailableHintTypes() const override;
    void AddRevealedLetter(int tileIndex, const std::string& hintType) override;
    void SetRewardedHintTile(int tileIndex) override;
    int RewardedHintTile() const override;
    void AddPrice(const std::shared_ptr<Resource>& price) override;
    void ShowPinPointHintState(bool active) override;
    void DoFriendHint(std::function<void(bool)> done) override;
    void RestoreLastCombo() override;
    void HideHintOnboarding() override;
    void ShowHintSplash(std::pair<float, float> position) override;
    void HintUsed(GridTile& tile, const std::string& hintType) override;
    bool PreventHintsNeighborBump() const override;
    void CollectionPinPointHintActive(bool active) override;
    void RewardedVideoHintAppeared(GridTile& tile) override;

    // HintRing
    std::string SlotLetters() const override;
    Position OrbAnchoredPosition(int slot) const override;
    void BlinkOrb(int slot, float delay) override;
    int TouchedOrbCount() const override;
    std::optional<char> LastTouchedLetter() const override;
    bool IsDragging() const override;
    bool IsShuffling() const override;
    bool LetterAreaShown() const override;
    bool AllowAutoWordTutorials() const override;
    bool AllowAutoWordHints() const override;
    void TrailFollowsPointer(bool follow) override;
    void ResetTrail(bool tutorialMode) override;
    void AddOrbToTrail(int slot) override;
    void TrailOpenLineTo(Position point) override;
    void ShowSwipeTutorialView(const SwipeTutorialLayout& layout) override;
    void HideSwipeTutorialView() override;
    void SubmitTracedWord(const std::vector<int>& slots) override;

private:
    LetterOrb* OrbAt(int slot) const;

    WordManager& m_Words;
    WordHints m_Hints;
    AutoWordHints m_Auto;
    // The swipe tutorial's view while it shows.
    engine::Ref<OnboardingView> m_SwipeOnboardingView;
};
