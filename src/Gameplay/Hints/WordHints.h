#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Fwd.h"
#include "Gameplay/Missions/GridTiles.h"
#include "LetterPowers/Fwd.h"
#include "Platform/Engine/SeededRandom.h"

// The hints of one level in play, carried out for the word-play controller: which tiles each hint type
// reveals and how they are chosen, the pin-point hint's waiting state, the undo and friend hints, the
// rewarded-video hint's offer on a tile and the hint letter power.
class WordHints {
public:
    // The tile indices a hint revealed (none when it revealed nothing to report), whether the hint kind
    // reveals tiles, and whether the hint ran.
    using HintDone = std::function<void(const std::optional<std::vector<int>>&, bool, bool)>;
    using Position = std::pair<float, float>;

    static constexpr const char* RewardedVideoHintOffer = "rewarded_video_hint";

    explicit WordHints(HintLevel& level, std::int32_t seed = 0);
    ~WordHints();
    WordHints(const WordHints&) = delete;
    WordHints& operator=(const WordHints&) = delete;

    // Whether the hint would do something now. Asking postpones the hint hand.
    bool CanShowHint(const std::string& hintType);
    // Runs the hint; its letters start at `position` after `delay`. `hintDone` (may be empty) hears the
    // outcome: at once, or for the pin-point and friend hints once the player has answered.
    void ExecuteHint(const std::string& hintType, Position position, HintDone hintDone, float delay);
    void InvokeHintDone(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles, bool hintExecuted);

    void SetPinPointHintActive(bool activate);
    bool IsPinPointHintActive() const { return m_PinPointActive; }
    // A tap while the pin-point hint waits: reveals the tapped hidden tile; elsewhere it keeps waiting.
    void DoPinPointHintStateUpdate(Position pointer);
    // The pin-point close button: leaves the waiting state without a hint, so nothing is charged.
    void DeactivatePinpointHint();
    void OnPinPointHint(GridTile& tile);

    // Per playing frame: the time since the last submission and since the last puzzle word go on.
    void AdvanceTime(float deltaTime);
    // Per playing frame: places the rewarded-video hint on a tile when it is due.
    void CheckRewardedVideoHint();
    // Word submission's counters of the rewarded-video hint: a wrong word of two letters or more counts; a
    // bad word forgets the mistakes; a puzzle word starts the whole wait again.
    void CountWrongInput() { ++m_RVHint_NumWrongInputsMade; }
    void ResetRewardedVideoHintMistakes() { m_RVHint_NumWrongInputsMade = 0; }
    void ResetRewardedVideoHintCounters();
    int NumWrongInputsMade() const { return m_RVHint_NumWrongInputsMade; }
    void ActivateRewardedHintOn(const GridTilePtr& tile, bool animated);
    // The offer's ad was watched: every tile carrying it is revealed.
    void UsedRewardedVideoHint();
    void OnRewardedVideoHintCleared();
    const std::shared_ptr<RewardedVideoHintButton>& RewardedVideoButton() const { return m_RewardedVideoHintButton; }

    // After each correct word: fires the hint powers of the word's orbs, in touch order, and rolls new ones.
    void ProcessHintPower(const std::vector<HintPowerOrb*>& touchedOrbs);

    // Seconds since the player last submitted a word or asked for a hint (the hint hand waits on it).
    float TimeSinceLastSubmit() const { return m_TimeSinceLastSubmit; }
    void SetTimeSinceLastSubmit(float seconds) { m_TimeSinceLastSubmit = seconds; }

    std::vector<TileList> GetOptionsForMultiHint() const;
    std::vector<TileList> GetOptionsForWordHint() const;
    static std::vector<TileList> FilterHintOptions(const std::vector<TileList>& groups);

private:
    bool CanShowTileHint(const Mission& mission, const std::string& hintType) const;
    // Runs a tile hint; false when it waits for the player (the pin-point hint).
    bool ExecuteTileHint(Mission& mission, const std::string& hintType, std::vector<int>& result);
    void DoHintTiles(const TileList& tiles, int soundIndex, std::vector<int>& result);
    GridTilePtr PickOneHintTile(TileList tiles);
    void SetTileShadows(bool active) const;
    bool IsRewardedVideoHintDue() const;
    static void RollHintPower(HintPowerOrb& orb, const LetterPowerConfig* config,
                              const std::vector<std::int32_t>& allowed);
    template <class T>
    const T& PickRandom(const std::vector<T>& items);

    HintLevel& m_Level;
    engine::SeededRandom m_Random;
    HintDone m_HintDoneFunction;
    std::string m_HintType;
    Position m_HintPosition{0, 0};
    float m_HintDelay = 0;
    bool m_PinPointActive = false;
    float m_TimeSinceLastSubmit = 0;
    float m_RVHint_TimeSinceLastPuzzleWord = 0;
    int m_RVHint_NumWrongInputsMade = 0;
    std::shared_ptr<RewardedVideoHintButton> m_RewardedVideoHintButton;
    // Expires with the hints, for answers that arrive later.
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};
