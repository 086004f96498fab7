#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Fwd.h"
#include "Gameplay/Missions/WordResult.h"
#include "Platform/Engine/SeededRandom.h"

// Help the player gets without asking while a level is played: the blink of a word's letters, the hand that
// swipes a word with the finger trail behind it, the swipe tutorial on the first level and after repeated
// single-letter taps, and the testers' automatic solver.
class AutoWordHints {
public:
    using Position = std::pair<float, float>;

    static constexpr const char* SwipeTutorialID = "swipe_to_make_words";
    static constexpr const char* VeryFirstLevelID = "story_intro_1";
    static constexpr const char* HandSequenceID = "WordManager.DoHintHandAnimation";
    static constexpr const char* TempHandContainer = "[TEMP] Hint Hand Container";
    static constexpr const char* LetterOrbArea = "LetterOrbArea";
    static constexpr float BlinkWaitAfterWord = 20;
    static constexpr float BlinkWaitAfterBlink = 8;
    static constexpr float IdleBeforeBlink = 6;
    static constexpr float BlinkLetterStep = 0.45f;
    static constexpr float IdleBeforeHand = 6;

    // The hand image over the ring.
    struct Hand {
        bool shown = false;
        float alpha = 0;
        Position position{0, 0};
        // The object it hangs under: the letter-orb area, or the container above the tutorial cover.
        std::string parent = LetterOrbArea;
        bool inFront = false;
    };

    // What word submission keeps up to date (the word controller writes them): the word the hints show,
    // the blink countdown, the idle time since the last touched letter, the single-letter taps and the
    // outcome of the last submission.
    std::string m_WordForHint;
    float m_TimeUntilLastLetterFlowHint = 0;
    float m_TimeSinceLastLetter = 0;
    int m_NumOneLetterWordsMade = 0;
    std::optional<WordResult> m_LastWordResult;
    Hand m_Hand;
    std::vector<std::string> m_WordsForAutoSolve;

    AutoWordHints(HintLevel& level, HintRing& ring, WordHints& hints, std::int32_t seed = 0);
    ~AutoWordHints();
    AutoWordHints(const AutoWordHints&) = delete;
    AutoWordHints& operator=(const AutoWordHints&) = delete;

    // Per playing frame: idle time goes on, then the blink and the hint hand are decided.
    void CheckWordHints(float deltaTime);
    bool CacheWordForHint(bool onlyMissionWords);
    void DoHintHandAnimation(bool forTutorial);
    void HideHintHand();
    void ShowSwipeDragOnboarding();
    void HideSwipeDragOnboarding();
    bool IsVeryFirstLevel() const;
    bool AllTilesAreRevealed() const;

    void BuildAutoSolveWordlist();
    void CheckAutoSolve();
    void AutoSolveWord(const std::string& cheatWord);
    static bool IsSafeToExecuteWordCheats();

private:
    // The first orb in slot order, not used yet, for each letter of the word; letters without one are left out.
    std::vector<int> OrbsForWord(const std::string& word) const;
    // The same into `slots`, whose room is reused.
    void FindOrbsForWord(const std::string& word, std::vector<int>& slots) const;
    void Blink();
    void AppendHandEnd(bool forTutorial);
    bool IsSwipeTutorialActive() const;

    HintLevel& m_Level;
    HintRing& m_Ring;
    WordHints& m_Hints;
    engine::SeededRandom m_Random;
    bool m_SwipeViewShown = false;
    // The trail stops following the hand for the rest of a run once the player drags.
    bool m_TrailLeftToPlayer = false;
    // The blink comes back every few seconds of an idle level: its orbs are found into the same room, made
    // for a whole ring.
    std::vector<int> m_BlinkSlots;
};
